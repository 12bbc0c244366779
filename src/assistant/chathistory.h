#pragma once

#include "datafolder.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// One message of the conversation as chat_history.json keeps it.
struct ChatRecord {
    nlohmann::ordered_json data;
    bool is_user = false;
    int context = 0;

    nlohmann::ordered_json toJson() const;
    // Nothing for a record that is not an object, lacks "is_user" or has neither "data" nor
    // "text"; the older form {"text", "is_user"} reads as a text message.
    static std::optional<ChatRecord> fromJson(const nlohmann::ordered_json &record);
    bool operator==(const ChatRecord &) const = default;
};

// The assistant's one conversation for every context, oldest first, at most MAX_STORED_MESSAGES.
// It belongs to the merchant whose folder holds it; the file is rewritten whole on each change, off
// the interface thread (a write that fails is logged). Without a folder (nobody signed in) the
// conversation is kept nowhere.
class ChatHistory {
public:
    static constexpr int MAX_STORED_MESSAGES = 200;

    explicit ChatHistory(std::optional<DataFolder> folder);
    ChatHistory(const ChatHistory &) = delete;
    ChatHistory &operator=(const ChatHistory &) = delete;
    ChatHistory(ChatHistory &&) noexcept;
    ChatHistory &operator=(ChatHistory &&) noexcept;
    // Waits for the writes still going, so the files hold what was appended once it is gone.
    ~ChatHistory();

    // A missing or unreadable file, or one that is not an array, gives an empty conversation.
    void load();
    const std::vector<ChatRecord> &records() const { return m_records; }
    bool isEmpty() const { return m_records.empty(); }
    void append(ChatRecord record);
    void clear();

private:
    struct Written;

    std::optional<DataFolder> m_folder;
    std::vector<ChatRecord> m_records;
    std::shared_ptr<Written> m_written;

    static void keepNewest(std::vector<ChatRecord> &records);
    void write(std::function<void(std::vector<ChatRecord> &)> change);
};
