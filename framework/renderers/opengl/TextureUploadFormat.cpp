#include "framework/renderers/opengl/TextureUploadFormat.h"

#include <limits>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using IF = metagl::InternalFormat;
using PF = metagl::PixelFormat;
using PT = metagl::PixelType;

TextureUploadFormat UploadRow(IF internalFormat, PF pixelFormat, PT type, int unpack, int sourceBytes)
{
    TextureUploadFormat row;
    row.internalFormat = internalFormat;
    row.pixelFormat = pixelFormat;
    row.pixelType = type;
    row.unpackAlignment = unpack;
    row.sourceBytesPerTexel = sourceBytes;
    return row;
}

}  // namespace

bool IsDxtFormat(int surfaceFormat) noexcept
{
    return surfaceFormat >= 4 && surfaceFormat <= 6;
}

TextureUploadFormat TextureUploadFormatFor2D(int surfaceFormat) noexcept
{
    switch (surfaceFormat) {
    case 1: return UploadRow(IF::RGB565, PF::RGB, PT::UNSIGNED_SHORT_5_6_5, 2, 2);
    case 2: return UploadRow(IF::RGB5_A1, PF::RGBA, PT::UNSIGNED_SHORT_5_5_5_1, 2, 2);
    case 3: return UploadRow(IF::RGBA4, PF::RGBA, PT::UNSIGNED_SHORT_4_4_4_4, 2, 2);
    case 7: return UploadRow(IF::RGBA8_SNORM, PF::RGBA, PT::BYTE, 1, 2);
    case 8: return UploadRow(IF::RGBA8_SNORM, PF::RGBA, PT::BYTE, 1, 4);
    case 9: return UploadRow(IF::RGB10_A2, PF::RGBA, PT::UNSIGNED_INT_2_10_10_10_REV, 4, 4);
    case 10: return UploadRow(IF::RGBA16, PF::RGBA, PT::UNSIGNED_SHORT, 2, 4);
    case 11: return UploadRow(IF::RGBA16, PF::RGBA, PT::UNSIGNED_SHORT, 8, 8);
    case 12: return UploadRow(IF::RGBA8, PF::RGBA, PT::UNSIGNED_BYTE, 0, 1);
    case 13: return UploadRow(IF::RGBA32F, PF::RGBA, PT::FLOAT, 0, 4);
    case 14: return UploadRow(IF::RGBA32F, PF::RGBA, PT::FLOAT, 0, 8);
    case 15: return UploadRow(IF::RGBA32F, PF::RGBA, PT::FLOAT, 8, 16);
    case 16: return UploadRow(IF::RGBA16F, PF::RGBA, PT::HALF_FLOAT, 2, 2);
    case 17: return UploadRow(IF::RGBA16F, PF::RGBA, PT::HALF_FLOAT, 2, 4);
    case 18:
    case 19: return UploadRow(IF::RGBA16F, PF::RGBA, PT::HALF_FLOAT, 8, 8);
    default: {
        TextureUploadFormat color = UploadRow(IF::RGBA, PF::RGBA, PT::UNSIGNED_BYTE, 1, 4);
        color.trackedRgba8 = true;
        return color;
    }
    }
}

bool TryUncompressedUploadFormat(int surfaceFormat, TextureUploadFormat& format) noexcept
{
    switch (surfaceFormat) {
    case 0: format = UploadRow(IF::RGBA8, PF::RGBA, PT::UNSIGNED_BYTE, 4, 4); return true;
    case 1: format = UploadRow(IF::RGB565, PF::RGB, PT::UNSIGNED_SHORT_5_6_5, 2, 2); return true;
    case 2: format = UploadRow(IF::RGB5_A1, PF::RGBA, PT::UNSIGNED_SHORT_5_5_5_1, 2, 2); return true;
    case 3: format = UploadRow(IF::RGBA4, PF::RGBA, PT::UNSIGNED_SHORT_4_4_4_4, 2, 2); return true;
    case 9: format = UploadRow(IF::RGB10_A2, PF::RGBA, PT::UNSIGNED_INT_2_10_10_10_REV, 4, 4); return true;
    case 10: format = UploadRow(IF::RGBA16, PF::RGBA, PT::UNSIGNED_SHORT, 8, 4); return true;
    case 11: format = UploadRow(IF::RGBA16, PF::RGBA, PT::UNSIGNED_SHORT, 8, 8); return true;
    case 12: format = UploadRow(IF::RGBA8, PF::RGBA, PT::UNSIGNED_BYTE, 4, 1); return true;
    case 13: format = UploadRow(IF::RGBA32F, PF::RGBA, PT::FLOAT, 8, 4); return true;
    case 14: format = UploadRow(IF::RGBA32F, PF::RGBA, PT::FLOAT, 8, 8); return true;
    case 15: format = UploadRow(IF::RGBA32F, PF::RGBA, PT::FLOAT, 8, 16); return true;
    case 16: format = UploadRow(IF::RGBA16F, PF::RGBA, PT::HALF_FLOAT, 8, 2); return true;
    case 17: format = UploadRow(IF::RGBA16F, PF::RGBA, PT::HALF_FLOAT, 8, 4); return true;
    case 18:
    case 19: format = UploadRow(IF::RGBA16F, PF::RGBA, PT::HALF_FLOAT, 8, 8); return true;
    default: return false;
    }
}

std::size_t TexelBytes(int width, int height, int depth, int bytesPerTexel) noexcept
{
    if (width <= 0 || height <= 0 || depth <= 0 || bytesPerTexel <= 0) {
        return 0;
    }
    // Each factor is below 2^31, so two products fit; check the rest.
    const std::size_t area = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t perSlice = static_cast<std::size_t>(depth) * static_cast<std::size_t>(bytesPerTexel);
    if (perSlice != 0 && area > std::numeric_limits<std::size_t>::max() / perSlice) {
        return std::numeric_limits<std::size_t>::max();
    }
    return area * perSlice;
}

}  // namespace VRA::Internal::Renderers::VudoZI
