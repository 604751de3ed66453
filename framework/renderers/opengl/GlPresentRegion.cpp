#include "framework/renderers/opengl/GlPresentRegion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

bool IsWholeNumber(float value)
{
    return std::isfinite(value) && std::floor(value) == value;
}

bool FitsInt32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::optional<GlPresentBlitEXT> BuildGlPresentBlitEXT(
    const GpuPresentMappingEXT& mapping, int backBufferWidth, int backBufferHeight, int targetHeight)
{
    if (backBufferWidth <= 0 || backBufferHeight <= 0 || targetHeight <= 0) {
        return std::nullopt;
    }
    const float sourceValues[] = {mapping.sourceX, mapping.sourceY, mapping.sourceWidth, mapping.sourceHeight};
    if (!std::all_of(std::begin(sourceValues), std::end(sourceValues), IsWholeNumber)) {
        return std::nullopt;
    }
    const auto sx = static_cast<std::int64_t>(mapping.sourceX);
    const auto sy = static_cast<std::int64_t>(mapping.sourceY);
    const auto sw = static_cast<std::int64_t>(mapping.sourceWidth);
    const auto sh = static_cast<std::int64_t>(mapping.sourceHeight);
    if (sx < 0 || sy < 0 || sw <= 0 || sh <= 0 || sx + sw > backBufferWidth || sy + sh > backBufferHeight) {
        return std::nullopt;
    }
    if (mapping.destinationWidth <= 0 || mapping.destinationHeight <= 0) {
        return std::nullopt;
    }
    const std::int64_t destinationBottom =
        std::int64_t{targetHeight} - mapping.destinationY - mapping.destinationHeight;
    const std::int64_t destinationRight = std::int64_t{mapping.destinationX} + mapping.destinationWidth;
    const std::int64_t destinationTop = std::int64_t{targetHeight} - mapping.destinationY;
    if (!FitsInt32(destinationBottom) || !FitsInt32(destinationRight) || !FitsInt32(destinationTop)) {
        return std::nullopt;
    }
    GlPresentBlitEXT blit;
    blit.sourceX0 = static_cast<std::int32_t>(sx);
    blit.sourceY0 = static_cast<std::int32_t>(backBufferHeight - sy - sh);
    blit.sourceX1 = static_cast<std::int32_t>(sx + sw);
    blit.sourceY1 = static_cast<std::int32_t>(backBufferHeight - sy);
    blit.destinationX0 = mapping.destinationX;
    blit.destinationY0 = static_cast<std::int32_t>(destinationBottom);
    blit.destinationX1 = static_cast<std::int32_t>(destinationRight);
    blit.destinationY1 = static_cast<std::int32_t>(destinationTop);
    return blit;
}

GlPresentPixelsEXT ClipGlPresentPixelsEXT(const Platform::SurfaceFrame& frame, const GpuPresentMappingEXT& mapping)
{
    const bool frameUsable = frame.width > 0 && frame.height > 0 && frame.pixels != nullptr
        && frame.width <= kMaxPresentRowPixels && frame.stride >= 0
        && (frame.stride == 0 || std::int64_t{frame.stride} >= std::int64_t{frame.width} * 4);
    const bool mappingUsable = mapping.destinationWidth > 0 && mapping.destinationHeight > 0
        && mapping.clippedWidth >= 0 && mapping.clippedHeight >= 0;
    if (!frameUsable || !mappingUsable) {
        throw std::invalid_argument("VudoZI Present has malformed pixel mapping");
    }
    const std::size_t stride =
        frame.stride == 0 ? static_cast<std::size_t>(frame.width) * 4 : static_cast<std::size_t>(frame.stride);
    const auto* source = static_cast<const std::uint8_t*>(frame.pixels);

    GlPresentPixelsEXT result;
    result.x = mapping.clippedX;
    result.y = mapping.clippedY;
    result.width = mapping.clippedWidth;
    result.height = mapping.clippedHeight;
    result.pixels.assign(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height) * 4, 0);
    for (std::int32_t row = 0; row < result.height; ++row) {
        const std::int32_t frameRow = NearestFramePixel(
            (mapping.clippedY + row + 0.5 - mapping.destinationY) * frame.height / mapping.destinationHeight,
            frame.height);
        for (std::int32_t column = 0; column < result.width; ++column) {
            const std::int32_t frameColumn = NearestFramePixel(
                (mapping.clippedX + column + 0.5 - mapping.destinationX) * frame.width / mapping.destinationWidth,
                frame.width);
            const std::uint8_t* from = source + static_cast<std::size_t>(frameRow) * stride
                + static_cast<std::size_t>(frameColumn) * 4;
            const std::size_t to = (static_cast<std::size_t>(row) * result.width + column) * 4;
            std::copy_n(from, 4, result.pixels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return result;
}

}  // namespace VRA::Internal::Renderers::VudoZI
