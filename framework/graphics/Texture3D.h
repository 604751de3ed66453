#pragma once

#include "framework/graphics/Texture.h"
#include "framework/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VRA::Internal::Renderers {
class ITexture3DRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

// A volume texture on a HiDef device. Move-only; the texels live only in the
// renderer texture. Boxes are left, top, right, bottom, front, back, packed x
// fastest, then y, then z.
class Texture3D : public Texture {
public:
    using VolumeRenderer = VRA::Internal::Renderers::ITexture3DRenderer;

    Texture3D(GraphicsDevice& device, int width, int height, int depth, bool mipMap, SurfaceFormat format);
    Texture3D(const Texture3D&) = delete;
    Texture3D& operator=(const Texture3D&) = delete;
    Texture3D(Texture3D&& other) noexcept;
    Texture3D& operator=(Texture3D&& other) noexcept;
    ~Texture3D() override;

    int getWidthProperty() const { return width_; }
    int getHeightProperty() const { return height_; }
    int getDepthProperty() const { return depth_; }
    const std::string& GetTypeName() const override;
    Texture3D* AsTexture3DEXT() override { return this; }
    void Dispose(bool disposing) override;
    using Texture::Dispose;

    void SetData(int level, int left, int top, int right, int bottom, int front, int back, const Color* data,
                 int startIndex, int elementCount);
    void SetData(const Color* data, int startIndex, int elementCount);
    void SetData(const Color* data, int elementCount);
    void GetData(int level, int left, int top, int right, int bottom, int front, int back, Color* data,
                 int startIndex, int elementCount) const;
    void GetData(Color* data, int startIndex, int elementCount) const;
    void GetData(Color* data, int elementCount) const;

    // Format bytes of a box; callers have validated it.
    void SetTypedDataBytesEXT(int level, int left, int top, int right, int bottom, int front, int back,
                              const std::uint8_t* bytes);
    void GetTypedDataBytesEXT(int level, int left, int top, int right, int bottom, int front, int back,
                              std::uint8_t* bytes) const;
    // Color-layout bytes for loaders: only the null, disposal and renderer checks.
    void SetDataPointerEXT(int level, int left, int top, int right, int bottom, int front, int back, const void* data,
                           int byteCount);
    // Returns elementCount once it matches the box.
    int ValidateTypedTransferEXT(const char* name, bool isWrite, int level, int left, int top, int right, int bottom,
                                 int front, int back, const void* data, int startIndex, int elementCount,
                                 int elementSize) const;

    const std::shared_ptr<VolumeRenderer>& GetVolumeRendererInternal() const { return textureRenderer_; }

private:
    void takeOver(Texture3D& other) noexcept;

    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    std::shared_ptr<VolumeRenderer> textureRenderer_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
