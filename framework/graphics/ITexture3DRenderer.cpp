#include "framework/graphics/ITexture3DRenderer.h"

namespace VRA::Internal::Renderers {

bool ITexture3DRenderer::SetDataBytesEXT(int, int, int, int, int, int, int, const void*, int)
{
    return false;
}

bool ITexture3DRenderer::GetData(int, int, int, int, int, int, int, void*, int) const
{
    return false;
}

bool ITexture3DRenderer::GetDataBytesEXT(int, int, int, int, int, int, int, void*, int) const
{
    return false;
}

void ITexture3DRenderer::BindGL(int) const {}

void ITexture3DRenderer::GetDimensionsEXT(int& width, int& height, int& depth) const
{
    width = 0;
    height = 0;
    depth = 0;
}

int ITexture3DRenderer::GetSurfaceFormatEXT() const
{
    return 0;
}

}  // namespace VRA::Internal::Renderers
