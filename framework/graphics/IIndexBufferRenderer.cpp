#include "framework/graphics/IIndexBufferRenderer.h"

namespace VRA::Internal::Renderers {

void IIndexBufferRenderer::SetData16WithOptions(
    const void* data, int indexCount, Microsoft::Xna::Framework::Graphics::SetDataOptions)
{
    SetData16(data, indexCount);
}

void IIndexBufferRenderer::SetData32WithOptions(
    const void* data, int indexCount, Microsoft::Xna::Framework::Graphics::SetDataOptions)
{
    SetData32(data, indexCount);
}

}  // namespace VRA::Internal::Renderers
