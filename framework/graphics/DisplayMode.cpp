#include "framework/graphics/DisplayMode.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

constexpr std::array<std::string_view, 27> kFormatNames = {
    "Color", "Bgr565", "Bgra5551", "Bgra4444", "Dxt1", "Dxt3", "Dxt5",
    "NormalizedByte2", "NormalizedByte4", "Rgba1010102", "Rg32", "Rgba64", "Alpha8",
    "Single", "Vector2", "Vector4", "HalfSingle", "HalfVector2", "HalfVector4",
    "HdrBlendable", "ColorBgraEXT", "ColorSrgbEXT", "Dxt5SrgbEXT", "Bc7EXT",
    "Bc7SrgbEXT", "ByteEXT", "UShortEXT",
};

}  // namespace

std::string SurfaceFormatName(SurfaceFormat format)
{
    const auto value = static_cast<std::int32_t>(format);
    if (value >= 0 && static_cast<std::size_t>(value) < kFormatNames.size()) {
        return std::string(kFormatNames[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

float DisplayMode::getAspectRatioProperty() const
{
    if (width_ == 0 || height_ == 0) {
        return 0.0f;
    }
    return static_cast<float>(width_) / static_cast<float>(height_);
}

std::string DisplayMode::ToString() const
{
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.7g", static_cast<double>(getAspectRatioProperty()));
    return "{Width:" + std::to_string(width_) + " Height:" + std::to_string(height_) +
           " Format:" + SurfaceFormatName(format_) + " AspectRatio:" + ratio + "}";
}

bool DisplayMode::Equals(const System::Object* other) const
{
    const auto* mode = dynamic_cast<const DisplayMode*>(other);
    return mode != nullptr && *this == *mode;
}

std::int32_t DisplayMode::GetHashCode() const
{
    return width_ ^ height_ ^ static_cast<std::int32_t>(format_);
}

const std::string& DisplayMode::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.DisplayMode";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
