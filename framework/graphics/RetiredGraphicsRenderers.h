#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace VRA::Internal {

// A renderer the framework once had. Its value in the C interface stays
// reserved so that no new renderer reuses it.
struct RetiredGraphicsRenderer {
    std::string_view name;  // upper case
    std::int32_t cAbiValue;
};

std::span<const RetiredGraphicsRenderer> RetiredGraphicsRenderers();

}  // namespace VRA::Internal
