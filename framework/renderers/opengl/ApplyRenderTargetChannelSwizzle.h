#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/vudozi/Texture.h"

namespace VRA::Internal::Renderers::VudoZI {

// One- and two-channel float and 16-bit targets sample their missing
// channels as 1, as the texture formats do; acts on the bound texture.
void ApplyRenderTargetChannelSwizzle(const vudozi::Texture& texture, metagl::TextureTarget target, int surfaceFormat);

}  // namespace VRA::Internal::Renderers::VudoZI
