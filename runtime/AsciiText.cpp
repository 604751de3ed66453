#include "runtime/AsciiText.h"

#include <algorithm>

namespace System::detail {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char left, char right) {
        return ToAsciiUpper(left) == ToAsciiUpper(right);
    });
}

}  // namespace System::detail
