#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/VudoZIEffectRenderer.h"

namespace VRA::Internal::Renderers::VudoZI {

std::unique_ptr<IEffectRenderer> VudoZIRenderer::CreateEffectRenderer(
    const std::string& vertexSource, const std::string& fragmentSource)
{
    EnsureCallingThreadContext(*platformContext_);
    auto effect = std::make_unique<VudoZIEffectRenderer>(registry_);
    (void)effect->CompileProgram(vertexSource, fragmentSource);
    return effect;
}

}  // namespace VRA::Internal::Renderers::VudoZI
