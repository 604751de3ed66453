#include "runtime/ExactInputCursor.h"

namespace System::detail {

bool ExactInputCursor::takeNumber(int minimumDigits, std::int32_t& value)
{
    const std::int32_t start = pos;
    std::int32_t read = 0;
    if (takeDigits(minimumDigits == 1 ? 2 : minimumDigits, read) < minimumDigits) {
        pos = start;
        return false;
    }
    value = read;
    return true;
}

int ExactInputCursor::takeDigits(int maximumDigits, std::int32_t& value)
{
    int digits = 0;
    value = 0;
    while (digits < maximumDigits && !atEnd() && peek() >= '0' && peek() <= '9') {
        value = value * 10 + (peek() - '0');
        ++pos;
        ++digits;
    }
    return digits;
}

bool ExactInputCursor::takeWord(std::string_view word)
{
    if (word.empty() || !startsWith(word)) {
        return false;
    }
    pos += static_cast<std::int32_t>(word.size());
    return true;
}

bool ExactInputCursor::startsWith(std::string_view word) const
{
    return std::string_view(text).substr(static_cast<std::size_t>(pos)).starts_with(word);
}

bool ExactInputCursor::takeByte(char byte)
{
    if (atEnd() || peek() != byte) {
        return false;
    }
    ++pos;
    return true;
}

void ExactInputCursor::skipWhite()
{
    while (!atEnd() && isWhite(peek())) {
        ++pos;
    }
}

}  // namespace System::detail
