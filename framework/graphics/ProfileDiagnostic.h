#pragma once

#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/SurfaceFormat.h"

#include <string>
#include <string_view>

// The wording of every Reach/HiDef limit message.
namespace VRA::Internal::Graphics {

// "XNA Framework Reach profile " or "XNA Framework HiDef profile " (every
// profile other than Reach) followed by the rule.
std::string ProfileDiagnostic(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile, std::string_view text);

// The XNA name of formats 0 to 19; any other value as a signed decimal number.
std::string ProfileFormatName(Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// Throws NotSupportedException: the profile does not support separate alpha
// blending because the two named BlendState fields differ.
[[noreturn]] void ThrowSeparateAlphaBlendNotSupported(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile,
    std::string_view colorField, std::string_view alphaField);

}  // namespace VRA::Internal::Graphics
