#include "framework/renderers/opengl/AnisotropyLimits.h"

#include "framework/renderers/opengl/XnaTextureFilter.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

namespace VRA::Internal::Renderers::VudoZI {

AnisotropyLimits QueryAnisotropyLimits()
{
    AnisotropyLimits limits;
    limits.supported = metagl::HasExtension("GL_EXT_texture_filter_anisotropic");
    if (limits.supported) {
        metagl::GLfloat maximum = 1.0f;
        metagl::glGetFloatv(metagl::GetParameter::MAX_TEXTURE_MAX_ANISOTROPY, &maximum);
        limits.maximum = maximum;
    }
    return limits;
}

float SamplerAnisotropyFor(int filter, int maxAnisotropy, const AnisotropyLimits& limits) noexcept
{
    if (filter != kAnisotropicTextureFilter) {
        return 1.0f;
    }
    float anisotropy = static_cast<float>(static_cast<std::uint32_t>(maxAnisotropy));
    if (limits.maximum > 0.0f && limits.maximum < anisotropy) {
        anisotropy = limits.maximum;
    }
    return anisotropy < 1.0f ? 1.0f : anisotropy;
}

}  // namespace VRA::Internal::Renderers::VudoZI
