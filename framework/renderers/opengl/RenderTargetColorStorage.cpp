#include "framework/renderers/opengl/RenderTargetColorStorage.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

RenderTargetColorStorage StorageRow(metagl::InternalFormat internalFormat, metagl::PixelFormat pixelFormat,
    metagl::PixelType type, bool floatingPoint, bool float32, int bytes)
{
    return {internalFormat, pixelFormat, type, floatingPoint, float32, bytes};
}

}  // namespace

bool HasOwnRenderTargetStorage(int surfaceFormat) noexcept
{
    return surfaceFormat == 0 || surfaceFormat == 9 || surfaceFormat == 10 || surfaceFormat == 11
        || (surfaceFormat >= 13 && surfaceFormat <= 19);
}

RenderTargetColorStorage RenderTargetColorStorageFor(int surfaceFormat) noexcept
{
    using IF = metagl::InternalFormat;
    using PF = metagl::PixelFormat;
    using PT = metagl::PixelType;
    switch (surfaceFormat) {
    case 9: return StorageRow(IF::RGB10_A2, PF::RGBA, PT::UNSIGNED_INT_2_10_10_10_REV, false, false, 4);
    case 10: return StorageRow(IF::RG16, PF::RG, PT::UNSIGNED_SHORT, false, false, 4);
    case 11: return StorageRow(IF::RGBA16, PF::RGBA, PT::UNSIGNED_SHORT, false, false, 8);
    case 13: return StorageRow(IF::R32F, PF::RED, PT::FLOAT, true, true, 4);
    case 14: return StorageRow(IF::RG32F, PF::RG, PT::FLOAT, true, true, 8);
    case 15: return StorageRow(IF::RGBA32F, PF::RGBA, PT::FLOAT, true, true, 16);
    case 16: return StorageRow(IF::R16F, PF::RED, PT::HALF_FLOAT, true, false, 2);
    case 17: return StorageRow(IF::RG16F, PF::RG, PT::HALF_FLOAT, true, false, 4);
    case 18:
    case 19: return StorageRow(IF::RGBA16F, PF::RGBA, PT::HALF_FLOAT, true, false, 8);
    default: return StorageRow(IF::RGBA8, PF::RGBA, PT::UNSIGNED_BYTE, false, false, 4);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
