#include "framework/graphics/DynamicVertexBuffer.h"

#include "framework/graphics/VertexTypeRegistryEXT.h"

namespace Microsoft::Xna::Framework::Graphics {

DynamicVertexBuffer::DynamicVertexBuffer(GraphicsDevice& device, const VertexDeclaration& declaration,
                                         int vertexCount, BufferUsage usage)
    : VertexBuffer(DynamicTag{}, device, declaration, vertexCount, usage)
{
    VRA::Internal::Graphics::PublishResourceCreated(*this);
}

DynamicVertexBuffer::DynamicVertexBuffer(GraphicsDevice& device, const System::Type& vertexType, int vertexCount,
                                         BufferUsage usage)
    : DynamicVertexBuffer(device, VRA::Graphics::VertexTypeRegistryEXT::Resolve(vertexType), vertexCount, usage)
{
}

const std::string& DynamicVertexBuffer::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.DynamicVertexBuffer";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
