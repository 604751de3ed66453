#pragma once

#include "framework/graphics/RendererFormatUsage.h"

#include <cstdint>

namespace VRA {

// What is known about a surface format's usages, and which of the known
// usages work. A usage outside `known` is neither supported nor refused.
struct RendererFormatSupport {
    std::uint32_t known = 0;
    std::uint32_t supported = 0;

    constexpr bool IsKnown(RendererFormatUsage usage) const
    {
        const auto bits = static_cast<std::uint32_t>(usage);
        return (known & bits) == bits;
    }

    constexpr bool Supports(RendererFormatUsage usage) const
    {
        const auto bits = static_cast<std::uint32_t>(usage);
        return (known & supported & bits) == bits;
    }

    friend constexpr bool operator==(const RendererFormatSupport&, const RendererFormatSupport&) = default;
};

}  // namespace VRA
