#include "runtime/Uri.h"

#include "runtime/AsciiText.h"
#include "runtime/UriDetail.h"

#include <cstdint>
#include <limits>

namespace System {

namespace detail {

namespace {

bool isAsciiAlphanumeric(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

int digitValue(char c, unsigned base)
{
    const int value = AsciiHexDigitValue(c);
    return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// One part of a dotted IPv4 text in its own base; false on a foreign digit or
// a value beyond 32 bits.
bool parseIPv4Part(std::string_view part, std::uint32_t& value)
{
    unsigned base = 10;
    if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
        base = 16;
        part.remove_prefix(2);
    } else if (!part.empty() && part[0] == '0') {
        base = 8;
    }
    if (part.empty()) {
        return false;
    }
    std::uint64_t accumulated = 0;
    for (const char c : part) {
        const int digit = digitValue(c, base);
        if (digit < 0) {
            return false;
        }
        accumulated = accumulated * base + static_cast<unsigned>(digit);
        if (accumulated > std::numeric_limits<std::uint32_t>::max()) {
            return false;
        }
    }
    value = static_cast<std::uint32_t>(accumulated);
    return true;
}

bool parseHexGroup(std::string_view group, std::uint16_t& word)
{
    if (group.empty() || group.size() > 4) {
        return false;
    }
    unsigned value = 0;
    for (const char c : group) {
        const int digit = AsciiHexDigitValue(c);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<unsigned>(digit);
    }
    word = static_cast<std::uint16_t>(value);
    return true;
}

bool parseZone(std::string_view zone, std::uint32_t& scope)
{
    if (zone.empty()) {
        return false;
    }
    std::uint64_t value = 0;
    for (const char c : zone) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return false;
        }
    }
    scope = static_cast<std::uint32_t>(value);
    return true;
}

bool expandSide(std::string_view side, std::vector<std::uint16_t>& words)
{
    return side.empty() || expandGroups(splitOn(side, ':'), words);
}

}  // namespace

std::size_t wellFormedUtf8Length(std::string_view text, std::size_t at, std::uint32_t twoByteMinimum)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = twoByteMinimum;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (next & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value >= minimum && value <= 0x10FFFF && !surrogate ? length : 0;
}

bool hostCharactersAreValid(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (!isAsciiAlphanumeric(c) && c != '-' && c != '.' && c != '_') {
                return false;
            }
            ++at;
            continue;
        }
        // 0xA0 keeps out the C1 controls U+0080 to U+009F.
        const std::size_t length = wellFormedUtf8Length(text, at, 0xA0);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

bool hostLabelsAreValid(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const auto first = static_cast<unsigned char>(text[start]);
        if (!isAsciiAlphanumeric(first) && first < 0xA0) {
            return false;
        }
        const std::size_t dot = text.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
        if (end - start > 63) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool tryParseIPv4(std::string_view text, std::uint32_t& address)
{
    const std::vector<std::string> parts = splitOn(text, '.');
    if (parts.size() > 4) {
        return false;
    }
    std::uint32_t combined = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::uint32_t value = 0;
        if (!parseIPv4Part(parts[i], value)) {
            return false;
        }
        const bool last = i + 1 == parts.size();
        if (!last) {
            if (value > 255) {
                return false;
            }
            combined |= value << (24 - 8 * i);
            continue;
        }
        // The last part fills the bytes the earlier parts left.
        const unsigned freeBits = 32 - 8 * static_cast<unsigned>(i);
        if (freeBits < 32 && value >> freeBits != 0) {
            return false;
        }
        combined |= value;
    }
    address = combined;
    return true;
}

bool tryParseIPv6(std::string_view text, std::array<std::uint16_t, 8>& words, std::uint32_t& scope)
{
    scope = 0;
    if (text.empty()) {
        return false;
    }
    std::string_view address = text;
    const std::size_t percent = text.find('%');
    if (percent != std::string_view::npos) {
        if (!parseZone(text.substr(percent + 1), scope)) {
            return false;
        }
        address = text.substr(0, percent);
    }
    if (address.find(':') == std::string_view::npos) {
        return false;
    }

    std::vector<std::uint16_t> parsed;
    const std::size_t gap = address.find("::");
    if (gap == std::string_view::npos) {
        if (!expandGroups(splitOn(address, ':'), parsed) || parsed.size() != 8) {
            return false;
        }
    } else {
        if (address.find("::", gap + 1) != std::string_view::npos) {
            return false;
        }
        std::vector<std::uint16_t> tail;
        if (!expandSide(address.substr(0, gap), parsed) || !expandSide(address.substr(gap + 2), tail)
            || parsed.size() + tail.size() > 7) {
            return false;
        }
        parsed.resize(8 - tail.size(), 0);
        parsed.insert(parsed.end(), tail.begin(), tail.end());
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = parsed[i];
    }
    return true;
}

std::vector<std::string> splitOn(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool expandGroups(const std::vector<std::string>& groups, std::vector<std::uint16_t>& words)
{
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string& group = groups[i];
        if (group.find('.') != std::string::npos) {
            std::uint32_t address = 0;
            if (i + 1 != groups.size() || !tryParseIPv4(group, address)) {
                return false;
            }
            words.push_back(static_cast<std::uint16_t>(address >> 16));
            words.push_back(static_cast<std::uint16_t>(address & 0xFFFF));
            continue;
        }
        std::uint16_t word = 0;
        if (!parseHexGroup(group, word)) {
            return false;
        }
        words.push_back(word);
    }
    return true;
}

}  // namespace detail

UriHostNameType Uri::CheckHostName(const std::string& name)
{
    if (name.empty()) {
        return UriHostNameType::Unknown;
    }
    std::array<std::uint16_t, 8> words{};
    std::uint32_t scope = 0;
    const bool bracketed = name.front() == '[';
    if (bracketed && name.size() >= 2 && name.back() == ']'
        && detail::tryParseIPv6(std::string_view(name).substr(1, name.size() - 2), words, scope)) {
        return UriHostNameType::IPv6;
    }
    std::uint32_t address = 0;
    if (detail::tryParseIPv4(name, address)) {
        return UriHostNameType::IPv4;
    }
    if (detail::hostCharactersAreValid(name) && detail::hostLabelsAreValid(name)) {
        return UriHostNameType::Dns;
    }
    if (!bracketed && detail::tryParseIPv6(name, words, scope)) {
        return UriHostNameType::IPv6;
    }
    return UriHostNameType::Unknown;
}

}  // namespace System
