#include "game/worlds/SafeStoi.h"

#include <cctype>
#include <limits>

namespace OmbrixDravlin::Game {
namespace {

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<int> ReadLeadingInt(std::string_view text, std::size_t& position)
{
    std::size_t at = position;
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !isDigit(text[at])) {
        return std::nullopt;
    }
    // Accumulated as a negative number: the int range reaches one further there.
    constexpr long long kLowest = std::numeric_limits<int>::min();
    long long value = 0;
    bool overflow = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 - (text[at] - '0');
        if (value < kLowest) {
            overflow = true;
            value = kLowest;
        }
    }
    if (!negative) {
        value = -value;
    }
    if (overflow || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    position = at;
    return static_cast<int>(value);
}

int SafeStoi(const std::string& text)
{
    std::size_t position = 0;
    return ReadLeadingInt(text, position).value_or(0);
}

}  // namespace OmbrixDravlin::Game
