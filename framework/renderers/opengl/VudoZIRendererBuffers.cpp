#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/EnsureCallingThreadContext.h"

namespace VRA::Internal::Renderers::VudoZI {

std::unique_ptr<IVertexBufferRenderer> VudoZIRenderer::CreateVertexBuffer(int vertexCount)
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZIVertexBufferRenderer>(vertexCount, registry_, layoutSpecifications_);
}

std::unique_ptr<IIndexBufferRenderer> VudoZIRenderer::CreateIndexBuffer16(int indexCount)
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZIIndexBufferRenderer>(indexCount, false, registry_);
}

std::unique_ptr<IIndexBufferRenderer> VudoZIRenderer::CreateIndexBuffer32(int indexCount)
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZIIndexBufferRenderer>(indexCount, true, registry_);
}

void VudoZIRenderer::RestoreDeclarationLayoutEXT(VudoZIVertexBufferRenderer& buffer) const
{
    if (buffer.GetLayoutState() != VudoZIVertexBufferRenderer::LayoutOwn) {
        buffer.ApplyLayout(buffer.Stride());
    }
}

void VudoZIRenderer::DrawIndexedWithBaseVertexFallback(const VudoZIIndexBufferRenderer& indices,
    metagl::PrimitiveType mode, int indexCount, metagl::DataType indexType, const void* byteOffset, int startIndex,
    int baseVertex, bool instanced, int instanceCount)
{
    const VudoZIIndexedDraw::Call call{
        mode, indexCount, indexType, byteOffset, startIndex, baseVertex, instanced, instanceCount};
    indexedDraw_.Draw(indices, call, ActiveGlProfile(), gpuBaseVertex_);
}

void VudoZIRenderer::BindNegativeBaseVertexIndices(
    const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex)
{
    indexedDraw_.BindNegativeBaseVertexIndices(indices, startIndex, indexCount, baseVertex);
}

void VudoZIRenderer::BindRebasedIndices32(
    const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex)
{
    indexedDraw_.BindRebasedIndices32(indices, startIndex, indexCount, baseVertex);
}

}  // namespace VRA::Internal::Renderers::VudoZI
