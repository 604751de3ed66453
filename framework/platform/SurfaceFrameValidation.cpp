#include "framework/platform/SurfaceFrameValidation.h"

#include "framework/platform/PlatformException.h"

namespace VRA::Platform::Common {

namespace {

constexpr std::int32_t kLargestPackedWidth = 0x1FFFFFFF;
// The largest 64-bit value divided by 255: per-pixel sums of channels stay in range.
constexpr std::uint64_t kLargestPixelCount = 0x0101010101010101ull;

}  // namespace

std::int32_t ValidateSurfaceFrame(const SurfaceFrame& frame, const char* operation)
{
    if (frame.pixels == nullptr) {
        throw PlatformException(operation, "the frame has no pixels");
    }
    if (frame.width < 1 || frame.height < 1) {
        throw PlatformException(operation, "the frame has a non-positive size");
    }
    if (frame.width > kLargestPackedWidth) {
        throw PlatformException(operation, "the packed row size does not fit in an int");
    }
    if (frame.stride < 0) {
        throw PlatformException(operation, "the frame has a negative row stride");
    }
    const std::int32_t packed = frame.width * 4;
    if (frame.stride != 0 && frame.stride < packed) {
        throw PlatformException(operation, "the row stride is shorter than one RGBA row");
    }
    const auto pixelCount = static_cast<std::uint64_t>(frame.width) * static_cast<std::uint64_t>(frame.height);
    if (pixelCount > kLargestPixelCount) {
        throw PlatformException(operation, "the frame has too many pixels to process safely");
    }
    return frame.stride != 0 ? frame.stride : packed;
}

}  // namespace VRA::Platform::Common
