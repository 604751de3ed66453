#pragma once

#include <cstddef>
#include <cstdint>

namespace VRA::Internal {

namespace detail {

// Code points first, first + stride, ... last map to themselves plus delta,
// added to the low 16 bits only (no mapping leaves its 64K plane).
struct SimpleUppercaseRange {
    std::uint32_t first;
    std::uint32_t last;
    std::uint8_t stride;
    std::int16_t delta;
};

extern const SimpleUppercaseRange kSimpleUppercaseRanges[];
extern const std::size_t kSimpleUppercaseRangeCount;

}  // namespace detail

// The Unicode 16.0 simple uppercase form, except that U+0131 and U+017F stay
// themselves so that no key folds them onto plain I or S.
char32_t SimpleUppercase(char32_t codePoint);

}  // namespace VRA::Internal
