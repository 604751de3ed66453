#pragma once

#include "framework/graphics/CubeMapFace.h"
#include "framework/graphics/Texture.h"
#include "framework/math/Color.h"
#include "framework/math/Rectangle.h"
#include "framework/platform/ContentOwnedResource.h"
#include "framework/platform/ContentOwnershipLink.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace System::IO {
class Stream;
}

namespace VRA::Internal::Renderers {
class ITextureCubeRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

// A cube texture handle: six square faces of one edge and format. Copies share
// the renderer texture and, for Color cubes, the CPU copies of level 0.
class TextureCube : public Texture, public VRA::Internal::ContentOwnedResource {
public:
    using CubeRenderer = VRA::Internal::Renderers::ITextureCubeRenderer;
    using PixelBuffer = std::vector<std::uint8_t>;

    TextureCube(GraphicsDevice& device, int size, bool mipMap, SurfaceFormat format);
    TextureCube(const TextureCube& other);
    TextureCube(TextureCube&& other) noexcept;
    TextureCube& operator=(const TextureCube& other);
    TextureCube& operator=(TextureCube&& other) noexcept;
    ~TextureCube() override;

    // A cube map of DXT or 24-bit RGB faces, as Color.
    static TextureCube DDSFromStreamEXT(GraphicsDevice& device, System::IO::Stream& stream);

    int getSizeProperty() const { return size_; }
    const std::string& GetTypeName() const override;
    TextureCube* AsTextureCubeEXT() override { return this; }
    void Dispose(bool disposing) override;
    using Texture::Dispose;

    // Loaded copies form one group that the content manager disposes as a whole.
    std::shared_ptr<System::IDisposable> GetContentDisposalRecord() const override;
    void DetachContentOwnership() const;

    void SetData(CubeMapFace face, int level, const Rectangle* rect, const Color* data, int startIndex,
                 int elementCount);
    void SetData(CubeMapFace face, const Color* data, int startIndex, int elementCount);
    void SetData(CubeMapFace face, const Color* data, int elementCount);
    void GetData(CubeMapFace face, int level, const Rectangle* rect, Color* data, int startIndex,
                 int elementCount) const;
    void GetData(CubeMapFace face, Color* data, int startIndex, int elementCount) const;
    void GetData(CubeMapFace face, Color* data, int elementCount) const;

    // The format's own texel bytes, or whole 4x4 blocks for block formats.
    void SetData(CubeMapFace face, int level, const Rectangle* rect, const std::uint8_t* data, int startIndex,
                 int elementCount);
    void SetData(CubeMapFace face, const std::uint8_t* data, int elementCount);
    void GetData(CubeMapFace face, int level, const Rectangle* rect, std::uint8_t* data, int startIndex,
                 int elementCount) const;
    void GetData(CubeMapFace face, std::uint8_t* data, int startIndex, int elementCount) const;
    void GetData(CubeMapFace face, std::uint8_t* data, int elementCount) const;

    // A region in the format's layout, rows packed; callers have validated it.
    void SetTypedDataBytesEXT(CubeMapFace face, int level, const Rectangle* rect, const std::uint8_t* bytes);
    void GetTypedDataBytesEXT(CubeMapFace face, int level, const Rectangle* rect, std::uint8_t* bytes) const;

    // Both return elementCount once it matches the region.
    int ValidateTypedTransferEXT(const char* name, bool isWrite, CubeMapFace face, int level, const Rectangle* rect,
                                 const void* data, int startIndex, int elementCount, int elementSize) const;
    int ValidateCompressedTransferEXT(const char* name, bool isWrite, CubeMapFace face, int level,
                                      const Rectangle* rect, const void* data, int startIndex,
                                      int elementCount) const;

    const std::shared_ptr<CubeRenderer>& GetCubeRendererInternal() const { return textureRenderer_; }
    const std::shared_ptr<PixelBuffer>& GetFaceCpuPixelsInternal(CubeMapFace face) const
    {
        return faceCpuPixels_[static_cast<std::size_t>(face)];
    }

protected:
    // For a render-target cube that made its renderer texture; the caller
    // checks the size and announces the texture.
    TextureCube(GraphicsDevice& device, int size, SurfaceFormat format, std::shared_ptr<CubeRenderer> renderer,
                int levelCount);

private:
    struct Region {
        int x;
        int y;
        int width;
        int height;
    };
    Region regionOf(int level, const Rectangle* rect) const;
    void updateFaceCopy(CubeMapFace face, const Region& region, const std::uint8_t* rgba);
    void clearContentLost();
    void takeOver(TextureCube& other) noexcept;

    int size_ = 0;
    std::shared_ptr<CubeRenderer> textureRenderer_;
    std::array<std::shared_ptr<PixelBuffer>, 6> faceCpuPixels_;
    mutable VRA::Internal::ContentOwnershipLink contentLink_{this};
};

}  // namespace Microsoft::Xna::Framework::Graphics
