#include "runtime/NativePath.h"

#include <cstddef>
#include <system_error>

namespace System::IO::Detail {

namespace {

// Length of the well-formed UTF-8 sequence at `pos`, or 0 when it is not one
// (stray continuation, overlong form, surrogate, above U+10FFFF, cut short).
std::size_t wellFormedSequenceLength(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        return 0;
    }
    if (text.size() - pos < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < secondLow || second > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool isWellFormedUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = wellFormedSequenceLength(text, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

}  // namespace

std::filesystem::path NativePath(std::string_view utf8)
{
    if (!isWellFormedUtf8(utf8)) {
        throw std::filesystem::filesystem_error(
            "Cannot convert character sequence", std::make_error_code(std::errc::illegal_byte_sequence));
    }
    return std::filesystem::path(utf8);
}

std::string Utf8Of(const std::filesystem::path& path)
{
    return path.native();
}

bool ParentDirectoryExists(const std::string& utf8)
{
    std::filesystem::path native;
    try {
        native = NativePath(utf8);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    const std::filesystem::path parent = native.parent_path();
    if (parent.empty()) {
        return true;
    }
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::status(parent, error)) && !error;
}

}  // namespace System::IO::Detail
