#include "framework/graphics/VertexBufferBinding.h"

#include "framework/graphics/VertexBuffer.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"

namespace Microsoft::Xna::Framework::Graphics {

VertexBufferBinding::VertexBufferBinding(VertexBuffer* vertexBuffer, int vertexOffset, int instanceFrequency)
    : vertexBuffer_(vertexBuffer), vertexOffset_(vertexOffset), instanceFrequency_(instanceFrequency)
{
    if (vertexBuffer == nullptr) {
        throw System::ArgumentNullException("vertexBuffer");
    }
    if (vertexOffset < 0 || vertexOffset >= vertexBuffer->getVertexCountProperty()) {
        throw System::ArgumentOutOfRangeException("vertexOffset");
    }
    System::ArgumentOutOfRangeException::ThrowIfNegative(instanceFrequency, "instanceFrequency");
}

}  // namespace Microsoft::Xna::Framework::Graphics
