#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/VudoZITextureRenderer.h"

namespace VRA::Internal::Renderers::VudoZI {

std::unique_ptr<ITextureRenderer> VudoZIRenderer::CreateTexture(const VRA::Internal::Graphics::ImageData& image)
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZITextureRenderer>(image, registry_, bindingState_);
}

}  // namespace VRA::Internal::Renderers::VudoZI
