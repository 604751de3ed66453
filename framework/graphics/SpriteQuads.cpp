#include "framework/graphics/SpriteQuads.h"

#include <cmath>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

bool HasEffect(SpriteEffects effects, SpriteEffects flag)
{
    return (static_cast<std::uint32_t>(effects) & static_cast<std::uint32_t>(flag)) != 0;
}

// An empty source side would divide by zero; it collapses the quad instead.
float SideScale(float destination, float source)
{
    return source == 0.0f ? 0.0f : destination / source;
}

void AppendQuad(const SpriteInfo& sprite, float textureWidth, float textureHeight, SpriteQuads& quads)
{
    const float sx = static_cast<float>(sprite.sourceRectangle.X);
    const float sy = static_cast<float>(sprite.sourceRectangle.Y);
    const float sw = static_cast<float>(sprite.sourceRectangle.Width);
    const float sh = static_cast<float>(sprite.sourceRectangle.Height);

    float uLeft = sx / textureWidth;
    float uRight = sw / textureWidth + sx / textureWidth;
    float vTop = sy / textureHeight;
    float vBottom = sh / textureHeight + sy / textureHeight;
    if (HasEffect(sprite.effects, SpriteEffects::FlipHorizontally)) {
        std::swap(uLeft, uRight);
    }
    if (HasEffect(sprite.effects, SpriteEffects::FlipVertically)) {
        std::swap(vTop, vBottom);
    }

    const float scaleX = SideScale(sprite.destinationWidth, sw);
    const float scaleY = SideScale(sprite.destinationHeight, sh);
    const float sine = std::sin(sprite.rotation);
    const float cosine = std::cos(sprite.rotation);
    const std::uint32_t color = sprite.color.getPackedValueProperty();

    struct Corner {
        float cx, cy, u, v;
    };
    const Corner corners[4] = {
        {0.0f, 0.0f, uLeft, vTop}, {sw, 0.0f, uRight, vTop}, {0.0f, sh, uLeft, vBottom}, {sw, sh, uRight, vBottom}};
    for (const Corner& corner : corners) {
        const float px = (corner.cx - sprite.origin.X) * scaleX;
        const float py = (corner.cy - sprite.origin.Y) * scaleY;
        quads.vertices.push_back({sprite.destinationX + px * cosine - py * sine,
                                  sprite.destinationY + px * sine + py * cosine, sprite.layerDepth, color, corner.u,
                                  corner.v});
    }
}

}  // namespace

SpriteQuads SpriteQuads::Build(std::span<const SpriteInfo> sprites, float textureWidth, float textureHeight)
{
    SpriteQuads quads;
    quads.vertices.reserve(sprites.size() * 4);
    quads.indices.reserve(sprites.size() * 6);
    std::uint16_t base = 0;
    for (const SpriteInfo& sprite : sprites) {
        AppendQuad(sprite, textureWidth, textureHeight, quads);
        for (const int offset : {0, 1, 2, 1, 3, 2}) {
            quads.indices.push_back(static_cast<std::uint16_t>(base + offset));
        }
        base = static_cast<std::uint16_t>(base + 4);
    }
    return quads;
}

}  // namespace Microsoft::Xna::Framework::Graphics
