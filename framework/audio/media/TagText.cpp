#include "framework/audio/media/TagText.h"

#include "runtime/Utf8.h"

#include <algorithm>

namespace VRA::Internal::Media {

namespace {

std::uint32_t readUtf16Unit(const std::uint8_t* bytes, bool bigEndian)
{
    return bigEndian ? (std::uint32_t{bytes[0]} << 8 | bytes[1]) : (std::uint32_t{bytes[1]} << 8 | bytes[0]);
}

std::size_t lengthToFirstZero(const std::uint8_t* bytes, std::size_t length)
{
    return static_cast<std::size_t>(std::find(bytes, bytes + length, std::uint8_t{0}) - bytes);
}

}  // namespace

std::string Utf16ToUtf8(const std::uint8_t* bytes, std::size_t length, bool bigEndian)
{
    std::string out;
    if (length < 2) {
        return out;
    }
    const std::size_t units = length / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint32_t unit = readUtf16Unit(bytes + 2 * i, bigEndian);
        if (unit == 0) {
            break;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const std::uint32_t low = readUtf16Unit(bytes + 2 * (i + 1), bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                System::detail::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        System::detail::AppendUtf8(out, unit);
    }
    return out;
}

std::string Latin1ToUtf8(const std::uint8_t* bytes, std::size_t length)
{
    std::string out;
    const std::size_t end = lengthToFirstZero(bytes, length);
    for (std::size_t i = 0; i < end; ++i) {
        System::detail::AppendUtf8(out, bytes[i]);
    }
    return out;
}

std::string BytesToFirstZero(const std::uint8_t* bytes, std::size_t length)
{
    return std::string(reinterpret_cast<const char*>(bytes), lengthToFirstZero(bytes, length));
}

}  // namespace VRA::Internal::Media
