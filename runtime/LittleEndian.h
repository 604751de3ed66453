#pragma once

#include <cstddef>
#include <cstdint>

namespace System::detail {

// The first `count` (at most 8) bytes as an unsigned little-endian number.
inline std::uint64_t readLittleEndian(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

}  // namespace System::detail
