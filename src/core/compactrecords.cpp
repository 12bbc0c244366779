#include "compactrecords.h"

CompactRecords::CompactRecords(Json records)
{
    if (!records.is_array())
        return;
    m_ends.reserve(records.size());
    for (Json &record : records) {
        Json::to_cbor(record, m_bytes);
        m_ends.push_back(m_bytes.size());
        record = Json();
    }
    // Written as it grew, the buffer holds up to twice its length.
    m_bytes.shrink_to_fit();
}

CompactRecords::Json CompactRecords::at(std::size_t record) const
{
    const std::size_t begin = record == 0 ? 0 : m_ends[record - 1];
    const char *bytes = m_bytes.data();
    // Written here from parsed values, the bytes always read back.
    return Json::from_cbor(bytes + begin, bytes + m_ends[record], true, false);
}

CompactRecords::Json CompactRecords::at(const std::vector<Shared> &arrays, std::size_t position)
{
    for (const Shared &array : arrays) {
        if (position < array->size())
            return array->at(position);
        position -= array->size();
    }
    return {};
}
