#include "framework/audio/media/TagText.h"

#include <algorithm>

namespace VRA::Internal::Media {

namespace {

void appendUtf8CodePoint(std::string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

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
                appendUtf8CodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        appendUtf8CodePoint(out, unit);
    }
    return out;
}

std::string Latin1ToUtf8(const std::uint8_t* bytes, std::size_t length)
{
    std::string out;
    const std::size_t end = lengthToFirstZero(bytes, length);
    for (std::size_t i = 0; i < end; ++i) {
        appendUtf8CodePoint(out, bytes[i]);
    }
    return out;
}

std::string BytesToFirstZero(const std::uint8_t* bytes, std::size_t length)
{
    return std::string(reinterpret_cast<const char*>(bytes), lengthToFirstZero(bytes, length));
}

std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace VRA::Internal::Media
