#include "framework/graphics/SpriteTextureBinding.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/Texture2D.h"

#include <utility>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::GraphicsDevice;

SpriteTextureBinding::SpriteTextureBinding(GraphicsDevice* device, TextureCell cell)
    : device_(device), cell_(std::move(cell))
{
    if (device != nullptr) {
        deviceLifetime_ = device->getLifetimeTokenInternal();
    }
}

GraphicsDevice* SpriteTextureBinding::getDeviceProperty() const
{
    return device_ != nullptr && !deviceLifetime_.expired() ? device_ : nullptr;
}

void SpriteTextureBinding::Apply() const
{
    GraphicsDevice* device = getDeviceProperty();
    if (device != nullptr && cell_) {
        device->getTexturesProperty()(0, *cell_);
    }
}

std::shared_ptr<VRA::Internal::Renderers::ITextureRenderer> SpriteTextureBinding::ResolveRenderer() const
{
    if (!cell_ || *cell_ == nullptr) {
        return nullptr;
    }
    return (*cell_)->GetTextureRendererInternal();
}

}  // namespace VRA::Internal::Graphics
