#include "framework/graphics/ISpriteBatchRenderer.h"

#include <cmath>
#include <limits>

namespace VRA::Internal::Renderers {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Graphics::SpriteEffects;

void ISpriteBatchRenderer::SetTextureBindingEXT(const VRA::Internal::Graphics::SpriteTextureBinding& binding)
{
    // Copying takes the new cell's reference before the old one is dropped.
    textureBinding_ = binding;
    textureBinding_.Apply();
}

void ISpriteBatchRenderer::FlushPendingSpritesEXT() {}
void ISpriteBatchRenderer::DiscardPendingSpritesEXT() {}
void ISpriteBatchRenderer::SetTransformMatrix(const Microsoft::Xna::Framework::Matrix&) {}
void ISpriteBatchRenderer::SetViewportSizeEXT(int, int) {}
void ISpriteBatchRenderer::SetCustomEffect(Microsoft::Xna::Framework::Graphics::Effect*) {}
void ISpriteBatchRenderer::SetSamplerFilter(int) {}
void ISpriteBatchRenderer::SetSamplerMaxAnisotropy(int) {}
void ISpriteBatchRenderer::SetSamplerMipState(int, float) {}
void ISpriteBatchRenderer::SetSamplerAddressMode(int, int) {}

void ISpriteBatchRenderer::SetSamplerState(
    int filter, int addressU, int addressV, int addressW, int maxAnisotropy, int maxMipLevel, float bias)
{
    SetSamplerFilter(filter);
    SetSamplerMaxAnisotropy(maxAnisotropy);
    SetSamplerAddressMode(addressU, addressV);
    SetSamplerMipState(maxMipLevel, bias);
    SetSamplerAddressW(addressW);
}

void ISpriteBatchRenderer::SetSamplerAddressW(int) {}
void ISpriteBatchRenderer::SetImmediateMode(bool) {}

void ISpriteBatchRenderer::Draw(const ITextureRenderer& texture, float x, float y, float width, float height,
    const Rectangle& source, const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
    float layerDepth)
{
    const Rectangle destination(TruncateToPixel(x), TruncateToPixel(y), TruncateToPixel(width), TruncateToPixel(height));
    Draw(texture, destination, source, color, rotation, origin, effects, layerDepth);
}

std::int32_t ISpriteBatchRenderer::TruncateToPixel(float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double limit = 2147483648.0;
    const double wide = value;
    if (wide >= limit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (wide <= -limit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(wide);
}

}  // namespace VRA::Internal::Renderers
