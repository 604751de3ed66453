#pragma once

#include "framework/graphics/SetDataOptions.h"

#include <cstddef>

namespace Microsoft::Xna::Framework::Graphics {
class VertexDeclaration;
}

namespace VRA::Internal::Renderers {

class IVertexBufferRenderer {
public:
    virtual ~IVertexBufferRenderer() = default;

    // Replaces the contents with vertexCount × vertexStride bytes.
    virtual void SetData(const void* data, int vertexCount, std::size_t vertexStride) = 0;
    virtual void SetDataWithOptions(const void* data, int vertexCount, std::size_t vertexStride,
        Microsoft::Xna::Framework::Graphics::SetDataOptions options);
    virtual void SetVertexDeclaration(const Microsoft::Xna::Framework::Graphics::VertexDeclaration& declaration) = 0;
    virtual int GetVertexCount() const = 0;
};

}  // namespace VRA::Internal::Renderers
