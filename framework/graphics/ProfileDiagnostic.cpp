#include "framework/graphics/ProfileDiagnostic.h"

#include "framework/graphics/DisplayMode.h"
#include "runtime/NotSupportedException.h"

#include <cstdint>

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
    // Profile messages name only the XNA formats; the framework's own
    // additions print as numbers.
    const auto value = static_cast<std::int32_t>(format);
    if (value > static_cast<std::int32_t>(SurfaceFormat::HdrBlendable)) {
        return std::to_string(value);
    }
    return Microsoft::Xna::Framework::Graphics::SurfaceFormatName(format);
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
