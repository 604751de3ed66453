#include "framework/renderers/opengl/GpuPresentation.h"

#include "framework/platform/IPlatformSurfacePresenter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace VRA::Internal::Renderers {

namespace {

void FailPresentDimensions()
{
    throw std::invalid_argument("GPU Present requires positive source and target dimensions");
}

void FailPresentSource()
{
    throw std::invalid_argument("GPU Present source exceeds the live logical backbuffer");
}

// One axis of the read rectangle: the whole pixels under [low, high), at least one, inside the buffer.
std::pair<std::int32_t, std::int32_t> CoveringPixels(double low, double high, int size)
{
    const auto first = static_cast<std::int32_t>(std::clamp(std::floor(low), 0.0, static_cast<double>(size - 1)));
    const double ceilHigh = std::ceil(high);
    const double end = std::min(static_cast<double>(size), std::max(static_cast<double>(first) + 1.0, ceilHigh));
    return {first, static_cast<std::int32_t>(end) - first};
}

std::int32_t ClampToTarget(std::int64_t value, std::int32_t size)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, size));
}

bool WithinPixelBufferLimits(std::int32_t width, std::int32_t height)
{
    return width >= 1 && width <= kMaxPresentRowPixels && height >= 1;
}

}  // namespace

std::int32_t NearestFramePixel(double position, std::int32_t size) noexcept
{
    return static_cast<std::int32_t>(std::clamp(std::floor(position), 0.0, static_cast<double>(size - 1)));
}

bool IsForeignGpuPresentEXT(
    const IGraphicsRenderer::RendererPresentRegionEXT& region, unsigned int rendererWindowId) noexcept
{
    return region.windowId != 0 && region.windowId != rendererWindowId;
}

GpuPresentMappingEXT ResolveGpuPresentMappingEXT(const IGraphicsRenderer::RendererPresentRegionEXT& region,
    int logicalWidth, int logicalHeight, const std::array<float, 4>& viewport, int backBufferWidth,
    int backBufferHeight)
{
    const bool viewportUsable = std::all_of(viewport.begin(), viewport.end(), [](float v) { return std::isfinite(v); })
        && viewport[2] > 0.0f && viewport[3] > 0.0f;
    if (logicalWidth <= 0 || logicalHeight <= 0 || backBufferWidth <= 0 || backBufferHeight <= 0
        || region.pixelWidth <= 0 || region.pixelHeight <= 0 || !viewportUsable) {
        FailPresentDimensions();
    }
    std::int64_t sx = 0;
    std::int64_t sy = 0;
    std::int64_t sw = logicalWidth;
    std::int64_t sh = logicalHeight;
    if (region.source) {
        const auto& source = *region.source;
        if (source.X < 0 || source.Y < 0 || source.Width <= 0 || source.Height <= 0) {
            FailPresentSource();
        }
        sx = source.X;
        sy = source.Y;
        sw = source.Width;
        sh = source.Height;
    }
    if (sx + sw > logicalWidth || sy + sh > logicalHeight) {
        FailPresentSource();
    }

    const double scaleX = static_cast<double>(viewport[2]) / logicalWidth;
    const double scaleY = static_cast<double>(viewport[3]) / logicalHeight;
    const double x0 = static_cast<double>(sx) * scaleX + viewport[0];
    const double x1 = static_cast<double>(sx + sw) * scaleX + viewport[0];
    const double y0 = static_cast<double>(sy) * scaleY + viewport[1];
    const double y1 = static_cast<double>(sy + sh) * scaleY + viewport[1];

    GpuPresentMappingEXT mapping;
    mapping.sourceX = static_cast<float>(x0);
    mapping.sourceY = static_cast<float>(y0);
    mapping.sourceWidth = static_cast<float>(x1 - x0);
    mapping.sourceHeight = static_cast<float>(y1 - y0);
    std::tie(mapping.readX, mapping.readWidth) = CoveringPixels(x0, x1, backBufferWidth);
    std::tie(mapping.readY, mapping.readHeight) = CoveringPixels(y0, y1, backBufferHeight);
    mapping.frameWidth = static_cast<std::int32_t>(sw);
    mapping.frameHeight = static_cast<std::int32_t>(sh);

    mapping.destinationWidth = region.pixelWidth;
    mapping.destinationHeight = region.pixelHeight;
    if (region.destination) {
        const auto& destination = *region.destination;
        if (destination.Width <= 0 || destination.Height <= 0) {
            throw std::invalid_argument("GPU Present destination must have positive extent");
        }
        mapping.destinationX = destination.X;
        mapping.destinationY = destination.Y;
        mapping.destinationWidth = destination.Width;
        mapping.destinationHeight = destination.Height;
    }
    mapping.clippedX = ClampToTarget(mapping.destinationX, region.pixelWidth);
    mapping.clippedY = ClampToTarget(mapping.destinationY, region.pixelHeight);
    const std::int32_t right = ClampToTarget(std::int64_t{mapping.destinationX} + mapping.destinationWidth,
        region.pixelWidth);
    const std::int32_t bottom = ClampToTarget(std::int64_t{mapping.destinationY} + mapping.destinationHeight,
        region.pixelHeight);
    mapping.clippedWidth = std::max(0, right - mapping.clippedX);
    mapping.clippedHeight = std::max(0, bottom - mapping.clippedY);
    return mapping;
}

bool PresentGpuReadbackEXT(const IGraphicsRenderer::RendererPresentRegionEXT& region,
    const GpuPresentMappingEXT& mapping, const GpuPresentReadback& read)
{
    Platform::IPlatformSurfacePresenter* presenter = region.surfacePresenter;
    if (presenter == nullptr) {
        return false;
    }
    if (mapping.clippedWidth == 0 || mapping.clippedHeight == 0) {
        return true;
    }
    if (!WithinPixelBufferLimits(mapping.readWidth, mapping.readHeight)
        || !WithinPixelBufferLimits(mapping.frameWidth, mapping.frameHeight)) {
        throw std::length_error("GPU Present pixel buffer size overflow");
    }
    const auto bytesOf = [](std::int32_t width, std::int32_t height) {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    };
    std::vector<unsigned char> readPixels(bytesOf(mapping.readWidth, mapping.readHeight), 0);
    std::vector<unsigned char> frame(bytesOf(mapping.frameWidth, mapping.frameHeight), 0);
    read(mapping.readX, mapping.readY, mapping.readWidth, mapping.readHeight, readPixels.data());

    for (std::int32_t row = 0; row < mapping.frameHeight; ++row) {
        const double centreY = mapping.sourceY + (row + 0.5) * mapping.sourceHeight / mapping.frameHeight;
        const std::int64_t readRow = NearestFramePixel(std::floor(centreY) - mapping.readY, mapping.readHeight);
        for (std::int32_t column = 0; column < mapping.frameWidth; ++column) {
            const double centreX = mapping.sourceX + (column + 0.5) * mapping.sourceWidth / mapping.frameWidth;
            const std::int64_t readColumn
                = NearestFramePixel(std::floor(centreX) - mapping.readX, mapping.readWidth);
            const std::size_t from = (static_cast<std::size_t>(readRow) * mapping.readWidth + readColumn) * 4;
            const std::size_t to = (static_cast<std::size_t>(row) * mapping.frameWidth + column) * 4;
            std::copy_n(readPixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                frame.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }

    presenter->SetScaleMode(Platform::PresentScaleMode::Stretch, Platform::PresentFilter::Nearest);
    Platform::SurfaceFrame surfaceFrame;
    surfaceFrame.pixels = frame.data();
    surfaceFrame.width = mapping.frameWidth;
    surfaceFrame.height = mapping.frameHeight;
    surfaceFrame.stride = mapping.frameWidth * 4;
    const Platform::SurfaceDestination destination{
        mapping.destinationX, mapping.destinationY, mapping.destinationWidth, mapping.destinationHeight};
    return presenter->PresentRegion(surfaceFrame, destination);
}

}  // namespace VRA::Internal::Renderers
