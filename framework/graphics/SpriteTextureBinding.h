#pragma once

#include <memory>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class Texture2D;
struct GraphicsDeviceLifetime;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Renderers {
class ITextureRenderer;
}

namespace VRA::Internal::Graphics {

// The texture a sprite batch draws with: the device to bind it on and a cell
// naming the texture, shared with the texture so that it sees moves and
// destruction. The device is known through its lifetime token, so a binding
// that outlives its device does nothing.
class SpriteTextureBinding {
public:
    using TextureCell = std::shared_ptr<Microsoft::Xna::Framework::Graphics::Texture2D*>;

    SpriteTextureBinding() = default;
    SpriteTextureBinding(Microsoft::Xna::Framework::Graphics::GraphicsDevice* device, TextureCell cell);

    // Null once the device is gone.
    Microsoft::Xna::Framework::Graphics::GraphicsDevice* getDeviceProperty() const;
    const TextureCell& getCellProperty() const { return cell_; }

    // Puts the named texture into texture slot 0 of the device.
    void Apply() const;
    // The bound texture's renderer object while cell, texture and renderer
    // object are all alive; else empty.
    std::shared_ptr<VRA::Internal::Renderers::ITextureRenderer> ResolveRenderer() const;

private:
    Microsoft::Xna::Framework::Graphics::GraphicsDevice* device_ = nullptr;
    std::weak_ptr<const Microsoft::Xna::Framework::Graphics::GraphicsDeviceLifetime> deviceLifetime_;
    TextureCell cell_;
};

}  // namespace VRA::Internal::Graphics
