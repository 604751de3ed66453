#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace OmbrixDravlin {

// Big decor icons whose items block movement.
inline constexpr std::array<std::uint16_t, 35> kSolidBigDecorIcons{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
    28, 29, 30, 31, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 66, 67, 68, 69, 87, 88, 89};

inline bool IsSolidBigDecorIcon(std::uint16_t icon)
{
    return std::find(kSolidBigDecorIcons.begin(), kSolidBigDecorIcons.end(), icon) != kSolidBigDecorIcons.end();
}

}  // namespace OmbrixDravlin
