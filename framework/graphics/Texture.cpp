#include "framework/graphics/Texture.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/SurfaceFormatRules.h"
#include "framework/graphics/TextureChecks.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

constexpr const char* kNotAFormat = "Texture::GetFormatSizeEXT: format is not a valid SurfaceFormat value";

void ThrowIfNotAFormat(SurfaceFormat format, const char* text)
{
    if (!IsSurfaceFormatValue(format)) {
        throw System::ArgumentOutOfRangeException(text);
    }
}

bool HoldsTexture(const TextureCollection& slots, int count, const Texture* texture)
{
    for (int i = 0; i < count; ++i) {
        if (slots.SlotInternal(i) == texture) {
            return true;
        }
    }
    return false;
}

}  // namespace

Texture::Texture(GraphicsDevice* device) : GraphicsResource(device) {}

// A copy is another object: the slots that hold the source do not hold it.
Texture::Texture(const Texture& other)
    : GraphicsResource(other), format_(other.format_), levelCount_(other.levelCount_)
{
}

Texture& Texture::operator=(const Texture& other)
{
    if (&other != this) {
        GraphicsResource::operator=(other);
        format_ = other.format_;
        levelCount_ = other.levelCount_;
    }
    return *this;
}

Texture::Texture(Texture&& other) noexcept
    : GraphicsResource(std::move(other)),
      format_(other.format_),
      levelCount_(other.levelCount_),
      otherSlotDevices_(std::move(other.otherSlotDevices_))
{
    other.otherSlotDevices_.clear();
    for (const auto& link : otherSlotDevices_) {
        if (auto* device = link.LiveDevice()) {
            device->TransferMovedTexture(&other, this);
        }
    }
}

Texture& Texture::operator=(Texture&& other) noexcept
{
    if (&other == this) {
        return *this;
    }
    GraphicsResource::operator=(std::move(other));
    format_ = other.format_;
    levelCount_ = other.levelCount_;
    for (const auto& link : other.otherSlotDevices_) {
        if (auto* device = link.LiveDevice()) {
            device->TransferMovedTexture(&other, this);
            otherSlotDevices_.push_back(link);
        }
    }
    other.otherSlotDevices_.clear();
    return *this;
}

Texture::~Texture()
{
    leaveOtherDevicesSlots();
}

int Texture::GetFormatSizeEXT(SurfaceFormat format)
{
    ThrowIfNotAFormat(format, kNotAFormat);
    return SurfaceFormatSize(format);
}

int Texture::GetBlockSizeSquaredEXT(SurfaceFormat format)
{
    ThrowIfNotAFormat(format, "Texture::GetBlockSizeSquaredEXT: format is not a valid SurfaceFormat value");
    return IsBlockCompressedFormat(format) ? 16 : 1;
}

int Texture::GetPixelStoreAlignment(SurfaceFormat format)
{
    return std::min(GetFormatSizeEXT(format), 8);
}

int Texture::ValidateGetDataFormat(SurfaceFormat format, int elementSize)
{
    const int size = GetFormatSizeEXT(format);
    if (elementSize == 0 || size % elementSize != 0) {
        throw System::ArgumentException(
            "Texture::ValidateGetDataFormat: the type used for the destination element is an invalid size for this "
            "resource");
    }
    return size / elementSize;
}

bool Texture::IsFormatAllowedByProfileEXT(GraphicsProfile profile, SurfaceFormat format)
{
    return IsFormatAllowedByProfile(profile, format);
}

bool Texture::IsCubeFormatAllowedByProfileEXT(GraphicsProfile profile, SurfaceFormat format)
{
    return IsCubeFormatAllowedByProfile(profile, format);
}

bool Texture::IsVolumeFormatAllowedByProfileEXT(GraphicsProfile profile, SurfaceFormat format)
{
    return IsVolumeFormatAllowedByProfile(profile, format);
}

bool Texture::IsRenderTargetFormatAllowedByProfileEXT(GraphicsProfile profile, SurfaceFormat format)
{
    return IsRenderTargetFormatAllowedByProfile(profile, format);
}

void Texture::ValidateFormat(SurfaceFormat format)
{
    if (format != SurfaceFormat::Color) {
        throw System::InvalidOperationException("Texture: SurfaceFormat " + std::to_string(static_cast<int>(format)) +
                                                " is not implemented by the selected graphics renderer");
    }
}

void Texture::ThrowIfDataTransferResourceInUseEXT(bool writing) const
{
    const GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device == nullptr) {
        return;
    }
    if (device->IsBoundAsRenderTargetInternal(this)) {
        throw System::InvalidOperationException(
            "The render target must be resolved before its data can be transferred.");
    }
    if (!writing) {
        return;
    }
    const bool inVertexSlot = device->getGraphicsProfileProperty() == GraphicsProfile::HiDef &&
                              HoldsTexture(device->getVertexTexturesProperty(), 4, this);
    if (HoldsTexture(device->getTexturesProperty(), TextureCollection::SlotCount, this) || inVertexSlot) {
        throw System::InvalidOperationException("The texture resource is in use.");
    }
}

void Texture::ValidateTransferPrelude(const std::string& name, bool isWrite, int level, const void* data,
                                      int startIndex, int elementCount) const
{
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(*this));
    }
    if (data == nullptr) {
        throw System::ArgumentNullException("data");
    }
    ThrowIfDataTransferResourceInUseEXT(isWrite);
    if (level < 0 || level >= levelCount_) {
        throw System::InvalidOperationException(name + ": level " + std::to_string(level) +
                                                " must be in [0, LevelCount " + std::to_string(levelCount_) + ")");
    }
    ValidateCopyArguments(data, startIndex, elementCount);
}

void Texture::Dispose(bool disposing)
{
    if (!getIsDisposedProperty()) {
        if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
            device->DetachMovedTexture(this);
        }
        leaveOtherDevicesSlots();
    }
    GraphicsResource::Dispose(disposing);
}

void Texture::LeaveDeviceNotSharedWith(const Texture& source) noexcept
{
    GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device != nullptr && device != source.getGraphicsDeviceProperty()) {
        device->DetachMovedTexture(this);
    }
}

void Texture::TakeDeviceRecordsOf(const Texture& source) noexcept
{
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->TransferMovedTexture(&source, this);
    }
}

void Texture::NoteSlotOnOtherDeviceInternal(GraphicsDevice& device) const
{
    const bool known = std::any_of(otherSlotDevices_.begin(), otherSlotDevices_.end(),
                                   [&device](const DeviceLink& link) { return link.Is(&device); });
    if (!known) {
        std::erase_if(otherSlotDevices_, [](const DeviceLink& link) { return !link.IsAlive(); });
        otherSlotDevices_.push_back(DeviceLink::To(&device));
    }
}

void Texture::leaveOtherDevicesSlots() noexcept
{
    for (const auto& link : otherSlotDevices_) {
        if (auto* device = link.LiveDevice()) {
            device->DetachMovedTexture(this);
        }
    }
    otherSlotDevices_.clear();
}

}  // namespace Microsoft::Xna::Framework::Graphics
