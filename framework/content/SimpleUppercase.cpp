#include "framework/content/SimpleUppercase.h"

#include <algorithm>

namespace VRA::Internal {

char32_t SimpleUppercase(char32_t codePoint)
{
    const detail::SimpleUppercaseRange* begin = detail::kSimpleUppercaseRanges;
    const detail::SimpleUppercaseRange* end = begin + detail::kSimpleUppercaseRangeCount;
    const auto after = std::upper_bound(begin, end, static_cast<std::uint32_t>(codePoint),
        [](std::uint32_t value, const detail::SimpleUppercaseRange& range) { return value < range.first; });
    if (after == begin) {
        return codePoint;
    }
    const detail::SimpleUppercaseRange& range = *(after - 1);
    if (codePoint > range.last || (codePoint - range.first) % range.stride != 0) {
        return codePoint;
    }
    const std::uint32_t low = (static_cast<std::uint32_t>(codePoint) + static_cast<std::uint32_t>(range.delta)) & 0xFFFFu;
    return static_cast<char32_t>((codePoint & ~char32_t{0xFFFF}) | low);
}

}  // namespace VRA::Internal
