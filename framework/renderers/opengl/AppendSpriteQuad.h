#pragma once

#include "framework/graphics/SpriteEffects.h"
#include "framework/math/Color.h"
#include "framework/math/Rectangle.h"
#include "framework/math/Vector2.h"
#include "framework/renderers/opengl/SpriteVertex.h"

namespace VRA::Internal::Renderers::VudoZI {

// One sprite as the batcher received it, with what it knows of the texture.
struct SpriteQuadInput {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Microsoft::Xna::Framework::Rectangle source;
    Microsoft::Xna::Framework::Color color;
    float rotation = 0.0f;
    Microsoft::Xna::Framework::Vector2 origin;
    Microsoft::Xna::Framework::Graphics::SpriteEffects effects{};
    float depth = 0.0f;
    int textureWidth = 1;
    int textureHeight = 1;
    // A clamped axis whose source is one line wide snaps it to the nearer edge.
    bool clampU = false;
    bool clampV = false;
    // Render targets hold their rows bottom-up.
    bool flipRows = false;
};

// Appends the sprite's four corners (top-left, top-right, bottom-right,
// bottom-left) and its two triangles.
void AppendSpriteQuad(PendingSprites& pending, const SpriteQuadInput& sprite);

}  // namespace VRA::Internal::Renderers::VudoZI
