#include "framework/renderers/opengl/AppendSpriteQuad.h"

#include <cmath>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Graphics::SpriteEffects;

struct EdgeCoordinates {
    float first = 0.0f;
    float second = 0.0f;
};

// A one-line source on a clamped axis outside [0, 1] reads the edge texel, as
// the clamp would have for any other source.
void SnapOneLineSourceToEdge(EdgeCoordinates& edges, bool clamp)
{
    if (!clamp || edges.first != edges.second) {
        return;
    }
    if (edges.first < 0.0f) {
        edges = {0.0f, 0.0f};
    } else if (edges.first > 1.0f) {
        edges = {1.0f, 1.0f};
    }
}

bool Has(SpriteEffects effects, SpriteEffects flag)
{
    return (static_cast<std::int32_t>(effects) & static_cast<std::int32_t>(flag)) != 0;
}

// A zero-sized source has no scale: the quad collapses and draws nothing.
float ScaleOf(float size, std::int32_t sourceSize)
{
    return sourceSize == 0 ? 0.0f : size / static_cast<float>(sourceSize);
}

}  // namespace

void AppendSpriteQuad(PendingSprites& pending, const SpriteQuadInput& sprite)
{
    const auto textureWidth = static_cast<float>(sprite.textureWidth);
    const auto textureHeight = static_cast<float>(sprite.textureHeight);
    EdgeCoordinates u;
    u.first = static_cast<float>(sprite.source.X) / textureWidth;
    u.second = u.first + static_cast<float>(sprite.source.Width) / textureWidth;
    EdgeCoordinates v;
    v.first = static_cast<float>(sprite.source.Y) / textureHeight;
    v.second = v.first + static_cast<float>(sprite.source.Height) / textureHeight;
    SnapOneLineSourceToEdge(u, sprite.clampU);
    SnapOneLineSourceToEdge(v, sprite.clampV);

    const bool mirrorX = Has(sprite.effects, SpriteEffects::FlipHorizontally);
    const bool mirrorY = Has(sprite.effects, SpriteEffects::FlipVertically);
    const float leftU = mirrorX ? u.second : u.first;
    const float rightU = mirrorX ? u.first : u.second;
    float topV = mirrorY ? v.second : v.first;
    float bottomV = mirrorY ? v.first : v.second;
    if (sprite.flipRows) {
        topV = 1.0f - topV;
        bottomV = 1.0f - bottomV;
    }

    const float sx = ScaleOf(sprite.width, sprite.source.Width);
    const float sy = ScaleOf(sprite.height, sprite.source.Height);
    const float left = -sprite.origin.X * sx;
    const float right = (static_cast<float>(sprite.source.Width) - sprite.origin.X) * sx;
    const float top = -sprite.origin.Y * sy;
    const float bottom = (static_cast<float>(sprite.source.Height) - sprite.origin.Y) * sy;
    const float s = std::sin(sprite.rotation);
    const float c = std::cos(sprite.rotation);

    const float r = static_cast<float>(sprite.color.getRProperty()) / 255.0f;
    const float g = static_cast<float>(sprite.color.getGProperty()) / 255.0f;
    const float b = static_cast<float>(sprite.color.getBProperty()) / 255.0f;
    const float a = static_cast<float>(sprite.color.getAProperty()) / 255.0f;
    const auto corner = [&](float across, float down, float cornerU, float cornerV) {
        return SpriteVertex{sprite.x + across * c - down * s, sprite.y + across * s + down * c, sprite.depth, cornerU,
            cornerV, r, g, b, a};
    };

    const auto first = static_cast<std::uint16_t>(pending.vertices.size());
    pending.vertices.push_back(corner(left, top, leftU, topV));
    pending.vertices.push_back(corner(right, top, rightU, topV));
    pending.vertices.push_back(corner(right, bottom, rightU, bottomV));
    pending.vertices.push_back(corner(left, bottom, leftU, bottomV));
    for (const int offset : {0, 1, 2, 2, 3, 0}) {
        pending.indices.push_back(static_cast<std::uint16_t>(first + offset));
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
