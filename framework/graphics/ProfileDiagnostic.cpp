#include "framework/graphics/ProfileDiagnostic.h"

#include "runtime/NotSupportedException.h"

#include <cstdint>
#include <iterator>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

std::string ProfileDiagnostic(GraphicsProfile profile, std::string_view text)
{
    std::string message = profile == GraphicsProfile::Reach ? "XNA Framework Reach profile " : "XNA Framework HiDef profile ";
    message += text;
    return message;
}

std::string ProfileFormatName(SurfaceFormat format)
{
    static constexpr std::string_view names[] = {"Color", "Bgr565", "Bgra5551", "Bgra4444", "Dxt1", "Dxt3", "Dxt5",
        "NormalizedByte2", "NormalizedByte4", "Rgba1010102", "Rg32", "Rgba64", "Alpha8", "Single", "Vector2", "Vector4",
        "HalfSingle", "HalfVector2", "HalfVector4", "HdrBlendable"};
    const auto index = static_cast<std::uint32_t>(format);
    if (index < std::size(names)) {
        return std::string(names[index]);
    }
    return std::to_string(static_cast<std::int32_t>(format));
}

void ThrowSeparateAlphaBlendNotSupported(GraphicsProfile profile, std::string_view colorField, std::string_view alphaField)
{
    std::string rule = "does not support separate alpha blend. BlendState.";
    rule += colorField;
    rule += " and ";
    rule += alphaField;
    rule += " must be set to the same value.";
    throw System::NotSupportedException(ProfileDiagnostic(profile, rule));
}

}  // namespace VRA::Internal::Graphics
