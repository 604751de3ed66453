#include "framework/graphics/ITextureRenderer.h"

namespace VRA::Internal::Renderers {

void ITextureRenderer::UpdatePixels(const std::uint8_t*, int) {}

void ITextureRenderer::UpdatePixelsLevel(int, const std::uint8_t*, int, int, std::size_t) {}

bool ITextureRenderer::HasDefinedMipLevel(int) const
{
    return false;
}

int ITextureRenderer::GetSurfaceFormatEXT() const
{
    return 0;
}

void ITextureRenderer::BindGL(int) const {}

void ITextureRenderer::ShareCpuPixels(std::shared_ptr<std::vector<std::uint8_t>>) {}

bool ITextureRenderer::GetData(int, int, int, int, int, void*, int) const
{
    return false;
}

}  // namespace VRA::Internal::Renderers
