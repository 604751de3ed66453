#pragma once

#include <memory>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class Texture2D;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Renderers {
class ITextureRenderer;
}

namespace VRA::Internal::Graphics {

// The texture a sprite batch draws with: the device to bind it on and a cell
// naming the texture, shared with the texture so that it sees moves and
// destruction.
class SpriteTextureBinding {
public:
    using TextureCell = std::shared_ptr<Microsoft::Xna::Framework::Graphics::Texture2D*>;

    SpriteTextureBinding() = default;
    SpriteTextureBinding(Microsoft::Xna::Framework::Graphics::GraphicsDevice* device, TextureCell cell)
        : device_(device), cell_(std::move(cell))
    {
    }

    Microsoft::Xna::Framework::Graphics::GraphicsDevice* getDeviceProperty() const { return device_; }
    const TextureCell& getCellProperty() const { return cell_; }

    // Puts the named texture into texture slot 0 of the device.
    void Apply() const;
    // The bound texture's renderer object while cell, texture and renderer
    // object are all alive; else empty.
    std::shared_ptr<VRA::Internal::Renderers::ITextureRenderer> ResolveRenderer() const;

private:
    Microsoft::Xna::Framework::Graphics::GraphicsDevice* device_ = nullptr;
    TextureCell cell_;
};

}  // namespace VRA::Internal::Graphics
