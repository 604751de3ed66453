#include "runtime/AsciiText.h"

#include <algorithm>

namespace System::detail {

std::string ToAsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        c = ToAsciiLower(c);
    }
    return lower;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char left, char right) {
        return ToAsciiUpper(left) == ToAsciiUpper(right);
    });
}

}  // namespace System::detail
