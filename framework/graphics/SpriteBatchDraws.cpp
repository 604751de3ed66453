#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ISpriteBatchRenderer.h"
#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/Texture2D.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace {

const Color OpaqueWhite(255, 255, 255, 255);

Rectangle WholeTexture(const Texture2D& texture)
{
    return Rectangle(0, 0, texture.getWidthProperty(), texture.getHeightProperty());
}

}  // namespace

bool SpriteBatch::acceptsDraw() const
{
    if (!beginCalled_) {
        throw System::InvalidOperationException("Begin must be called successfully before a Draw can be called.");
    }
    return spriteRenderer_ || hasDevice() || getIsDisposedProperty();
}

void SpriteBatch::Draw(const Texture2D& texture, float x, float y)
{
    Draw(texture, Vector2(x, y), std::nullopt, OpaqueWhite);
}

void SpriteBatch::Draw(const Texture2D& texture, const Vector2& position, const Color& color)
{
    Draw(texture, position, std::nullopt, color);
}

void SpriteBatch::Draw(const Texture2D& texture, const Vector2& position, const std::optional<Rectangle>& source,
                       const Color& color)
{
    Draw(texture, position, source, color, 0.0f, Vector2(), Vector2(1.0f, 1.0f), SpriteEffects::None, 0.0f);
}

void SpriteBatch::Draw(const Texture2D& texture, const Vector2& position, const std::optional<Rectangle>& source,
                       const Color& color, float rotation, const Vector2& origin, float scale, SpriteEffects effects,
                       float layerDepth)
{
    Draw(texture, position, source, color, rotation, origin, Vector2(scale, scale), effects, layerDepth);
}

void SpriteBatch::Draw(const Texture2D& texture, const Vector2& position, const std::optional<Rectangle>& source,
                       const Color& color, float rotation, const Vector2& origin, const Vector2& scale,
                       SpriteEffects effects, float layerDepth)
{
    if (acceptsDraw()) {
        queueSprite(texture, position, source, color, rotation, origin, scale, effects, layerDepth);
    }
}

void SpriteBatch::Draw(const Texture2D& texture, const Rectangle& destination, const Color& color)
{
    Draw(texture, destination, std::optional<Rectangle>(), color, 0.0f, Vector2(), SpriteEffects::None, 0.0f);
}

void SpriteBatch::Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source,
                       const Color& color)
{
    Draw(texture, destination, std::optional<Rectangle>(source), color, 0.0f, Vector2(), SpriteEffects::None, 0.0f);
}

void SpriteBatch::Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source,
                       const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
                       float layerDepth)
{
    Draw(texture, destination, std::optional<Rectangle>(source), color, rotation, origin, effects, layerDepth);
}

void SpriteBatch::Draw(const Texture2D& texture, const Rectangle& destination, const std::optional<Rectangle>& source,
                       const Color& color)
{
    Draw(texture, destination, source, color, 0.0f, Vector2(), SpriteEffects::None, 0.0f);
}

void SpriteBatch::Draw(const Texture2D& texture, const Rectangle& destination, const std::optional<Rectangle>& source,
                       const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
                       float layerDepth)
{
    if (acceptsDraw()) {
        queueSprite(texture, destination, source, color, rotation, origin, effects, layerDepth);
    }
}

void SpriteBatch::queueSprite(const Texture2D& texture, const Vector2& position,
                              const std::optional<Rectangle>& source, const Color& color, float rotation,
                              const Vector2& origin, const Vector2& scale, SpriteEffects effects, float layerDepth)
{
    const Rectangle used = source.value_or(WholeTexture(texture));
    pushSprite(texture, position.X, position.Y, static_cast<float>(used.Width) * scale.X,
               static_cast<float>(used.Height) * scale.Y, used, color, rotation, origin, effects, layerDepth);
}

void SpriteBatch::queueSprite(const Texture2D& texture, const Rectangle& destination,
                              const std::optional<Rectangle>& source, const Color& color, float rotation,
                              const Vector2& origin, SpriteEffects effects, float layerDepth)
{
    pushSprite(texture, static_cast<float>(destination.X), static_cast<float>(destination.Y),
               static_cast<float>(destination.Width), static_cast<float>(destination.Height),
               source.value_or(WholeTexture(texture)), color, rotation, origin, effects, layerDepth);
}

void SpriteBatch::pushSprite(const Texture2D& texture, float x, float y, float width, float height,
                             const Rectangle& source, const Color& color, float rotation, const Vector2& origin,
                             SpriteEffects effects, float layerDepth)
{
    throwIfDeviceGone();
    GraphicsDevice* device = deviceLink_.LiveDevice();
    const bool immediate = sortMode_ == SpriteSortMode::Immediate;
    SpriteInfo sprite;
    if (device != nullptr && device->getIsDisposedProperty()) {
        if (immediate) {
            throw System::ObjectDisposedException("GraphicsDevice");
        }
    } else {
        if (texture.getIsDisposedProperty() || !texture.GetTextureRendererInternal()) {
            throw System::ObjectDisposedException(texture.getNameProperty());
        }
        const GraphicsDevice* textureDevice = texture.getGraphicsDeviceProperty();
        if (device != nullptr && textureDevice != nullptr && textureDevice != device) {
            throw System::InvalidOperationException(
                "SpriteBatch.Draw: the texture belongs to a different GraphicsDevice than this SpriteBatch. A "
                "resource may only be drawn by the device that created it.");
        }
        sprite.textureRenderer = texture.GetTextureRendererInternal();
    }
    sprite.textureBinding = VRA::Internal::Graphics::SpriteTextureBinding(device, texture.GetSpriteIdentityInternal());
    sprite.destinationX = x;
    sprite.destinationY = y;
    sprite.destinationWidth = width;
    sprite.destinationHeight = height;
    sprite.sourceRectangle = source;
    sprite.color = color;
    sprite.rotation = rotation;
    sprite.origin = origin;
    sprite.effects = effects;
    sprite.layerDepth = layerDepth;
    if (!immediate) {
        spriteQueue_.push_back(std::move(sprite));
        return;
    }
    try {
        drawSprite(sprite);
    } catch (...) {
        if (spriteRenderer_) {
            spriteRenderer_->DiscardPendingSpritesEXT();
        }
        throw;
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
