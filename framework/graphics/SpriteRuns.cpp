#include "framework/graphics/SpriteRuns.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace {

bool SharesSpriteTexture(const SpriteInfo& first, const SpriteInfo& other)
{
    return first.textureRenderer == other.textureRenderer &&
           first.textureBinding.getDeviceProperty() == other.textureBinding.getDeviceProperty() &&
           first.textureBinding.getCellProperty() == other.textureBinding.getCellProperty();
}

}  // namespace

std::size_t SpriteRunLength(std::span<const SpriteInfo> sprites)
{
    if (sprites.empty()) {
        return 0;
    }
    std::size_t length = 1;
    while (length < sprites.size() && length < MaxSpritesPerRun && SharesSpriteTexture(sprites[0], sprites[length])) {
        ++length;
    }
    return length;
}

}  // namespace Microsoft::Xna::Framework::Graphics
