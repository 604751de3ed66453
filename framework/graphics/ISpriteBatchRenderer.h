#pragma once

#include "framework/graphics/SpriteEffects.h"
#include "framework/graphics/SpriteTextureBinding.h"
#include "framework/math/Color.h"
#include "framework/math/Matrix.h"
#include "framework/math/Rectangle.h"
#include "framework/math/Vector2.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {
class Effect;
}

namespace VRA::Internal::Renderers {

class ITextureRenderer;

class ISpriteBatchRenderer {
public:
    virtual ~ISpriteBatchRenderer() = default;

    // Stores the binding and applies it.
    virtual void SetTextureBindingEXT(const VRA::Internal::Graphics::SpriteTextureBinding& binding);
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual void FlushPendingSpritesEXT();
    virtual void DiscardPendingSpritesEXT();
    virtual void SetTransformMatrix(const Microsoft::Xna::Framework::Matrix& transform);
    virtual void SetViewportSizeEXT(int width, int height);
    virtual void SetCustomEffect(Microsoft::Xna::Framework::Graphics::Effect* effect);
    virtual void SetSamplerFilter(int filter);
    virtual void SetSamplerMaxAnisotropy(int maxAnisotropy);
    virtual void SetSamplerMipState(int maxMipLevel, float bias);
    virtual void SetSamplerAddressMode(int addressU, int addressV);
    // Forwards to the filter, anisotropy, address, mip and third-address setters in that order.
    virtual void SetSamplerState(
        int filter, int addressU, int addressV, int addressW, int maxAnisotropy, int maxMipLevel, float bias);
    virtual void SetSamplerAddressW(int addressW);
    virtual void SetImmediateMode(bool immediate);
    virtual void Draw(const ITextureRenderer& texture, float x, float y) = 0;
    virtual void Draw(const ITextureRenderer& texture, const Microsoft::Xna::Framework::Rectangle& destination,
        const Microsoft::Xna::Framework::Rectangle& source, const Microsoft::Xna::Framework::Color& color) = 0;
    virtual void Draw(const ITextureRenderer& texture, const Microsoft::Xna::Framework::Rectangle& destination,
        const Microsoft::Xna::Framework::Rectangle& source, const Microsoft::Xna::Framework::Color& color,
        float rotation, const Microsoft::Xna::Framework::Vector2& origin,
        Microsoft::Xna::Framework::Graphics::SpriteEffects effects, float layerDepth) = 0;
    // Truncates the destination to whole pixels and draws through the Rectangle form.
    virtual void Draw(const ITextureRenderer& texture, float x, float y, float width, float height,
        const Microsoft::Xna::Framework::Rectangle& source, const Microsoft::Xna::Framework::Color& color,
        float rotation, const Microsoft::Xna::Framework::Vector2& origin,
        Microsoft::Xna::Framework::Graphics::SpriteEffects effects, float layerDepth);

protected:
    const VRA::Internal::Graphics::SpriteTextureBinding& getTextureBindingProperty() const { return textureBinding_; }

private:
    VRA::Internal::Graphics::SpriteTextureBinding textureBinding_;
};

}  // namespace VRA::Internal::Renderers
