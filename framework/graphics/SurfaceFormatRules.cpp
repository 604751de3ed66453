#include "framework/graphics/SurfaceFormatRules.h"

#include <array>
#include <cstdint>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

namespace {

constexpr std::array<std::int32_t, 27> kFormatSizes = {
    4, 2, 2, 2, 8, 16, 16, 2, 4, 4, 4, 8, 1, 4, 8, 16, 2, 4, 8, 8, 4, 4, 16, 16, 16, 1, 2,
};

int ValueOf(SurfaceFormat format)
{
    return static_cast<int>(format);
}

}  // namespace

bool IsDxtFormat(SurfaceFormat format)
{
    return format == SurfaceFormat::Dxt1 || format == SurfaceFormat::Dxt3 || format == SurfaceFormat::Dxt5;
}

bool IsSurfaceFormatValue(SurfaceFormat format)
{
    // One unsigned comparison refuses negative values too.
    return static_cast<std::uint32_t>(ValueOf(format)) < kFormatSizes.size();
}

int SurfaceFormatSize(SurfaceFormat format)
{
    return IsSurfaceFormatValue(format) ? kFormatSizes[static_cast<std::size_t>(ValueOf(format))] : 4;
}

bool IsBlockCompressedFormat(SurfaceFormat format)
{
    switch (format) {
    case SurfaceFormat::Dxt1:
    case SurfaceFormat::Dxt3:
    case SurfaceFormat::Dxt5:
    case SurfaceFormat::Dxt5SrgbEXT:
    case SurfaceFormat::Bc7EXT:
    case SurfaceFormat::Bc7SrgbEXT:
        return true;
    default:
        return false;
    }
}

bool IsFormatAllowedByProfile(GraphicsProfile profile, SurfaceFormat format)
{
    if (!IsSurfaceFormatValue(format)) {
        return false;
    }
    const int value = ValueOf(format);
    return profile != GraphicsProfile::Reach || value <= 8 || value >= 20;
}

bool IsCubeFormatAllowedByProfile(GraphicsProfile, SurfaceFormat format)
{
    return IsSurfaceFormatValue(format) && format != SurfaceFormat::NormalizedByte2 &&
           format != SurfaceFormat::NormalizedByte4;
}

bool IsVolumeFormatAllowedByProfile(GraphicsProfile profile, SurfaceFormat format)
{
    const int value = ValueOf(format);
    return profile == GraphicsProfile::HiDef && ((value >= 0 && value <= 3) || (value >= 9 && value <= 19));
}

bool IsRenderTargetFormatAllowedByProfile(GraphicsProfile profile, SurfaceFormat format)
{
    return !IsDxtFormat(format) && IsFormatAllowedByProfile(profile, format);
}

}  // namespace VRA::Internal::Graphics
