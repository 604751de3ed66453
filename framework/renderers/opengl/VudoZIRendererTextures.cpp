#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/VudoZITexture3DRenderer.h"
#include "framework/renderers/opengl/VudoZITextureCubeRenderer.h"
#include "framework/renderers/opengl/VudoZITextureRenderer.h"

namespace VRA::Internal::Renderers::VudoZI {

std::unique_ptr<ITextureRenderer> VudoZIRenderer::CreateTexture(const VRA::Internal::Graphics::ImageData& image)
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZITextureRenderer>(image, registry_, bindingState_);
}

std::unique_ptr<ITextureCubeRenderer> VudoZIRenderer::CreateTextureCube(int size, bool mipMap, int format)
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZITextureCubeRenderer>(size, mipMap, format, registry_, bindingState_);
}

std::unique_ptr<ITexture3DRenderer> VudoZIRenderer::CreateTexture3D(
    int width, int height, int depth, bool mipMap, int format)
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZITexture3DRenderer>(width, height, depth, mipMap, format, registry_, bindingState_);
}

}  // namespace VRA::Internal::Renderers::VudoZI
