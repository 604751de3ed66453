#pragma once

#include "framework/graphics/SpriteEffects.h"
#include "framework/graphics/SpriteTextureBinding.h"
#include "framework/math/Color.h"
#include "framework/math/Rectangle.h"
#include "framework/math/Vector2.h"

#include <memory>

namespace VRA::Internal::Renderers {
class ITextureRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

// One sprite waiting in a sprite batch.
struct SpriteInfo {
    // Null when queued while the device was disposed.
    std::shared_ptr<VRA::Internal::Renderers::ITextureRenderer> textureRenderer;
    VRA::Internal::Graphics::SpriteTextureBinding textureBinding;
    float destinationX = 0.0f;
    float destinationY = 0.0f;
    float destinationWidth = 0.0f;
    float destinationHeight = 0.0f;
    Rectangle sourceRectangle;
    Color color;
    float rotation = 0.0f;
    Vector2 origin;
    // Stored unmasked.
    SpriteEffects effects = SpriteEffects::None;
    float layerDepth = 0.0f;
};

}  // namespace Microsoft::Xna::Framework::Graphics
