#pragma once

#include <cstdint>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// One corner of a queued sprite; the vertex stage reads it as three
// attributes at offsets 0, 12 and 20.
struct SpriteVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};
static_assert(sizeof(SpriteVertex) == 36);

// Sprites waiting for one draw: four corners and six indices each.
struct PendingSprites {
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint16_t> indices;

    [[nodiscard]] bool Empty() const noexcept { return vertices.empty(); }
    // Keeps the capacity for the next batch.
    void Clear() noexcept
    {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace VRA::Internal::Renderers::VudoZI
