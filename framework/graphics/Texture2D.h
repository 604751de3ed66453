#pragma once

#include "framework/graphics/Texture.h"
#include "framework/math/Rectangle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {
class ITextureRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

// A 2D texture handle. Copies share the renderer texture and the CPU copies of
// the pixels; what belongs to each handle is its sprite identity, its disposed
// flag and its registration with the device.
class Texture2D : public Texture {
public:
    using TextureRenderer = VRA::Internal::Renderers::ITextureRenderer;
    using PixelBuffer = std::vector<std::uint8_t>;
    // Sprite batches name a handle through this cell; it reads null once the
    // handle is reassigned or destroyed, and follows the handle when moved.
    using SpriteIdentity = std::shared_ptr<Texture2D*>;

    // An empty handle: no device, no renderer texture, size 0 x 0.
    Texture2D();
    // A Color texture with one level, all texels zero.
    Texture2D(GraphicsDevice& device, int width, int height);
    Texture2D(GraphicsDevice& device, int width, int height, bool mipMap, SurfaceFormat format);
    Texture2D(const Texture2D& other);
    Texture2D(Texture2D&& other) noexcept;
    Texture2D& operator=(const Texture2D& other);
    Texture2D& operator=(Texture2D&& other) noexcept;
    ~Texture2D() override;

    const std::string& GetTypeName() const override;
    void Dispose(bool disposing) override;
    using Texture::Dispose;

    int getWidthProperty() const { return width_; }
    int getHeightProperty() const { return height_; }
    Rectangle getBoundsProperty() const { return Rectangle(0, 0, width_, height_); }
    // Bytes of one texel; refuses block-compressed formats.
    int getBytesPerTexel() const;

    // Replaces level 0 of a Color texture with raw RGBA bytes.
    void SetDataRGBA(const std::uint8_t* rgba, int pixelCount);
    // Writes pixelCount x 4 bytes into the shared CPU copy of level 0, in place.
    void storeCpuPixels(const std::uint8_t* rgba, int pixelCount);
    // Drops this handle's CPU copy of level 0 when the device keeps none.
    void MaybeFreeCpuPixels();
    void InvalidateSpriteIdentity();
    // Made on first use.
    const SpriteIdentity& GetSpriteIdentityInternal();

    const std::shared_ptr<TextureRenderer>& GetTextureRendererInternal() const { return textureRenderer_; }
    const std::shared_ptr<PixelBuffer>& GetCpuPixelsInternal() const { return cpuPixels_; }
    const std::shared_ptr<std::vector<PixelBuffer>>& GetMipPixelsInternal() const { return mipPixels_; }
    // The renderer texture is the only storage of the pixels (render targets).
    bool IsRendererOwnedInternal() const { return rendererOwned_; }

protected:
    // Wraps a renderer texture the caller made and validated; the caller
    // announces the texture.
    Texture2D(GraphicsDevice& device, int width, int height, SurfaceFormat format, int levelCount,
              std::shared_ptr<TextureRenderer> renderer);

private:
    void createRendererTexture(GraphicsDevice& device, PixelBuffer pixels, bool keepCpuCopy);
    void takeOver(Texture2D& other) noexcept;

    std::shared_ptr<TextureRenderer> textureRenderer_;
    SpriteIdentity spriteIdentity_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<PixelBuffer> cpuPixels_;
    std::shared_ptr<std::vector<PixelBuffer>> mipPixels_;
    bool rendererOwned_ = false;
};

}  // namespace Microsoft::Xna::Framework::Graphics
