#pragma once

#include "datafolder.h"

#include <nlohmann/json.hpp>
#include <optional>

// A customer's conversation kept on the device, "chat_history_<id>.json": a JSON array of messages
// in the webhook's form, kept in the signed-in merchant's folder. A customer whose id makes no safe file
// name has no such file, and neither has any customer while no merchant's folder is given.
class ConversationHistoryFile {
public:
    using Json = nlohmann::ordered_json;

    ConversationHistoryFile(const std::optional<DataFolder> &folder, const QString &customerId);

    bool exists() const { return m_path.has_value(); }
    // The stored messages; a file that is missing, unreadable or not an array gives none.
    Json messages() const;
    // Adds one message and writes the whole array again, atomically.
    bool append(const Json &message) const;

private:
    std::optional<QString> m_path;
};
