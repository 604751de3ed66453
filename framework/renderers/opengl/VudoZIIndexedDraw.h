#pragma once

#include "framework/renderers/opengl/GlProfile.h"
#include "framework/renderers/opengl/VudoZIIndexBufferRenderer.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/vudozi/Buffer.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// One indexed draw with a base vertex, on any GL: desktop GL takes the base
// vertex itself; elsewhere a positive one moves the attribute pointers or, when
// asked to, the indices; a negative one is always applied to a CPU copy of the
// indices. The scratch index buffer is created on first use and reused.
class VudoZIIndexedDraw {
public:
    struct Call {
        metagl::PrimitiveType mode = metagl::PrimitiveType::TRIANGLES;
        int indexCount = 0;
        metagl::DataType indexType = metagl::DataType::UNSIGNED_SHORT;
        // startIndex × index size.
        const void* byteOffset = nullptr;
        int startIndex = 0;
        int baseVertex = 0;
        bool instanced = false;
        int instanceCount = 1;
    };

    // The caller has bound the program and the vertex array.
    void Draw(const VudoZIIndexBufferRenderer& indices, const Call& call, GlProfile profile, bool gpuBaseVertex);
    // Rebased copies bound as the element buffer: at the source width, or 32-bit.
    void BindNegativeBaseVertexIndices(
        const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex);
    void BindRebasedIndices32(const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex);

    // The context is gone: the scratch buffer's name with it.
    void ForgetWithoutGl() noexcept;
    [[nodiscard]] const vudozi::Buffer& ScratchBuffer() const noexcept { return scratchBuffer_; }

private:
    void BindRebased(const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex,
        unsigned outputBytes);
    static void Issue(const Call& call, metagl::DataType indexType, const void* byteOffset);

    std::vector<std::uint8_t> scratchIndices_;
    vudozi::Buffer scratchBuffer_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
