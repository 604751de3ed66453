#include "framework/graphics/ITextureCubeRenderer.h"

namespace VRA::Internal::Renderers {

bool ITextureCubeRenderer::SetCompressedDataEXT(int, int, int, int, int, int, const void*, int)
{
    return false;
}

bool ITextureCubeRenderer::GetCompressedDataEXT(int, int, int, int, int, int, void*, int) const
{
    return false;
}

bool ITextureCubeRenderer::SetDataBytesEXT(int, int, int, int, int, int, const void*, int)
{
    return false;
}

bool ITextureCubeRenderer::GetData(int, int, int, int, int, int, void*, int) const
{
    return false;
}

bool ITextureCubeRenderer::GetDataBytesEXT(int, int, int, int, int, int, void*, int) const
{
    return false;
}

void ITextureCubeRenderer::BindGL(int) const {}

void ITextureCubeRenderer::ShareCpuPixels(int, std::shared_ptr<std::vector<std::uint8_t>>) {}

int ITextureCubeRenderer::GetSizeEXT() const
{
    return 0;
}

int ITextureCubeRenderer::GetSurfaceFormatEXT() const
{
    return 0;
}

}  // namespace VRA::Internal::Renderers
