#include "framework/graphics/ISpriteBatchRenderer.h"

#include "framework/graphics/PixelTruncation.h"


namespace VRA::Internal::Renderers {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Graphics::SpriteEffects;
using VRA::Internal::Graphics::TruncateToPixel;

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

}  // namespace VRA::Internal::Renderers
