#include "conversationhistoryfile.h"

#include "atomicfile.h"
#include "jsonread.h"

ConversationHistoryFile::ConversationHistoryFile(const DataFolder &folder, const QString &customerId)
    : m_path(folder.perIdFilePath(QStringLiteral("chat_history_"), customerId.trimmed(), QStringLiteral(".json")))
{
}

ConversationHistoryFile::Json ConversationHistoryFile::messages() const
{
    if (!m_path)
        return Json::array();
    const auto bytes = AtomicFile::read(*m_path);
    auto stored = bytes ? JsonRead::parse(*bytes) : std::nullopt;
    return stored && stored->is_array() ? *stored : Json::array();
}

bool ConversationHistoryFile::append(const Json &message) const
{
    if (!m_path)
        return false;
    Json stored = messages();
    stored.push_back(message);
    return AtomicFile::write(*m_path, JsonRead::dump(stored));
}
