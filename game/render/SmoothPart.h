#pragma once

#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/VertexBuffer.h"

#include <cstdint>
#include <memory>

namespace OmbrixDravlin::Game {

// The subdivided copy of one model part; without buffers the part is drawn
// as modelled.
struct SmoothPart {
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::VertexBuffer> vertices;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::IndexBuffer> indices; // 32-bit
    std::int32_t vertexCount = 0;
    std::int32_t primitiveCount = 0;

    bool Drawable() const { return vertices != nullptr && indices != nullptr; }
};

} // namespace OmbrixDravlin::Game
