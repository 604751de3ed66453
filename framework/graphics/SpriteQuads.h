#pragma once

#include "framework/graphics/SpriteInfo.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// One corner of a sprite quad, laid out as VertexPositionColorTexture.
struct SpriteQuadVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Red in the lowest byte.
    std::uint32_t packedColor = 0;
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(SpriteQuadVertex) == 24, "the vertex buffer stride is 24 bytes");

// A run of sprites as an indexed triangle list: four corners each, in the
// order top-left, top-right, bottom-left, bottom-right, and six 16-bit indices.
struct SpriteQuads {
    std::vector<SpriteQuadVertex> vertices;
    std::vector<std::uint16_t> indices;

    // `textureWidth` and `textureHeight` turn source texels into texture coordinates.
    static SpriteQuads Build(std::span<const SpriteInfo> sprites, float textureWidth, float textureHeight);
};

}  // namespace Microsoft::Xna::Framework::Graphics
