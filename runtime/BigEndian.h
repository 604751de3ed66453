#pragma once

#include <cstddef>
#include <cstdint>

namespace System::detail {

// The first `count` (at most 8) bytes as an unsigned big-endian number.
inline std::uint64_t readBigEndian(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

}  // namespace System::detail
