#pragma once

#include "compactmessagelog.h"

#include <QByteArray>
#include <vector>

// A "get_chat" answer's messages once the contacts are shown, in a fraction of the room: the
// compact log rewritten with each customer's messages one after another and compressed in
// blocks, so that opening a customer inflates only the block or two that hold their messages.
class PackedMessageLog {
public:
    using Json = CompactMessageLog::Json;
    using Record = CompactMessageLog::Record;

    // Of the messages a block holds, before they are compressed: a customer's conversation inflates
    // in well under a millisecond, and a block is long enough for the compression to find a chat's
    // own repeated words.
    static constexpr qsizetype BLOCK_BYTES = 32 * 1024;

    PackedMessageLog() = default;
    // The messages of each customer of the log, from the first to the given last one.
    PackedMessageLog(const CompactMessageLog &log, const std::vector<Record> &lastOfEach);

    // The customer's messages, by their place in lastOfEach, as the log's messagesUpTo gives them.
    Json messages(std::size_t customer) const;
    // What the messages take packed, and before.
    qsizetype packedBytes() const { return m_packed.size(); }
    qsizetype unpackedBytes() const { return m_customerEnds.empty() ? 0 : m_customerEnds.back(); }

private:
    // The blocks' compressed bytes one after another.
    QByteArray m_packed;
    // Where each block starts in m_packed, and after the last where it ends.
    std::vector<qsizetype> m_blockStarts;
    // Where each customer's messages end in the messages before they were compressed.
    std::vector<qsizetype> m_customerEnds;
};
