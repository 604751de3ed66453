#include "framework/renderers/opengl/ApplyRenderTargetChannelSwizzle.h"

#include "framework/renderers/opengl/ActiveGlProfile.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kSwizzleGlOne = 1;

}  // namespace

void ApplyRenderTargetChannelSwizzle(const vudozi::Texture& texture, metagl::TextureTarget target, int surfaceFormat)
{
    const bool oneChannel = surfaceFormat == 13 || surfaceFormat == 16;
    const bool twoChannel = surfaceFormat == 10 || surfaceFormat == 14 || surfaceFormat == 17;
    const GlProfile profile = ActiveGlProfile();
    if ((!oneChannel && !twoChannel) || profile == GlProfile::WebGL2) {
        return;
    }
    if (oneChannel) {
        texture.set_parameter(target, metagl::TextureParameterSetter::TEXTURE_SWIZZLE_G, kSwizzleGlOne);
    }
    texture.set_parameter(target, metagl::TextureParameterSetter::TEXTURE_SWIZZLE_B, kSwizzleGlOne);
    texture.set_parameter(target, metagl::TextureParameterSetter::TEXTURE_SWIZZLE_A, kSwizzleGlOne);
}

}  // namespace VRA::Internal::Renderers::VudoZI
