#include "framework/renderers/opengl/VudoZIIndexedDraw.h"

#include "framework/renderers/opengl/BaseVertexAttributeShift.h"
#include "framework/renderers/opengl/RebasedIndices.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/InvalidOperationException.h"

namespace VRA::Internal::Renderers::VudoZI {

void VudoZIIndexedDraw::Draw(
    const VudoZIIndexBufferRenderer& indices, const Call& call, GlProfile profile, bool gpuBaseVertex)
{
    if (call.baseVertex < 0) {
        BindNegativeBaseVertexIndices(indices, call.startIndex, call.indexCount, call.baseVertex);
        Issue(call, call.indexType, nullptr);
        return;
    }
    indices.GlBuffer().bind(metagl::BufferTarget::ELEMENT_ARRAY_BUFFER);
    if (call.baseVertex == 0) {
        Issue(call, call.indexType, call.byteOffset);
        return;
    }
    if (profile == GlProfile::OpenGL33Core) {
        if (call.instanced) {
            metagl::glDrawElementsInstancedBaseVertex(
                call.mode, call.indexCount, call.indexType, call.byteOffset, call.instanceCount, call.baseVertex);
        } else {
            metagl::glDrawElementsBaseVertex(call.mode, call.indexCount, call.indexType, call.byteOffset, call.baseVertex);
        }
        return;
    }
    if (gpuBaseVertex) {
        const BaseVertexAttributeShift shift(call.baseVertex);
        Issue(call, call.indexType, call.byteOffset);
        return;
    }
    BindRebasedIndices32(indices, call.startIndex, call.indexCount, call.baseVertex);
    Issue(call, metagl::DataType::UNSIGNED_INT, nullptr);
}

void VudoZIIndexedDraw::BindNegativeBaseVertexIndices(
    const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex)
{
    if (baseVertex >= 0) {
        throw System::InvalidOperationException("VudoZI negative-base fallback requires a negative baseVertex");
    }
    BindRebased(indices, startIndex, indexCount, baseVertex, indices.IsThirtyTwoBit() ? 4 : 2);
}

void VudoZIIndexedDraw::BindRebasedIndices32(
    const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex)
{
    BindRebased(indices, startIndex, indexCount, baseVertex, 4);
}

void VudoZIIndexedDraw::BindRebased(const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount,
    int baseVertex, unsigned outputBytes)
{
    const IndexRange source{indices.CpuCopy(), indices.GetIndexCount(), indices.IsThirtyTwoBit() ? 4u : 2u};
    RebaseIndices(source, startIndex, indexCount, baseVertex, outputBytes, scratchIndices_);
    scratchBuffer_.create();
    scratchBuffer_.set_data(metagl::BufferTarget::ELEMENT_ARRAY_BUFFER, scratchIndices_.data(),
        scratchIndices_.size(), metagl::BufferUsage::STREAM_DRAW);
}

void VudoZIIndexedDraw::Issue(const Call& call, metagl::DataType indexType, const void* byteOffset)
{
    if (call.instanced) {
        metagl::glDrawElementsInstanced(call.mode, call.indexCount, indexType, byteOffset, call.instanceCount);
    } else {
        metagl::glDrawElements(call.mode, call.indexCount, indexType, byteOffset);
    }
}

void VudoZIIndexedDraw::ForgetWithoutGl() noexcept
{
    scratchBuffer_.reset_handle_no_gl();
}

}  // namespace VRA::Internal::Renderers::VudoZI
