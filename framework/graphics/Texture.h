#pragma once

#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/SurfaceFormat.h"

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class Texture3D;
class TextureCube;

// Abstract base of every texture: its format and level count, the format
// rules, the guard that refuses transfers while the texture is in use on the
// device, and leaving the device's texture slots on disposal.
class Texture : public GraphicsResource {
public:
    // Format functions; every one refuses a value outside 0 to 26.
    static int GetFormatSizeEXT(SurfaceFormat format);
    // 16 for block-compressed formats, 1 for the others.
    static int GetBlockSizeSquaredEXT(SurfaceFormat format);
    // The row alignment when pixels go to the GPU: the format size capped at 8.
    static int GetPixelStoreAlignment(SurfaceFormat format);
    // Caller elements of elementSize bytes per texel; throws when they do not divide it.
    static int ValidateGetDataFormat(SurfaceFormat format, int elementSize);
    static bool IsFormatAllowedByProfileEXT(GraphicsProfile profile, SurfaceFormat format);
    static bool IsCubeFormatAllowedByProfileEXT(GraphicsProfile profile, SurfaceFormat format);
    static bool IsVolumeFormatAllowedByProfileEXT(GraphicsProfile profile, SurfaceFormat format);
    static bool IsRenderTargetFormatAllowedByProfileEXT(GraphicsProfile profile, SurfaceFormat format);
    // The gate for renderers that do not classify formats: only Color passes.
    static void ValidateFormat(SurfaceFormat format);

    SurfaceFormat getFormatProperty() const { return format_; }
    int getLevelCountProperty() const { return levelCount_; }

    // Reads may not touch a bound render target; writes may not touch a
    // texture in a sampler slot either.
    void ThrowIfDataTransferResourceInUseEXT(bool writing) const;

    void Dispose(bool disposing) override;
    using GraphicsResource::Dispose;

    virtual TextureCube* AsTextureCubeEXT() { return nullptr; }
    virtual Texture3D* AsTexture3DEXT() { return nullptr; }

    // A texture without a device may sit in another device's slots; the
    // collection records that device so the slots never outlive the texture.
    void NoteSlotOnOtherDeviceInternal(GraphicsDevice& device) const;

protected:
    explicit Texture(GraphicsDevice* device);
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    ~Texture() override;

    // Move steps of the texture classes: before taking another texture's
    // place, this one leaves a device the source does not share; afterwards
    // the device's slots and records follow the source to this address.
    void LeaveDeviceNotSharedWith(const Texture& source) noexcept;
    void TakeDeviceRecordsOf(const Texture& source) noexcept;

    // The checks every transfer makes first, in this order: disposed, null
    // data, in use, level range, then the caller's index and count.
    void ValidateTransferPrelude(const std::string& name, bool isWrite, int level, const void* data, int startIndex,
                                 int elementCount) const;

    void setFormatInternal(SurfaceFormat format) { format_ = format; }
    void setLevelCountInternal(int levelCount) { levelCount_ = levelCount; }

private:
    void leaveOtherDevicesSlots() noexcept;

    SurfaceFormat format_ = SurfaceFormat::Color;
    int levelCount_ = 1;
    mutable std::vector<DeviceLink> otherSlotDevices_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
