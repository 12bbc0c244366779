/*
 * Fixes a customer's file path at construction, then reads or rewrites that file whole. Without a
 * path, messages() gives an empty array and append() returns false.
 */
#include "conversationhistoryfile.h"

#include "atomicfile.h"
#include "jsonread.h"

namespace {

std::optional<QString> pathFor(const std::optional<DataFolder> &folder, const QString &customerId)
{
    if (!folder)
        return std::nullopt;
    return folder->perIdFilePath(QLatin1String(DataFolder::CUSTOMER_HISTORY_PREFIX),
        customerId.trimmed(),
        QLatin1String(DataFolder::CUSTOMER_HISTORY_SUFFIX));
}

} // namespace

ConversationHistoryFile::ConversationHistoryFile(const std::optional<DataFolder> &folder, const QString &customerId)
    : m_path(pathFor(folder, customerId))
{
}

ConversationHistoryFile::Json ConversationHistoryFile::messages() const
{
    if (!m_path)
        return Json::array();
    const auto bytes = AtomicFile::read(*m_path);
    // Bytes that could not be read and text that does not parse both end as nullopt, so one check
    // below covers them.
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
