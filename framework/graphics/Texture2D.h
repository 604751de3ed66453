#pragma once

#include "framework/graphics/Texture.h"
#include "framework/graphics/TextureElementBytes.h"
#include "framework/math/Color.h"
#include "framework/math/Rectangle.h"
#include "framework/platform/ContentOwnedResource.h"
#include "framework/platform/ContentOwnershipLink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace System::IO {
class Stream;
}

namespace VRA::Internal::Renderers {
class ITextureRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

// A 2D texture handle. Copies share the renderer texture and the CPU copies of
// the pixels; what belongs to each handle is its sprite identity, its disposed
// flag and its registration with the device.
class Texture2D : public Texture, public VRA::Internal::ContentOwnedResource {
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
    // Decoded from a picture file: CPU copy only, or with a renderer texture.
    explicit Texture2D(const std::string& path);
    Texture2D(const std::string& path, GraphicsDevice& device);
    Texture2D(const Texture2D& other);

    // PNG, JPEG or GIF; transparent texels lose their colour.
    static Texture2D FromStream(GraphicsDevice& device, System::IO::Stream& stream);
    static Texture2D FromStream(GraphicsDevice& device, System::IO::Stream& stream, int width, int height, bool zoom);
    // DXT1, DXT3 or DXT5 DDS; kept as blocks where the renderer takes them.
    static Texture2D DDSFromStreamEXT(GraphicsDevice& device, System::IO::Stream& stream);
    static Texture2D DDSFromStreamEXT(GraphicsDevice& device, System::IO::Stream& stream, int width, int height,
                                      bool zoom);
    void SaveAsPng(System::IO::Stream* stream, int width, int height) const;
    void SaveAsPng(const std::string& path) const;
    void SaveAsJpeg(System::IO::Stream* stream, int width, int height) const;
    void SaveAsJpeg(const std::string& path) const;
    // Level 0 as RGBA8; `context` starts the messages.
    std::vector<std::uint8_t> GetPixelsForSave(const char* context) const;

    // Factories over pixels already in memory; RGBA8 rows packed tight.
    // A chain holds level 0 alone or every level.
    static Texture2D MakeTextureFromMipPixels(GraphicsDevice& device, int width, int height,
                                              std::vector<PixelBuffer>&& levels);
    static Texture2D MakeTextureFromPixels(GraphicsDevice& device, int width, int height, PixelBuffer&& pixels);
    static Texture2D MakeCompressedTextureFromMipBlocks(GraphicsDevice& device, int width, int height,
                                                        SurfaceFormat format, std::vector<PixelBuffer>&& levels);
    // Bound to the device but neither registered nor announced.
    static Texture2D CreateFromPixels(GraphicsDevice& device, int width, int height, const PixelBuffer& pixels);
    static Texture2D ReconstructFromCache(GraphicsDevice& device, int width, int height, SurfaceFormat format,
                                          int levelCount, std::shared_ptr<TextureRenderer> renderer,
                                          std::shared_ptr<PixelBuffer> cpuPixels);
    static Texture2D CreateWithRendererForTests(int width, int height, std::shared_ptr<TextureRenderer> renderer);
    static Texture2D CreateCpuOnlyForTests(int width, int height, SurfaceFormat format,
                                           const std::vector<Color>& colors);
    Texture2D(Texture2D&& other) noexcept;
    Texture2D& operator=(const Texture2D& other);
    Texture2D& operator=(Texture2D&& other) noexcept;
    ~Texture2D() override;

    const std::string& GetTypeName() const override;
    void Dispose(bool disposing) override;
    using Texture::Dispose;

    // Loaded copies form one group that the content manager disposes as a whole.
    std::shared_ptr<System::IDisposable> GetContentDisposalRecord() const override;
    void DetachContentOwnership() const;

    int getWidthProperty() const { return width_; }
    int getHeightProperty() const { return height_; }
    Rectangle getBoundsProperty() const { return Rectangle(0, 0, width_, height_); }
    // Bytes of one texel; refuses block-compressed formats.
    int getBytesPerTexel() const;

    // Byte transfers. A null rectangle means the whole level; counts are in
    // bytes. Formats the renderer moves as raw blocks go through the block
    // paths.
    void GetData(std::uint8_t* data, int elementCount) const;
    void GetData(std::uint8_t* data, int startIndex, int elementCount) const;
    void GetData(int level, const Rectangle* rect, std::uint8_t* data, int startIndex, int elementCount) const;
    void SetData(const std::uint8_t* data, int elementCount);
    void SetData(int level, const Rectangle* rect, const std::uint8_t* data, int startIndex, int elementCount);
    // Typed transfers: each element is E bytes of texel storage, little-endian,
    // with no conversion between formats.
    template <VRA::Internal::Graphics::TextureElement T>
    void GetData(int level, const Rectangle* rect, T* data, int startIndex, int elementCount) const
    {
        using Bytes = VRA::Internal::Graphics::TextureElementBytes<T>;
        const PixelBuffer bytes = readTypedBytes(level, rect, data, startIndex, elementCount, Bytes::Width);
        for (std::size_t i = 0; i * Bytes::Width < bytes.size(); ++i) {
            Bytes::Load(data[static_cast<std::size_t>(startIndex) + i], bytes.data() + i * Bytes::Width);
        }
    }
    template <VRA::Internal::Graphics::TextureElement T>
    void GetData(T* data, int startIndex, int elementCount) const
    {
        GetData(0, nullptr, data, startIndex, elementCount);
    }
    template <VRA::Internal::Graphics::TextureElement T>
    void GetData(T* data, int elementCount) const
    {
        GetData(data, 0, elementCount);
    }
    template <VRA::Internal::Graphics::TextureElement T>
    void SetData(int level, const Rectangle* rect, const T* data, int startIndex, int elementCount)
    {
        using Bytes = VRA::Internal::Graphics::TextureElementBytes<T>;
        const int count = validateTypedWrite(level, rect, data, startIndex, elementCount, Bytes::Width);
        PixelBuffer bytes(static_cast<std::size_t>(count) * Bytes::Width);
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            Bytes::Store(data[static_cast<std::size_t>(startIndex) + i], bytes.data() + i * Bytes::Width);
        }
        SetDataBytes(level, rect, bytes.data(), 0, count, Bytes::Width);
    }
    template <VRA::Internal::Graphics::TextureElement T>
    void SetData(const T* data, int elementCount)
    {
        SetData(0, nullptr, data, 0, elementCount);
    }

    // Color has paths of its own on 4-byte texels: render targets read from
    // the renderer, and a whole-level write may give this handle a renderer
    // texture of its own, which its copies then no longer share.
    void GetData(int level, const Rectangle* rect, Color* data, int startIndex, int elementCount) const;
    void GetData(Color* data, int startIndex, int elementCount) const;
    void GetData(Color* data, int elementCount) const;
    void SetData(int level, const Rectangle* rect, const Color* data, int startIndex, int elementCount);
    void SetData(const Color* data, int elementCount);

    // Elements of any plain type elementWidth bytes wide.
    void GetTrivialDataEXT(int level, const Rectangle* rect, void* data, int startIndex, int elementCount,
                           int elementWidth) const;
    void SetTrivialDataEXT(int level, const Rectangle* rect, const void* data, int startIndex, int elementCount,
                           int elementWidth);

    // The checks every typed transfer makes first.
    void ValidateCopyArgumentsEXT(const std::string& name, bool writing, int level, const void* data, int startIndex,
                                  int elementCount) const;

    // The transfer engine beneath every overload.
    void GetDataBytes(int level, const Rectangle* rect, std::uint8_t* data, int startIndex, int elementCount,
                      int elementWidth) const;
    void SetDataBytes(int level, const Rectangle* rect, const std::uint8_t* data, int startIndex, int elementCount,
                      int elementWidth);
    void GetCompressedDataBytes(int level, const Rectangle* rect, std::uint8_t* data, int startIndex,
                                int elementCount) const;
    void SetCompressedDataBytes(int level, const Rectangle* rect, const std::uint8_t* data, int startIndex,
                                int elementCount);

    // Replaces level 0 of a Color texture with raw RGBA bytes.
    void SetDataRGBA(const std::uint8_t* rgba, int pixelCount);
    // Writes pixelCount x 4 bytes into the shared CPU copy of level 0, in place.
    void storeCpuPixels(const std::uint8_t* rgba, int pixelCount);
    // Drops this handle's CPU copy of level 0 when the device keeps none.
    void MaybeFreeCpuPixels();
    void InvalidateSpriteIdentity();
    // Made on first use.
    const SpriteIdentity& GetSpriteIdentityInternal() const;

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
    struct OnDevice {};
    // Registered on the device (announced later by the caller) or, without one, bare.
    Texture2D(OnDevice, GraphicsDevice* device, int width, int height, SurfaceFormat format, int levelCount);

    // What a partial write says when it cannot keep the untouched texels.
    struct PartialWriteRefusals {
        const char* targetReadBack;
        const char* freedCpuCopy;
        const char* mipReadBack;
    };
    // The typed read's bytes, n x elementWidth, after every check.
    PixelBuffer readTypedBytes(int level, const Rectangle* rect, const void* data, int startIndex, int elementCount,
                               int elementWidth) const;
    // The typed write's checks; returns the element count the region takes.
    int validateTypedWrite(int level, const Rectangle* rect, const void* data, int startIndex, int elementCount,
                           int elementWidth);
    void writeLevelRegion(int level, const Rectangle* rect, const std::uint8_t* packed,
                          const PartialWriteRefusals& refusals);
    void readColorLevelZero(Color* data, int startIndex, int elementCount) const;
    // The level's CPU copy, or null when it has none.
    const PixelBuffer* getMipBufferConst(int level) const;
    // The level's CPU copy, zero-filled when it had none.
    PixelBuffer& getMipBuffer(int level);
    bool rendererMovesBlocks() const;
    void readRendererLevel(int level, PixelBuffer& into, const char* refusal) const;
    void uploadLevel(int level);
    void createRendererTexture(GraphicsDevice& device, PixelBuffer pixels, bool keepCpuCopy);
    void saveToStream(System::IO::Stream* stream, int width, int height, bool jpeg) const;
    void takeOver(Texture2D& other) noexcept;

    std::shared_ptr<TextureRenderer> textureRenderer_;
    mutable SpriteIdentity spriteIdentity_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<PixelBuffer> cpuPixels_;
    std::shared_ptr<std::vector<PixelBuffer>> mipPixels_;
    bool rendererOwned_ = false;
    mutable VRA::Internal::ContentOwnershipLink contentLink_{this};
};

}  // namespace Microsoft::Xna::Framework::Graphics
