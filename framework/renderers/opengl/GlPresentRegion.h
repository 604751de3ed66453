#pragma once

#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/renderers/opengl/GpuPresentation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// A whole-pixel copy of a presented region; corners in GL coordinates (origin bottom left).
struct GlPresentBlitEXT {
    std::int32_t sourceX0 = 0;
    std::int32_t sourceY0 = 0;
    std::int32_t sourceX1 = 0;
    std::int32_t sourceY1 = 0;
    std::int32_t destinationX0 = 0;
    std::int32_t destinationY0 = 0;
    std::int32_t destinationX1 = 0;
    std::int32_t destinationY1 = 0;
};

// The part of a presented frame that lands on the target: RGBA rows, top first, packed.
struct GlPresentPixelsEXT {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

// Empty unless the source lies on whole back-buffer pixels inside the buffer
// and the destination is not empty; the destination stays unclipped, GL clips it.
[[nodiscard]] std::optional<GlPresentBlitEXT> BuildGlPresentBlitEXT(
    const GpuPresentMappingEXT& mapping, int backBufferWidth, int backBufferHeight, int targetHeight);

// Stretches the frame over the mapping's destination by nearest pixel and keeps
// the clipped part. Throws std::invalid_argument for a malformed frame or mapping.
[[nodiscard]] GlPresentPixelsEXT ClipGlPresentPixelsEXT(
    const Platform::SurfaceFrame& frame, const GpuPresentMappingEXT& mapping);

}  // namespace VRA::Internal::Renderers::VudoZI
