#include "framework/graphics/DynamicIndexBuffer.h"

namespace Microsoft::Xna::Framework::Graphics {

DynamicIndexBuffer::DynamicIndexBuffer(GraphicsDevice& device, IndexElementSize elementSize, int indexCount,
                                       BufferUsage usage)
    : IndexBuffer(DynamicTag{}, device, elementSize, indexCount, usage)
{
    VRA::Internal::Graphics::PublishResourceCreated(*this);
}

DynamicIndexBuffer::DynamicIndexBuffer(GraphicsDevice& device, const System::Type& indexType, int indexCount,
                                       BufferUsage usage)
    : DynamicIndexBuffer(device, ElementSizeOf(indexType, indexCount), indexCount, usage)
{
}

const std::string& DynamicIndexBuffer::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.DynamicIndexBuffer";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
