#include "chathistory.h"

#include "atomicfile.h"
#include "jsonread.h"

using Json = nlohmann::ordered_json;

Json ChatRecord::toJson() const { return Json { { "data", data }, { "is_user", is_user }, { "context", context } }; }

std::optional<ChatRecord> ChatRecord::fromJson(const Json &record)
{
    if (!record.is_object() || !JsonRead::member(record, "is_user"))
        return std::nullopt;
    ChatRecord read;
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

ChatHistory::ChatHistory(std::optional<DataFolder> folder)
    : m_folder(std::move(folder))
{
}

void ChatHistory::load()
{
    m_records.clear();
    if (!m_folder)
        return;
    const auto bytes = AtomicFile::read(m_folder->filePath(DataFolder::CHAT_HISTORY_FILE));
    const auto parsed = bytes ? JsonRead::parse(*bytes) : std::nullopt;
    if (!parsed || !parsed->is_array())
        return;
    for (const Json &entry : *parsed) {
        if (auto record = ChatRecord::fromJson(entry))
            m_records.push_back(std::move(*record));
    }
    keepNewest();
}

bool ChatHistory::append(ChatRecord record)
{
    m_records.push_back(std::move(record));
    keepNewest();
    return save();
}

bool ChatHistory::clear()
{
    m_records.clear();
    return save();
}

void ChatHistory::keepNewest()
{
    if (m_records.size() > std::size_t(MAX_STORED_MESSAGES))
        m_records.erase(m_records.begin(), m_records.end() - MAX_STORED_MESSAGES);
}

bool ChatHistory::save() const
{
    if (!m_folder)
        return true;
    Json list = Json::array();
    for (const ChatRecord &record : m_records)
        list.push_back(record.toJson());
    return AtomicFile::write(m_folder->filePath(DataFolder::CHAT_HISTORY_FILE), JsonRead::dump(list));
}
