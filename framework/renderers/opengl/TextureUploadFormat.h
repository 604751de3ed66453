#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <cstddef>

namespace VRA::Internal::Renderers::VudoZI {

// How texels of one SurfaceFormat go up to GL: the GL formats and the bytes
// per texel of the caller's (unconverted) data. Formats GL cannot take as
// they are are converted first (ConvertTexelsForUpload).
struct TextureUploadFormat {
    metagl::InternalFormat internalFormat = metagl::InternalFormat::RGBA;
    metagl::PixelFormat pixelFormat = metagl::PixelFormat::RGBA;
    metagl::PixelType pixelType = metagl::PixelType::UNSIGNED_BYTE;
    // 0 leaves GL_UNPACK_ALIGNMENT as it is.
    int unpackAlignment = 0;
    int sourceBytesPerTexel = 4;
    // Colour goes through the tracked RGBA8 upload, which leaves alignment 1.
    bool trackedRgba8 = false;
};

// The 2D table: unknown values upload as Color. DXT formats are not in it.
[[nodiscard]] TextureUploadFormat TextureUploadFormatFor2D(int surfaceFormat) noexcept;

// The cube and volume table; false for formats those textures refuse
// (DXT, the normalized-byte formats and the extension formats).
[[nodiscard]] bool TryUncompressedUploadFormat(int surfaceFormat, TextureUploadFormat& format) noexcept;

[[nodiscard]] bool IsDxtFormat(int surfaceFormat) noexcept;

// w x h x bytes per texel, saturating instead of overflowing.
[[nodiscard]] std::size_t TexelBytes(int width, int height, int depth, int bytesPerTexel) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
