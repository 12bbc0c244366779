/*
 * Turns parsed JSON records into one run of tagged bytes and reads single records back. Each value
 * is a kind byte and then its payload; a container holds its count and then its elements in the
 * same form, so Writer and read recurse in step and must change together. The constructor writes
 * the records in turn and notes where each ends, and at() starts reading where the previous record
 * ended. Member names are numbered in one table for all records, so the bytes can only be read
 * with the table filled while they were written.
 */
#include "compactrecords.h"

#include "varint.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

using Json = CompactRecords::Json;

// What a value is, in the byte before it.
enum class Kind : char { Null, False, True, Negative, Whole, Fraction, Text, List, Members };

// Appends to the buffer and name table it was given by reference, so both must outlive it. Its map
// from name to number is needed only while writing: reading goes from number to name through the
// table.
class Writer {
public:
    Writer(std::string &bytes, std::vector<std::string> &names)
        : m_bytes(bytes)
        , m_names(names)
    {
    }

    void write(const Json &value)
    {
        switch (value.type()) {
        case Json::value_t::boolean:
            kind(value.get<bool>() ? Kind::True : Kind::False);
            return;
        case Json::value_t::number_integer: {
            const auto number = value.get<std::int64_t>();
            if (number >= 0) {
                kind(Kind::Whole);
                Varint::append(m_bytes, static_cast<std::uint64_t>(number));
            } else {
                kind(Kind::Negative);
                // -1 is written as 0: the smallest number has its count too.
                Varint::append(m_bytes, ~static_cast<std::uint64_t>(number));
            }
            return;
        }
        case Json::value_t::number_unsigned:
            kind(Kind::Whole);
            Varint::append(m_bytes, value.get<std::uint64_t>());
            return;
        case Json::value_t::number_float: {
            kind(Kind::Fraction);
            const auto bits = std::bit_cast<std::uint64_t>(value.get<double>());
            // The eight bytes go in as they lie in memory, with no fixed byte order; read copies
            // them back the same way within the same program.
            m_bytes.append(reinterpret_cast<const char *>(&bits), sizeof bits);
            return;
        }
        case Json::value_t::string:
            kind(Kind::Text);
            text(value.get_ref<const std::string &>());
            return;
        case Json::value_t::array:
            kind(Kind::List);
            Varint::append(m_bytes, value.size());
            for (const Json &element : value)
                write(element);
            return;
        case Json::value_t::object:
            kind(Kind::Members);
            Varint::append(m_bytes, value.size());
            for (auto member = value.begin(); member != value.end(); ++member) {
                Varint::append(m_bytes, numberOf(member.key()));
                write(member.value());
            }
            return;
        default:
            kind(Kind::Null);
            return;
        }
    }

private:
    std::string &m_bytes;
    std::vector<std::string> &m_names;
    std::unordered_map<std::string, std::size_t> m_numbers;

    void kind(Kind kind) { m_bytes.push_back(static_cast<char>(kind)); }

    void text(const std::string &text)
    {
        Varint::append(m_bytes, text.size());
        m_bytes.append(text);
    }

    std::size_t numberOf(const std::string &name)
    {
        // The number offered is the index the name will get if it is pushed next; a name already
        // met keeps its first number. The names "id", "text", "id" give 0, 1, 0.
        const auto [found, added] = m_numbers.try_emplace(name, m_names.size());
        if (added)
            m_names.push_back(name);
        return found->second;
    }
};

// Leaves the pointer just past the value it read, which is how the loops below find the next
// element. Expects bytes that Writer produced, starting at a kind byte.
Json read(const char *&at, const std::vector<std::string> &names)
{
    switch (static_cast<Kind>(*at++)) {
    case Kind::False:
        return false;
    case Kind::True:
        return true;
    case Kind::Negative:
        // Undoes the writer's complement: -5 was written as 4, and ~4 is -5 again as a signed
        // number.
        return static_cast<std::int64_t>(~Varint::read(at));
    case Kind::Whole:
        // Unsigned, as the parser reads a number without a sign.
        return Varint::read(at);
    case Kind::Fraction: {
        std::uint64_t bits = 0;
        // Copied rather than read through a cast pointer, because the value can start at any
        // address in the buffer.
        std::memcpy(&bits, at, sizeof bits);
        at += sizeof bits;
        return std::bit_cast<double>(bits);
    }
    case Kind::Text: {
        const auto length = static_cast<std::size_t>(Varint::read(at));
        std::string text(at, length);
        at += length;
        return text;
    }
    case Kind::List: {
        Json list = Json::array();
        auto &elements = list.get_ref<Json::array_t &>();
        const auto count = static_cast<std::size_t>(Varint::read(at));
        elements.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            elements.push_back(read(at, names));
        return list;
    }
    case Kind::Members: {
        Json object = Json::object();
        auto &members = object.get_ref<Json::object_t &>();
        const auto count = static_cast<std::size_t>(Varint::read(at));
        members.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The number is read in a statement of its own so that it is taken before the value,
            // the order in which the writer put them.
            const std::string &name = names[static_cast<std::size_t>(Varint::read(at))];
            // Written from an object, the names are distinct: each is added at the end.
            members.emplace_back(name, read(at, names));
        }
        return object;
    }
    case Kind::Null:
        break;
    }
    return {};
}

} // namespace

CompactRecords::CompactRecords(Json records)
{
    if (!records.is_array())
        return;
    m_ends.reserve(records.size());
    Writer writer(m_bytes, m_names);
    for (Json &record : records) {
        writer.write(record);
        m_ends.push_back(m_bytes.size());
        record = Json();
    }
    // Written as it grew, the buffer holds up to twice its length.
    m_bytes.shrink_to_fit();
}

CompactRecords::Json CompactRecords::at(std::size_t record) const
{
    // Records of 10 and 7 bytes have the ends 10 and 17, so record 1 starts at 10. The index must
    // be below size().
    const char *at = m_bytes.data() + (record == 0 ? 0 : m_ends[record - 1]);
    return read(at, m_names);
}

CompactRecords::Json CompactRecords::at(const std::vector<Shared> &arrays, std::size_t position)
{
    // With arrays of 3 and 4 records, position 5 is not below 3 and becomes 2, the third record of
    // the second array. Empty arrays are passed over, and a position beyond them all gives null.
    for (const Shared &array : arrays) {
        if (position < array->size())
            return array->at(position);
        position -= array->size();
    }
    return {};
}
