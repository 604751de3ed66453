#include "framework/graphics/SurfaceFormatRules.h"

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

bool IsRenderTargetFormatAllowedByProfile(GraphicsProfile profile, SurfaceFormat format)
{
    if (format == SurfaceFormat::Dxt1 || format == SurfaceFormat::Dxt3 || format == SurfaceFormat::Dxt5) {
        return false;
    }
    const auto value = static_cast<int>(format);
    return profile != GraphicsProfile::Reach || value <= 8 || value >= 20;
}

int SurfaceFormatSize(SurfaceFormat format)
{
    switch (format) {
    case SurfaceFormat::Alpha8:
    case SurfaceFormat::ByteEXT:
        return 1;
    case SurfaceFormat::Bgr565:
    case SurfaceFormat::Bgra5551:
    case SurfaceFormat::Bgra4444:
    case SurfaceFormat::NormalizedByte2:
    case SurfaceFormat::HalfSingle:
    case SurfaceFormat::UShortEXT:
        return 2;
    case SurfaceFormat::Dxt1:
    case SurfaceFormat::Rgba64:
    case SurfaceFormat::Vector2:
    case SurfaceFormat::HalfVector4:
        return 8;
    case SurfaceFormat::Dxt3:
    case SurfaceFormat::Dxt5:
    case SurfaceFormat::Dxt5SrgbEXT:
    case SurfaceFormat::Bc7EXT:
    case SurfaceFormat::Bc7SrgbEXT:
    case SurfaceFormat::Vector4:
        return 16;
    default:
        return 4;
    }
}

}  // namespace VRA::Internal::Graphics
