#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Records kept in a compact binary form, one after another in one buffer, with the names of
// their members written once for all of them: ten thousand records of one shape repeat the same
// few names, which would otherwise take a third of their bytes. About a fifth of what their parsed
// values take. A list reads them back a batch at a time as it shows them, each whole and in the
// backend's key order.
class CompactRecords {
public:
    using Json = nlohmann::ordered_json;
    // Arrays shared with the lists that show them: replaced whole, never changed.
    using Shared = std::shared_ptr<const CompactRecords>;

    CompactRecords() = default;
    // The elements of an array (nothing of anything else), each let go once it is written, so
    // that a big answer's parsed values are freed while their compact form grows. Binary values,
    // which no JSON text holds, read back as null.
    explicit CompactRecords(Json records);

    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    Json at(std::size_t record) const;

    // The record at a position in the arrays taken one after another.
    static Json at(const std::vector<Shared> &arrays, std::size_t position);

private:
    std::string m_bytes;
    // Where each record's bytes end.
    std::vector<std::size_t> m_ends;
    // The members' names, by the number the bytes give them.
    std::vector<std::string> m_names;
};
