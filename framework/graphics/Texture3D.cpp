#include "framework/graphics/Texture3D.h"

#include "framework/graphics/GraphicsCapability.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/ITexture3DRenderer.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/TextureChecks.h"
#include "framework/graphics/TextureElementBytes.h"
#include "framework/graphics/Unsupported3DGraphicsCallBehavior.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

void ValidatePositiveVolumeSize(int width, int height, int depth)
{
    const std::pair<int, const char*> sizes[] = {{width, "width"}, {height, "height"}, {depth, "depth"}};
    for (const auto& [value, name] : sizes) {
        if (value < 1) {
            throw System::ArgumentOutOfRangeException(name, "Resource size must be greater than zero.");
        }
    }
}

void ValidateVolumeSizeForProfileEXT(const GraphicsDevice& device, int width, int height, int depth)
{
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    const int extent = device.RequireRenderer().GetMaxVolumeExtentForProfileEXT(static_cast<int>(profile));
    if (extent == 0) {
        throw System::NotSupportedException(ProfileDiagnostic(profile, "does not support Texture3D."));
    }
    if (std::max({width, height, depth}) > extent) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "supports a maximum Texture3D size of " + std::to_string(extent) + "."));
    }
}

void ValidateVolumeFormat(GraphicsDevice& device, SurfaceFormat format)
{
    auto& renderer = device.RequireRenderer();
    if (!renderer.SupportsCapability(VRA::GraphicsCapability::VolumeTextures) &&
        renderer.GetUnsupported3DGraphicsCallBehavior() != VRA::Unsupported3DGraphicsCallBehavior::WarnAndStub) {
        throw System::NotSupportedException(
            "Texture3D: this renderer does not support real volume (3D) texture storage");
    }
    const int classification = renderer.ClassifyTexture3DFormatEXT(static_cast<int>(format));
    if (classification == 0) {
        Texture::ValidateFormat(format);
    } else if (classification == 2) {
        throw System::NotSupportedException("Texture3D: this SurfaceFormat is not supported by the active renderer.");
    }
}

int VolumeLevelCount(bool mipMap, int width, int height, int depth)
{
    const int largest = std::max({width, height, depth});
    return MipLevelCount(mipMap, largest, largest);
}

}  // namespace

Texture3D::Texture3D(GraphicsDevice& device, int width, int height, int depth, bool mipMap, SurfaceFormat format)
    : Texture(DeferResourceCreated(&device)), width_(width), height_(height), depth_(depth)
{
    const Lease lease = LeaseRendererContext(&device);
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    ValidatePositiveVolumeSize(width, height, depth);
    if (profile == GraphicsProfile::Reach) {
        ValidateVolumeSizeForProfileEXT(device, width, height, depth);
    }
    if (!IsVolumeFormatAllowedByProfileEXT(profile, format)) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "does not support Texture3D format " + ProfileFormatName(format) + "."));
    }
    // Reach has checked the size before the format already.
    if (profile != GraphicsProfile::Reach) {
        ValidateVolumeSizeForProfileEXT(device, width, height, depth);
    }
    ValidateVolumeFormat(device, format);
    setFormatInternal(format);
    setLevelCountInternal(VolumeLevelCount(mipMap, width, height, depth));
    textureRenderer_ =
        device.RequireRenderer().CreateTexture3D(width, height, depth, mipMap, static_cast<int>(format));
    PublishResourceCreated(*this);
}

Texture3D::Texture3D(Texture3D&& other) noexcept : Texture(std::move(other))
{
    takeOver(other);
    TakeDeviceRecordsOf(other);
}

Texture3D& Texture3D::operator=(Texture3D&& other) noexcept
{
    if (&other == this) {
        return *this;
    }
    LeaveDeviceNotSharedWith(other);
    Texture::operator=(std::move(other));
    takeOver(other);
    TakeDeviceRecordsOf(other);
    return *this;
}

void Texture3D::takeOver(Texture3D& other) noexcept
{
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    depth_ = std::exchange(other.depth_, 0);
    textureRenderer_ = std::move(other.textureRenderer_);
}

Texture3D::~Texture3D()
{
    DisposeFromDestructor();
}

const std::string& Texture3D::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.Texture3D";
    return name;
}

void Texture3D::Dispose(bool disposing)
{
    const Lease lease = TryLeaseRendererContext();
    textureRenderer_.reset();
    Texture::Dispose(disposing);
}

int Texture3D::ValidateTypedTransferEXT(const char* name, bool isWrite, int level, int left, int top, int right,
                                        int bottom, int front, int back, const void* data, int startIndex,
                                        int elementCount, int elementSize) const
{
    ValidateTransferPrelude(name, isWrite, level, data, startIndex, elementCount);
    const int texelSize = GetFormatSizeEXT(getFormatProperty());
    if (GetBlockSizeSquaredEXT(getFormatProperty()) != 1 || elementSize <= 0 || texelSize % elementSize != 0) {
        throw System::ArgumentException(std::string(name) +
                                        ": element width does not divide the uncompressed volume format.");
    }
    if (left < 0 || top < 0 || front < 0 || left >= right || top >= bottom || front >= back) {
        throw System::ArgumentException("The box position or size is invalid.", "box");
    }
    if (right > std::max(1, width_ >> level) || bottom > std::max(1, height_ >> level) ||
        back > std::max(1, depth_ >> level)) {
        throw System::ArgumentException("The box is outside the mip level.", "box");
    }
    const std::int64_t expected = static_cast<std::int64_t>(bottom - top) * (back - front) * (right - left) *
                                  texelSize / elementSize;
    if (expected > 2147483647LL || elementCount != expected) {
        throw System::ArgumentException("The data size does not match the requested volume.");
    }
    return elementCount;
}

void Texture3D::SetData(int level, int left, int top, int right, int bottom, int front, int back, const Color* data,
                        int startIndex, int elementCount)
{
    const int count = ValidateTypedTransferEXT("Texture3D::SetData", true, level, left, top, right, bottom, front,
                                               back, data, startIndex, elementCount, 4);
    const std::vector<std::uint8_t> bytes = ColorsToRgba(data + startIndex, static_cast<std::size_t>(count));
    if (getFormatProperty() == SurfaceFormat::Color) {
        SetDataPointerEXT(level, left, top, right, bottom, front, back, bytes.data(), static_cast<int>(bytes.size()));
    } else {
        SetTypedDataBytesEXT(level, left, top, right, bottom, front, back, bytes.data());
    }
}

void Texture3D::SetData(const Color* data, int startIndex, int elementCount)
{
    SetData(0, 0, 0, width_, height_, 0, depth_, data, startIndex, elementCount);
}

void Texture3D::SetData(const Color* data, int elementCount)
{
    SetData(data, 0, elementCount);
}

void Texture3D::GetData(int level, int left, int top, int right, int bottom, int front, int back, Color* data,
                        int startIndex, int elementCount) const
{
    const Lease lease = LeaseRendererContext();
    const int count = ValidateTypedTransferEXT("Texture3D::GetData", false, level, left, top, right, bottom, front,
                                               back, data, startIndex, elementCount, 4);
    if (!textureRenderer_) {
        throw System::NotSupportedException("Texture3D::GetData: this graphics renderer creates no volume texture "
                                            "resource, so its content cannot be read back");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * 4, 0);
    const int byteCount = static_cast<int>(bytes.size());
    const bool read = getFormatProperty() == SurfaceFormat::Color
                          ? textureRenderer_->GetData(level, left, top, front, right - left, bottom - top,
                                                      back - front, bytes.data(), byteCount)
                          : textureRenderer_->GetDataBytesEXT(level, left, top, front, right - left, bottom - top,
                                                              back - front, bytes.data(), byteCount);
    if (!read) {
        throw System::NotSupportedException("Texture3D::GetData: this graphics renderer cannot read a volume texture "
                                            "back to the CPU at the requested mip level");
    }
    RgbaToColors(bytes.data(), static_cast<std::size_t>(count), data + startIndex);
}

void Texture3D::GetData(Color* data, int startIndex, int elementCount) const
{
    GetData(0, 0, 0, width_, height_, 0, depth_, data, startIndex, elementCount);
}

void Texture3D::GetData(Color* data, int elementCount) const
{
    GetData(data, 0, elementCount);
}

void Texture3D::SetTypedDataBytesEXT(int level, int left, int top, int right, int bottom, int front, int back,
                                     const std::uint8_t* bytes)
{
    const Lease lease = LeaseRendererContext();
    if (!textureRenderer_) {
        throw System::NotSupportedException("Texture3D::SetData: this renderer creates no volume texture resource");
    }
    const int byteCount = (right - left) * (bottom - top) * (back - front) * GetFormatSizeEXT(getFormatProperty());
    const bool stored = getFormatProperty() == SurfaceFormat::Color
                            ? textureRenderer_->SetData(level, left, top, front, right - left, bottom - top,
                                                        back - front, bytes, byteCount)
                            : textureRenderer_->SetDataBytesEXT(level, left, top, front, right - left, bottom - top,
                                                                back - front, bytes, byteCount);
    if (!stored) {
        throw System::NotSupportedException(
            "Texture3D::SetData: the active renderer did not store the complete declared-format volume region");
    }
}

void Texture3D::GetTypedDataBytesEXT(int level, int left, int top, int right, int bottom, int front, int back,
                                     std::uint8_t* bytes) const
{
    const Lease lease = LeaseRendererContext();
    if (!textureRenderer_) {
        throw System::NotSupportedException("Texture3D::GetData: this renderer creates no volume texture resource");
    }
    const int byteCount = (right - left) * (bottom - top) * (back - front) * GetFormatSizeEXT(getFormatProperty());
    const bool read = getFormatProperty() == SurfaceFormat::Color
                          ? textureRenderer_->GetData(level, left, top, front, right - left, bottom - top,
                                                      back - front, bytes, byteCount)
                          : textureRenderer_->GetDataBytesEXT(level, left, top, front, right - left, bottom - top,
                                                              back - front, bytes, byteCount);
    if (!read) {
        throw System::NotSupportedException(
            "Texture3D::GetData: the active renderer did not return the complete declared-format volume region");
    }
}

void Texture3D::SetDataPointerEXT(int level, int left, int top, int right, int bottom, int front, int back,
                                  const void* data, int byteCount)
{
    const Lease lease = LeaseRendererContext();
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(*this));
    }
    if (data == nullptr) {
        throw System::ArgumentNullException("data", "Texture3D::SetDataPointerEXT: data must not be null");
    }
    if (!textureRenderer_) {
        throw System::NotSupportedException("Texture3D::SetDataPointerEXT: this graphics renderer creates no volume "
                                            "texture resource, so its content cannot be stored");
    }
    if (!textureRenderer_->SetData(level, left, top, front, right - left, bottom - top, back - front, data,
                                   byteCount)) {
        throw System::NotSupportedException("Texture3D::SetDataPointerEXT: this graphics renderer did not store the "
                                            "complete requested volume region -- the mip level or box is not supported "
                                            "here");
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
