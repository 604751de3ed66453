#pragma once

#include <cstdint>

namespace VRA {

// Bit flags: what a surface format can be used for.
enum class RendererFormatUsage : std::uint32_t {
    TextureStorage = 0x1,
    Sampled = 0x2,
    Filterable = 0x4,
    RenderTarget = 0x8,
    Blendable = 0x10,
    TransferSource = 0x100,
    TransferDestination = 0x200,
    Mipmapped = 0x400,
    Multisample = 0x800,
    ColorTransfer = 0x1000,
};

constexpr RendererFormatUsage operator|(RendererFormatUsage a, RendererFormatUsage b)
{
    return static_cast<RendererFormatUsage>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

}  // namespace VRA
