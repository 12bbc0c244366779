/*
 * Keeps the conversation in two copies: m_records, which callers read, and Written, which belongs
 * to the write jobs. append and clear change the first at once and queue the same change for the
 * second, after which the job saves the whole list. Changes run in the order they were queued, so
 * both copies end up alike. load waits for queued writes before it reads, then starts both copies
 * afresh.
 */
#include "chathistory.h"

#include "assistantlogging.h"
#include "atomicfile.h"
#include "jsonread.h"

using Json = nlohmann::ordered_json;

Json ChatRecord::toJson() const { return Json { { "data", data }, { "is_user", is_user }, { "context", context } }; }

std::optional<ChatRecord> ChatRecord::fromJson(const Json &record)
{
    if (!record.is_object() || !JsonRead::member(record, "is_user"))
        return std::nullopt;
    ChatRecord read;
    // A "data" object wins over "text"; "data" of another type is passed over and "text" is tried.
    if (const Json *data = JsonRead::member(record, "data"); data && data->is_object())
        read.data = *data;
    else if (JsonRead::member(record, "text"))
        read.data = Json { { "type", "text" }, { "text", JsonRead::toStdString(JsonRead::text(record, "text", {})) } };
    else
        return std::nullopt;
    read.is_user = JsonRead::flag(record, "is_user", false);
    read.context = JsonRead::wholeNumber(record, "context", 0);
    return read;
}

// The writer's own copy of the records, changed only on the writer's thread: a change hands it
// the one record that changed rather than the whole conversation.
struct ChatHistory::Written {
    std::vector<ChatRecord> records;
};

ChatHistory::ChatHistory(std::optional<DataFolder> folder)
    : m_folder(std::move(folder))
    , m_written(std::make_shared<Written>())
{
}

ChatHistory::ChatHistory(ChatHistory &&) noexcept = default;
ChatHistory &ChatHistory::operator=(ChatHistory &&) noexcept = default;

ChatHistory::~ChatHistory()
{
    if (m_folder)
        AtomicFile::waitForWritesOf(m_folder->filePath(DataFolder::CHAT_HISTORY_FILE));
}

void ChatHistory::load()
{
    m_records.clear();
    if (m_folder) {
        const QString path = m_folder->filePath(DataFolder::CHAT_HISTORY_FILE);
        // Without this wait the file could still lack the latest appended messages.
        AtomicFile::waitForWritesOf(path);
        const auto bytes = AtomicFile::read(path);
        const auto parsed = bytes ? JsonRead::parse(*bytes) : std::nullopt;
        if (parsed && parsed->is_array()) {
            for (const Json &entry : *parsed) {
                if (auto record = ChatRecord::fromJson(entry))
                    m_records.push_back(std::move(*record));
            }
            keepNewest(m_records);
        }
    }
    // Both copies start equal, since each later change is applied to them separately.
    m_written = std::make_shared<Written>(Written { m_records });
}

void ChatHistory::append(ChatRecord record)
{
    m_records.push_back(record);
    keepNewest(m_records);
    // The job gets its own copy of the record, and trims by the same rule so the copies stay
    // equal.
    write([record = std::move(record)](std::vector<ChatRecord> &records) {
        records.push_back(record);
        keepNewest(records);
    });
}

void ChatHistory::clear()
{
    m_records.clear();
    write([](std::vector<ChatRecord> &records) { records.clear(); });
}

void ChatHistory::keepNewest(std::vector<ChatRecord> &records)
{
    // The oldest go first: of 203 records the first 3 are erased.
    if (records.size() > std::size_t(MAX_STORED_MESSAGES))
        records.erase(records.begin(), records.end() - MAX_STORED_MESSAGES);
}

void ChatHistory::write(std::function<void(std::vector<ChatRecord> &)> change)
{
    if (!m_folder)
        return;
    // A long answer takes many frames to write: the file is written on the writers' thread, in order.
    const QString path = m_folder->filePath(DataFolder::CHAT_HISTORY_FILE);
    // The job shares ownership of the records and never touches this object, which may be moved
    // meanwhile.
    AtomicFile::runInOrder(path, [path, written = m_written, change = std::move(change)] {
        change(written->records);
        Json list = Json::array();
        for (const ChatRecord &record : written->records)
            list.push_back(record.toJson());
        // After a failed write the change stays in the job's copy, so the next successful write
        // includes it.
        if (!AtomicFile::write(path, JsonRead::dump(list)))
            qCWarning(lcAssistant) << "the conversation could not be saved";
    });
}
