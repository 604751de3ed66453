#include "game/text/tests/TextInspection.h"

#include "game/text/TextMetrics.h"

#include <cstdio>

namespace OmbrixDravlin::Game::Testing {

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    std::uint64_t position = 0;
    while (position < text.size()) {
        decoded.push_back(TextMetrics::NextCodePoint(text, position));
    }
    return decoded;
}

std::string EncodeUtf8(char32_t c)
{
    std::string bytes;
    if (c < 0x80) {
        bytes.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return bytes;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted.push_back(c);
        }
    }
    return quoted + "\"";
}

std::string DescribeCodePoint(char32_t codePoint)
{
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint));
    const bool printable = codePoint >= 0x20 && codePoint != 0x7F;
    return std::string(number) + (printable ? " '" + EncodeUtf8(codePoint) + "'" : std::string());
}

std::vector<std::string_view> SplitForms(std::string_view text)
{
    std::vector<std::string_view> forms;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            forms.push_back(text.substr(start));
            return forms;
        }
        forms.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

namespace {

bool IsPlaceholderAt(std::string_view text, std::size_t i)
{
    return i + 2 < text.size() && text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}';
}

}  // namespace

std::vector<std::string_view> PlaceholdersOf(std::string_view text)
{
    std::vector<std::string_view> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlaceholderAt(text, i)) {
            found.push_back(text.substr(i, 3));
            i += 2;
        }
    }
    return found;
}

bool HasStrayBrace(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlaceholderAt(text, i)) {
            i += 2;
        } else if (text[i] == '{' || text[i] == '}') {
            return true;
        }
    }
    return false;
}

std::size_t LeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? text.size() : first;
}

std::size_t TrailingBlanks(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? text.size() : text.size() - last - 1;
}

std::vector<std::size_t> BlankRuns(std::string_view text)
{
    std::vector<std::size_t> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        while (i + length < text.size() && text[i + length] == ' ') {
            ++length;
        }
        if (length >= 2) {
            runs.push_back(length);
        }
        i += length == 0 ? 1 : length;
    }
    return runs;
}

bool IsCapitalLetter(char32_t c)
{
    if (c < 0x80) {
        return c >= 'A' && c <= 'Z';
    }
    if (c >= 0xC0 && c <= 0xDE) {
        return c != 0xD7;
    }
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x149 || c == 0x17F || c == 0x138) {
            return false;
        }
        if (c == 0x178) {
            return true;
        }
        const bool oddIsCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return (c % 2 == 1) == oddIsCapital;
    }
    if (c >= 0x218 && c <= 0x21B) {
        return c % 2 == 0;
    }
    if ((c >= 0x386 && c <= 0x38F && c != 0x387) || (c >= 0x391 && c <= 0x3AB)) {
        return true;
    }
    if (c >= 0x400 && c <= 0x42F) {
        return true;
    }
    return c >= 0x460 && c <= 0x4FF && c % 2 == 0;
}

bool IsSmallLetter(char32_t c)
{
    if (c < 0x80) {
        return c >= 'a' && c <= 'z';
    }
    if (c >= 0xDF && c <= 0xFF) {
        return c != 0xF7;
    }
    if ((c >= 0x100 && c <= 0x17F) || (c >= 0x218 && c <= 0x21B) || (c >= 0x460 && c <= 0x4FF)) {
        return !IsCapitalLetter(c);
    }
    return c == 0x390 || (c >= 0x3AC && c <= 0x3CE) || (c >= 0x430 && c <= 0x45F);
}

Opening OpeningOf(std::string_view text)
{
    const std::u32string_view passed = U" ([<,.-\u00A1\u00BF";
    for (const char32_t c : DecodeUtf8(text)) {
        if (passed.find(c) != std::u32string_view::npos) {
            continue;
        }
        if (c == U'{') {
            return Opening::Placeholder;
        }
        if (IsCapitalLetter(c)) {
            return Opening::Capital;
        }
        return IsSmallLetter(c) ? Opening::Small : Opening::Other;
    }
    return Opening::Other;
}

}  // namespace OmbrixDravlin::Game::Testing
