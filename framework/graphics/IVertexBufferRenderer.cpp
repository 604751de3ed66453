#include "framework/graphics/IVertexBufferRenderer.h"

namespace VRA::Internal::Renderers {

void IVertexBufferRenderer::SetDataWithOptions(const void* data, int vertexCount, std::size_t vertexStride,
    Microsoft::Xna::Framework::Graphics::SetDataOptions)
{
    SetData(data, vertexCount, vertexStride);
}

}  // namespace VRA::Internal::Renderers
