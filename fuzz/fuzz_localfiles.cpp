#include "atomicfile.h"
#include "chathistory.h"
#include "conversationhistoryfile.h"
#include "dailychatlimitsfile.h"
#include "fuzzenvironment.h"

#include <QFileInfo>

// Any bytes as each file the app reads back from its data folder besides the session and the
// profile (the assistant's conversation, the daily limits, a customer's stored conversation),
// and as a customer id that names a file and a phone that names a merchant's folder: a file name made
// of an id stays in the data folder, a merchant's folder right under its merchants folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const DataFolder folder(FuzzEnvironment::get().folder());
    const QByteArray bytes = fuzzBytes(data, size);

    AtomicFile::write(folder.filePath(DataFolder::CHAT_HISTORY_FILE), bytes);
    ChatHistory history(folder);
    history.load();
    FUZZ_REQUIRE(history.records().size() <= std::size_t(ChatHistory::MAX_STORED_MESSAGES));
    for (const ChatRecord &record : history.records())
        FUZZ_REQUIRE(ChatRecord::fromJson(record.toJson()) == record);

    AtomicFile::write(folder.filePath(DataFolder::DAILY_CHAT_LIMITS_FILE), bytes);
    if (const auto window = DailyChatLimitsFile::load(folder, 1798000000.0))
        FUZZ_REQUIRE(window->daily_count >= 0);

    const QString id = QString::fromUtf8(bytes);
    if (const auto path = folder.perIdFilePath(QStringLiteral("chat_history_"), id, QStringLiteral(".json"))) {
        const QFileInfo file(*path);
        FUZZ_REQUIRE(file.absolutePath() == QFileInfo(folder.root()).absoluteFilePath());
        FUZZ_REQUIRE(file.fileName().startsWith(QStringLiteral("chat_history_")));
        AtomicFile::write(*path, bytes);
        ConversationHistoryFile stored(folder, id);
        FUZZ_REQUIRE(stored.exists());
        FUZZ_REQUIRE(stored.messages().is_array());
        QFile::remove(*path);
    }
    if (const auto merchant = folder.merchantFolder(id)) {
        const QFileInfo root(merchant->root());
        FUZZ_REQUIRE(root.fileName() == id);
        FUZZ_REQUIRE(
            root.absolutePath() == QFileInfo(folder.filePath(DataFolder::MERCHANTS_FOLDER)).absoluteFilePath());
    }
    return 0;
}
