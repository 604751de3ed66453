#pragma once

#include "framework/graphics/IGraphicsRenderer.h"

#include <array>
#include <cstdint>
#include <functional>

namespace VRA::Internal::Renderers {

// Where a presented region of the logical back buffer comes from and goes to.
struct GpuPresentMappingEXT {
    // In back-buffer pixels, origin top left; fractional when the viewport scales.
    float sourceX = 0.0f;
    float sourceY = 0.0f;
    float sourceWidth = 0.0f;
    float sourceHeight = 0.0f;
    // The requested destination on the target, origin top left, unclipped.
    std::int32_t destinationX = 0;
    std::int32_t destinationY = 0;
    std::int32_t destinationWidth = 0;
    std::int32_t destinationHeight = 0;
    // The destination clipped to the target; an empty one means nothing to show.
    std::int32_t clippedX = 0;
    std::int32_t clippedY = 0;
    std::int32_t clippedWidth = 0;
    std::int32_t clippedHeight = 0;
    // The region in logical pixels: the size of the frame a presenter gets.
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    // The back-buffer pixels covering the source; never empty, never outside.
    std::int32_t readX = 0;
    std::int32_t readY = 0;
    std::int32_t readWidth = 0;
    std::int32_t readHeight = 0;
};

// Reads a back-buffer rectangle as RGBA bytes, top row first.
using GpuPresentReadback = std::function<void(int x, int y, int width, int height, unsigned char* destination)>;

// The widest frame a present takes: four bytes a pixel still fit a 32-bit row size.
inline constexpr std::int64_t kMaxPresentRowPixels = 536870911;

// The pixel at position along a row or column of size pixels, clamped inside it.
[[nodiscard]] std::int32_t NearestFramePixel(double position, std::int32_t size) noexcept;

// True when the region names a window that is not the renderer's own.
[[nodiscard]] bool IsForeignGpuPresentEXT(
    const IGraphicsRenderer::RendererPresentRegionEXT& region, unsigned int rendererWindowId) noexcept;

// viewport: the default viewport rectangle (x, y, width, height) in back-buffer
// pixels that shows the logical back buffer. Throws std::invalid_argument for
// non-positive sizes, a source outside the logical back buffer or an empty destination.
[[nodiscard]] GpuPresentMappingEXT ResolveGpuPresentMappingEXT(
    const IGraphicsRenderer::RendererPresentRegionEXT& region, int logicalWidth, int logicalHeight,
    const std::array<float, 4>& viewport, int backBufferWidth, int backBufferHeight);

// Reads the source back, resamples it to the region's logical size and hands
// it to the region's presenter. False without a presenter or when the
// presenter cannot present regions; true when nothing lands on the target.
// Throws std::length_error for buffers too large to address.
bool PresentGpuReadbackEXT(const IGraphicsRenderer::RendererPresentRegionEXT& region,
    const GpuPresentMappingEXT& mapping, const GpuPresentReadback& read);

}  // namespace VRA::Internal::Renderers
