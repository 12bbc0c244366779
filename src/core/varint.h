#pragma once

#include <cstdint>

// Whole numbers written seven bits a byte, lowest first; the high bit says another byte follows.
// Small counts and lengths, the most of what the compact stores write, take one byte.
namespace Varint {

template <typename Bytes> void append(Bytes &bytes, std::uint64_t number)
{
    constexpr std::uint64_t SEVEN_BITS = 0x7F;
    while (number > SEVEN_BITS) {
        bytes.push_back(static_cast<char>((number & SEVEN_BITS) | 0x80));
        number >>= 7;
    }
    bytes.push_back(static_cast<char>(number));
}

// Reads the number at `at` and moves past it.
inline std::uint64_t read(const char *&at)
{
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        number |= std::uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return number;
    }
}

} // namespace Varint
