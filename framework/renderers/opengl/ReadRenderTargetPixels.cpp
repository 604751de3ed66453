#include "framework/renderers/opengl/ReadRenderTargetPixels.h"

#include "framework/math/PackedVectorChannels.h"
#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kReadbackDefaultPackAlignment = 4;

std::size_t PixelCount(int width, int height) noexcept
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

bool ReadbackGlErrorPending()
{
    return !DrainNativeGlErrors().empty();
}

// RG16 read as RGBA shorts, keeping red and green.
bool ReadRg16(int x, int y, int width, int height, std::uint8_t* destination)
{
    std::vector<std::uint8_t> rgba(PixelCount(width, height) * 8);
    metagl::glPixelStorei(metagl::PixelStoreParam::PACK_ALIGNMENT, 8);
    metagl::glReadPixels(x, y, width, height, metagl::PixelFormat::RGBA, metagl::PixelType::UNSIGNED_SHORT,
        rgba.data());
    metagl::glPixelStorei(metagl::PixelStoreParam::PACK_ALIGNMENT, kReadbackDefaultPackAlignment);
    if (ReadbackGlErrorPending()) {
        return false;
    }
    for (std::size_t i = 0; i < PixelCount(width, height); ++i) {
        std::memcpy(destination + i * 4, rgba.data() + i * 8, 4);
    }
    return true;
}

bool ReadThroughRgbaFloats(const RenderTargetColorStorage& storage, int x, int y, int width, int height,
    std::uint8_t* destination)
{
    std::vector<float> rgba(PixelCount(width, height) * 4);
    metagl::glPixelStorei(metagl::PixelStoreParam::PACK_ALIGNMENT, kReadbackDefaultPackAlignment);
    metagl::glReadPixels(x, y, width, height, metagl::PixelFormat::RGBA, metagl::PixelType::FLOAT, rgba.data());
    if (ReadbackGlErrorPending()) {
        return false;
    }
    const std::size_t channels = static_cast<std::size_t>(storage.bytesPerPixel / (storage.float32 ? 4 : 2));
    for (std::size_t i = 0; i < PixelCount(width, height); ++i) {
        for (std::size_t c = 0; c < channels; ++c) {
            const float value = rgba[i * 4 + c];
            if (storage.float32) {
                std::memcpy(destination + (i * channels + c) * 4, &value, 4);
            } else {
                const std::uint16_t half = VRA::Internal::Math::FloatToHalfBits(value);
                std::memcpy(destination + (i * channels + c) * 2, &half, 2);
            }
        }
    }
    return true;
}

}  // namespace

bool ReadRenderTargetPixels(int surfaceFormat, const RenderTargetColorStorage& storage, int x, int y, int width,
    int height, void* destination)
{
    (void)DrainNativeGlErrors();
    auto* out = static_cast<std::uint8_t*>(destination);
    const bool direct = !storage.floatingPoint || ActiveGlProfile() == GlProfile::OpenGL33Core
        || (storage.float32 && storage.pixelFormat == metagl::PixelFormat::RGBA);
    if (!direct) {
        return ReadThroughRgbaFloats(storage, x, y, width, height, out);
    }
    if (surfaceFormat == 10) {
        return ReadRg16(x, y, width, height, out);
    }
    metagl::glPixelStorei(metagl::PixelStoreParam::PACK_ALIGNMENT, std::min(storage.bytesPerPixel, 8));
    metagl::glReadPixels(x, y, width, height, storage.pixelFormat, storage.pixelType, destination);
    metagl::glPixelStorei(metagl::PixelStoreParam::PACK_ALIGNMENT, kReadbackDefaultPackAlignment);
    return !ReadbackGlErrorPending();
}

}  // namespace VRA::Internal::Renderers::VudoZI
