#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace VRA::Internal::Renderers::VudoZI {

// The GL storage of a render target's colour and the client layout its
// pixels are uploaded and read back in.
struct RenderTargetColorStorage {
    metagl::InternalFormat internalFormat = metagl::InternalFormat::RGBA8;
    metagl::PixelFormat pixelFormat = metagl::PixelFormat::RGBA;
    metagl::PixelType pixelType = metagl::PixelType::UNSIGNED_BYTE;
    bool floatingPoint = false;
    bool float32 = false;
    int bytesPerPixel = 4;
};

// Formats without a storage of their own are kept as Color.
[[nodiscard]] RenderTargetColorStorage RenderTargetColorStorageFor(int surfaceFormat) noexcept;
[[nodiscard]] bool HasOwnRenderTargetStorage(int surfaceFormat) noexcept;

// The pack and unpack alignment for rows of this storage's client layout.
[[nodiscard]] inline int RenderTargetRowAlignment(const RenderTargetColorStorage& storage) noexcept
{
    return storage.bytesPerPixel < 8 ? storage.bytesPerPixel : 8;
}

}  // namespace VRA::Internal::Renderers::VudoZI
