#pragma once

namespace Microsoft::Xna::Framework::Graphics {

class VertexBuffer;

// A vertex buffer bound to one vertex stream: the first vertex it supplies and
// how many instances share each vertex (0: per-vertex data).
class VertexBufferBinding {
public:
    VertexBufferBinding() = default;
    // Throws for a null buffer, an offset outside it or a negative frequency.
    VertexBufferBinding(VertexBuffer* vertexBuffer, int vertexOffset = 0, int instanceFrequency = 0);

    VertexBuffer* getVertexBufferProperty() const { return vertexBuffer_; }
    int getVertexOffsetProperty() const { return vertexOffset_; }
    int getInstanceFrequencyProperty() const { return instanceFrequency_; }

    // For the device only: re-points a binding at a moved buffer.
    void RetargetInternal(VertexBuffer* vertexBuffer) { vertexBuffer_ = vertexBuffer; }

private:
    VertexBuffer* vertexBuffer_ = nullptr;
    int vertexOffset_ = 0;
    int instanceFrequency_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
