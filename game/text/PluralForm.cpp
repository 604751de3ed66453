#include "game/text/PluralForm.h"

#include <array>

namespace OmbrixDravlin::Game {

namespace {

constexpr std::size_t kMaxPluralForms = 3;

// The magnitude as an unsigned number: the most negative count is 2^63, not an overflow.
unsigned long long MagnitudeOf(long long count)
{
    const auto bits = static_cast<unsigned long long>(count);
    return count < 0 ? 0ULL - bits : bits;
}

bool EndsInFewDigits(unsigned long long a)
{
    const unsigned long long a10 = a % 10;
    const unsigned long long a100 = a % 100;
    return a10 >= 2 && a10 <= 4 && !(a100 >= 12 && a100 <= 14);
}

}  // namespace

std::size_t PluralFormIndex(Language language, long long count)
{
    const unsigned long long a = MagnitudeOf(count);
    switch (language) {
    case Language::Czech:
    case Language::Slovak:
        return (a >= 2 && a <= 4) ? 0 : 1;
    case Language::Polish:
        return EndsInFewDigits(a) ? 0 : 1;
    case Language::Romanian: {
        const unsigned long long a100 = a % 100;
        return (count == 0 || (a100 >= 1 && a100 <= 19)) ? 0 : 1;
    }
    case Language::Russian:
    case Language::Ukrainian:
        if (EndsInFewDigits(a)) {
            return 0;
        }
        return (a % 10 == 1 && a % 100 != 11) ? 2 : 1;
    default:
        return 0;
    }
}

std::string_view PluralFormOf(std::string_view text, std::size_t index)
{
    std::array<std::string_view, kMaxPluralForms> forms;
    std::size_t formCount = 0;
    std::size_t start = 0;
    while (formCount < kMaxPluralForms) {
        const std::size_t bar = text.find('|', start);
        forms[formCount++] = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    return forms[index < formCount ? index : formCount - 1];
}

}  // namespace OmbrixDravlin::Game
