#pragma once

#include "framework/renderers/opengl/VertexAttributeFormat.h"

#include <cstdint>
#include <span>

namespace VRA::Internal::Renderers::VudoZI {

struct StockVertexAttribute {
    unsigned location = 0;
    VertexAttributeFormat format;
    unsigned offset = 0;
};

// The layout a vertex buffer without a declaration gets from its stride alone,
// matching the stock vertex types; empty for a stride no stock layout has.
[[nodiscard]] std::span<const StockVertexAttribute> StockVertexLayoutForStride(std::uint64_t stride) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
