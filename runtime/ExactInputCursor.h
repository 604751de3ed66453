#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace System::detail {

// The read position of an exact date-time match in its text. Digits are the
// ASCII digits only; white space is the bytes 9 to 13 and the blank.
class ExactInputCursor {
public:
    explicit ExactInputCursor(const std::string& text) : text(text) {}

    // Reads up to `minimumDigits` digits (up to 2 when it is 1); false, with
    // nothing consumed, when fewer than `minimumDigits` were there.
    bool takeNumber(int minimumDigits, std::int32_t& value);
    // Reads up to `maximumDigits` (at most 9) digits; returns how many it read.
    int takeDigits(int maximumDigits, std::int32_t& value);
    // False for an empty word or one the text does not continue with.
    bool takeWord(std::string_view word);
    bool startsWith(std::string_view word) const;
    bool takeByte(char byte);
    void skipWhite();
    bool atEnd() const { return pos >= static_cast<std::int32_t>(text.size()); }
    char peek() const { return text[static_cast<std::size_t>(pos)]; }

    static bool isWhite(char byte) { return (byte >= 9 && byte <= 13) || byte == ' '; }

    const std::string& text;
    std::int32_t pos = 0;
};

}  // namespace System::detail
