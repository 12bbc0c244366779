#include "packedmessagelog.h"

#include <algorithm>

PackedMessageLog::PackedMessageLog(const CompactMessageLog &log, const std::vector<Record> &lastOfEach)
{
    const QByteArray messages = log.byCustomer(lastOfEach, m_customerEnds);
    m_blockStarts.reserve(static_cast<std::size_t>(messages.size() / BLOCK_BYTES + 2));
    for (qsizetype at = 0; at < messages.size(); at += BLOCK_BYTES) {
        m_blockStarts.push_back(m_packed.size());
        const qsizetype length = std::min(BLOCK_BYTES, messages.size() - at);
        m_packed.append(qCompress(reinterpret_cast<const uchar *>(messages.constData() + at), length));
    }
    m_blockStarts.push_back(m_packed.size());
    m_packed.squeeze();
}

PackedMessageLog::Json PackedMessageLog::messages(std::size_t customer) const
{
    if (customer >= m_customerEnds.size())
        return Json::array();
    const qsizetype begin = customer == 0 ? 0 : m_customerEnds[customer - 1];
    const qsizetype end = m_customerEnds[customer];
    QByteArray inflated;
    const qsizetype firstBlock = begin / BLOCK_BYTES;
    for (qsizetype block = firstBlock; block * BLOCK_BYTES < end; ++block) {
        const qsizetype start = m_blockStarts[static_cast<std::size_t>(block)];
        const qsizetype length = m_blockStarts[static_cast<std::size_t>(block) + 1] - start;
        inflated.append(qUncompress(reinterpret_cast<const uchar *>(m_packed.constData() + start), length));
    }
    const qsizetype from = begin - firstBlock * BLOCK_BYTES;
    // Only when memory ran out while inflating.
    if (inflated.size() < end - firstBlock * BLOCK_BYTES)
        return Json::array();
    return CompactMessageLog::messagesIn(QByteArrayView(inflated).sliced(from, end - begin));
}
