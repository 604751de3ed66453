#pragma once

#include "framework/graphics/VertexElementFormat.h"
#include "framework/graphics/VertexElementUsage.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// Where one value lies in a vertex, its format and what it means.
struct VertexElement {
    std::int32_t Offset = 0;
    VertexElementFormat Format = VertexElementFormat::Single;
    VertexElementUsage Usage = VertexElementUsage::Position;
    std::int32_t UsageIndex = 0;

    constexpr VertexElement() = default;
    constexpr VertexElement(
        std::int32_t offset, VertexElementFormat format, VertexElementUsage usage, std::int32_t usageIndex)
        : Offset(offset), Format(format), Usage(usage), UsageIndex(usageIndex)
    {
    }

    friend constexpr bool operator==(const VertexElement&, const VertexElement&) = default;
};

}  // namespace Microsoft::Xna::Framework::Graphics
