#include "framework/graphics/TextureCube.h"

#include "framework/graphics/DdsCubeDecoder.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/ITextureCubeRenderer.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/TextureChecks.h"
#include "framework/graphics/TextureElementBytes.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/BinaryReader.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/Stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

constexpr const char* kCubeWrite = "TextureCube::SetData";
constexpr const char* kCubeRead = "TextureCube::GetData";
// Bytes of decoded RGBA a DDS cube may expand to.
constexpr std::uint64_t kCubeDecodeBudget = std::uint64_t{1} << 31;

bool IsDxtCubeFormat(SurfaceFormat format)
{
    return format == SurfaceFormat::Dxt1 || format == SurfaceFormat::Dxt3 || format == SurfaceFormat::Dxt5;
}

void ValidateCubeFormatByRenderer(VRA::Internal::Renderers::IGraphicsRenderer& renderer, SurfaceFormat format)
{
    const int value = static_cast<int>(format);
    const int classification = renderer.ClassifyTextureCubeFormatEXT(value);
    if (classification == 0) {
        Texture::ValidateFormat(format);
    } else if (classification == 2) {
        throw System::NotSupportedException("TextureCube: SurfaceFormat " + std::to_string(value) +
                                            " is not supported for a cube texture by the active renderer, even where "
                                            "the same format is supported for a Texture2D.");
    }
}

void ValidateCubeConstruction(const GraphicsDevice& device, int size, SurfaceFormat format)
{
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    if (size < 1) {
        throw System::ArgumentOutOfRangeException("size", "Resource size must be greater than zero.");
    }
    const int value = static_cast<int>(format);
    if (value < 0 || value > 26 || !Texture::IsCubeFormatAllowedByProfileEXT(profile, format)) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "does not support TextureCube format " + ProfileFormatName(format) + "."));
    }
    const int maximum = device.RequireRenderer().GetMaxCubeSizeForProfileEXT(static_cast<int>(profile));
    if (size > maximum) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "supports a maximum TextureCube size of " + std::to_string(maximum) + "."));
    }
    if (profile == GraphicsProfile::Reach && !IsPowerOfTwo(size)) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "requires TextureCube sizes to be powers of two."));
    }
    if (IsDxtCubeFormat(format) && size % 4 != 0) {
        throw System::ArgumentException("DXT compressed texture sizes must be multiples of four.");
    }
    ValidateCubeFormatByRenderer(device.RequireRenderer(), format);
}

bool InsideLevel(const Rectangle& rect, int edge)
{
    return rect.X >= 0 && rect.Y >= 0 && rect.Width > 0 && rect.Height > 0 &&
           std::max(rect.Width, rect.Height) <= edge && rect.X <= edge - rect.Width && rect.Y <= edge - rect.Height;
}

void ValidateFace(const char* name, CubeMapFace face)
{
    const auto value = static_cast<int>(face);
    if (value < 0 || value > 5) {
        throw System::InvalidOperationException(std::string(name) + ": face is not a valid CubeMapFace value");
    }
}

}  // namespace

TextureCube::TextureCube(GraphicsDevice& device, int size, bool mipMap, SurfaceFormat format)
    : Texture(DeferResourceCreated(&device)), size_(size)
{
    const Lease lease = LeaseRendererContext(&device);
    ValidateCubeConstruction(device, size, format);
    setFormatInternal(format);
    setLevelCountInternal(MipLevelCount(mipMap, size, size));
    textureRenderer_ = device.RequireRenderer().CreateTextureCube(size, mipMap, static_cast<int>(format));
    PublishResourceCreated(*this);
}

TextureCube::TextureCube(GraphicsDevice& device, int size, SurfaceFormat format, std::shared_ptr<CubeRenderer> renderer,
                         int levelCount)
    : Texture(DeferResourceCreated(&device)), size_(size), textureRenderer_(std::move(renderer))
{
    const Lease lease = LeaseRendererContext(&device);
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    const int value = static_cast<int>(format);
    if (!IsCubeFormatAllowedByProfileEXT(profile, format)) {
        throw System::NotSupportedException(
            "TextureCube: SurfaceFormat " + std::to_string(value) + " is not available for a cube on GraphicsProfile." +
            (profile == GraphicsProfile::HiDef ? "HiDef" : "Reach") +
            " -- this is the profile's own restriction, not the renderer's capability");
    }
    const int classification = device.RequireRenderer().ClassifyRenderTargetCubeFormatEXT(value);
    if (classification == 0) {
        ValidateFormat(format);
    } else if (classification == 2) {
        throw System::NotSupportedException(
            "RenderTargetCube: this SurfaceFormat is not renderable on the active renderer.");
    }
    setFormatInternal(format);
    setLevelCountInternal(levelCount);
}

TextureCube::TextureCube(const TextureCube& other)
    : Texture(other),
      size_(other.size_),
      textureRenderer_(other.textureRenderer_),
      faceCpuPixels_(other.faceCpuPixels_),
      contentLink_(this, other.contentLink_)
{
    if (GraphicsDevice* device = getGraphicsDeviceProperty(); device != nullptr && !getIsDisposedProperty()) {
        device->AddResourceReference(this);
    }
}

TextureCube::TextureCube(TextureCube&& other) noexcept
    : Texture(std::move(other)), contentLink_(this, std::move(other.contentLink_))
{
    takeOver(other);
    TakeDeviceRecordsOf(other);
}

TextureCube& TextureCube::operator=(const TextureCube& other)
{
    if (&other == this) {
        return *this;
    }
    GraphicsDevice* device = getGraphicsDeviceProperty();
    GraphicsDevice* sourceDevice = other.getGraphicsDeviceProperty();
    const bool keepRegistration = device != nullptr && device == sourceDevice && !getIsDisposedProperty();
    Lease lease;
    if (device != nullptr) {
        lease = LeaseRendererContext(device);
        if (!keepRegistration) {
            device->DetachMovedTexture(this);
            device->RemoveResourceReference(this);
        }
    }
    Texture::operator=(other);
    size_ = other.size_;
    textureRenderer_ = other.textureRenderer_;
    faceCpuPixels_ = other.faceCpuPixels_;
    contentLink_ = other.contentLink_;
    if (!keepRegistration && sourceDevice != nullptr && !getIsDisposedProperty()) {
        sourceDevice->AddResourceReference(this);
    }
    return *this;
}

TextureCube& TextureCube::operator=(TextureCube&& other) noexcept
{
    if (&other == this) {
        return *this;
    }
    LeaveDeviceNotSharedWith(other);
    Texture::operator=(std::move(other));
    takeOver(other);
    contentLink_ = std::move(other.contentLink_);
    TakeDeviceRecordsOf(other);
    return *this;
}

void TextureCube::takeOver(TextureCube& other) noexcept
{
    size_ = std::exchange(other.size_, 0);
    textureRenderer_ = std::move(other.textureRenderer_);
    faceCpuPixels_ = std::move(other.faceCpuPixels_);
}

TextureCube::~TextureCube()
{
    DisposeFromDestructor();
}

const std::string& TextureCube::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.TextureCube";
    return name;
}

void TextureCube::Dispose(bool disposing)
{
    if (disposing && contentLink_.DisposeRepresentative()) {
        return;
    }
    const Lease lease = TryLeaseRendererContext();
    if (!getIsDisposedProperty()) {
        if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
            device->DetachDestroyedRenderTarget(this);
        }
    }
    textureRenderer_.reset();
    if (disposing) {
        contentLink_.MarkDisposed();
    }
    Texture::Dispose(disposing);
}

std::shared_ptr<System::IDisposable> TextureCube::GetContentDisposalRecord() const
{
    if (auto record = contentLink_.Record()) {
        return record;
    }
    EnableSharedContentMetadata();
    auto representative = std::make_shared<TextureCube>(*this);
    return contentLink_.Capture(representative, representative->contentLink_);
}

void TextureCube::DetachContentOwnership() const
{
    DetachSharedContentMetadata();
    contentLink_.Detach();
}

TextureCube::Region TextureCube::regionOf(int level, const Rectangle* rect) const
{
    const int edge = std::max(1, size_ >> level);
    return rect == nullptr ? Region{0, 0, edge, edge} : Region{rect->X, rect->Y, rect->Width, rect->Height};
}

int TextureCube::ValidateTypedTransferEXT(const char* name, bool isWrite, CubeMapFace face, int level,
                                          const Rectangle* rect, const void* data, int startIndex, int elementCount,
                                          int elementSize) const
{
    ValidateTransferPrelude(name, isWrite, level, data, startIndex, elementCount);
    const int texelSize = GetFormatSizeEXT(getFormatProperty());
    if (GetBlockSizeSquaredEXT(getFormatProperty()) != 1 || elementSize <= 0 || elementSize > texelSize ||
        texelSize % elementSize != 0) {
        throw System::ArgumentException(std::string(name) +
                                        ": element width does not divide the uncompressed cube format");
    }
    const int edge = std::max(1, size_ >> level);
    if (rect != nullptr && !InsideLevel(*rect, edge)) {
        throw System::ArgumentException(std::string(name) + ": rectangle out of texture bounds", "rect");
    }
    const Region region = regionOf(level, rect);
    const std::int64_t required = static_cast<std::int64_t>(region.width) * region.height * texelSize / elementSize;
    if (elementCount != required) {
        throw System::ArgumentException(std::string(name) +
                                        ": total data size does not match the requested cube region");
    }
    ValidateFace(name, face);
    return elementCount;
}

int TextureCube::ValidateCompressedTransferEXT(const char* name, bool isWrite, CubeMapFace face, int level,
                                               const Rectangle* rect, const void* data, int startIndex,
                                               int elementCount) const
{
    ValidateTransferPrelude(name, isWrite, level, data, startIndex, elementCount);
    const int edge = std::max(1, size_ >> level);
    if (rect != nullptr) {
        if (!InsideLevel(*rect, edge)) {
            throw System::ArgumentException(std::string(name) + ": rectangle out of texture bounds", "rect");
        }
        const bool widthAligned = rect->Width % 4 == 0 || rect->X == edge - rect->Width;
        const bool heightAligned = rect->Height % 4 == 0 || rect->Y == edge - rect->Height;
        if (rect->X % 4 != 0 || rect->Y % 4 != 0 || !widthAligned || !heightAligned) {
            throw System::ArgumentException(std::string(name) + ": compressed rectangle is not block-aligned", "rect");
        }
    }
    const Region region = regionOf(level, rect);
    const int blockSize = GetFormatSizeEXT(getFormatProperty());
    const std::int64_t required =
        static_cast<std::int64_t>((region.height + 3) / 4) * ((region.width + 3) / 4) * blockSize;
    if (elementCount != required) {
        throw System::ArgumentException(std::string(name) +
                                        ": total data size does not match the requested cube region");
    }
    ValidateFace(name, face);
    return elementCount;
}

void TextureCube::updateFaceCopy(CubeMapFace face, const Region& region, const std::uint8_t* rgba)
{
    std::shared_ptr<PixelBuffer>& copy = faceCpuPixels_[static_cast<std::size_t>(face)];
    const bool created = !copy;
    if (created) {
        copy = std::make_shared<PixelBuffer>(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_) * 4, 0);
    }
    const auto rowBytes = static_cast<std::size_t>(region.width) * 4;
    for (int row = 0; row < region.height; ++row) {
        const std::size_t to = (static_cast<std::size_t>(region.y + row) * size_ + region.x) * 4;
        std::memcpy(copy->data() + to, rgba + row * rowBytes, rowBytes);
    }
    if (created) {
        textureRenderer_->ShareCpuPixels(static_cast<int>(face), copy);
    }
}

void TextureCube::clearContentLost()
{
    if (auto* losable = dynamic_cast<VRA::Internal::Graphics::IContentLosable*>(this)) {
        losable->ClearContentLostEXT();
    }
}

void TextureCube::SetTypedDataBytesEXT(CubeMapFace face, int level, const Rectangle* rect, const std::uint8_t* bytes)
{
    const Lease lease = LeaseRendererContext();
    ThrowIfDataTransferResourceInUseEXT(true);
    if (!textureRenderer_) {
        throw System::NotSupportedException("TextureCube::SetData: this renderer creates no cube-map resource");
    }
    const Region region = regionOf(level, rect);
    const int byteCount = region.width * region.height * GetFormatSizeEXT(getFormatProperty());
    const bool color = getFormatProperty() == SurfaceFormat::Color;
    const int faceIndex = static_cast<int>(face);
    const bool stored =
        color ? textureRenderer_->SetData(faceIndex, level, region.x, region.y, region.width, region.height, bytes,
                                          byteCount)
              : textureRenderer_->SetDataBytesEXT(faceIndex, level, region.x, region.y, region.width, region.height,
                                                  bytes, byteCount);
    if (!stored) {
        throw System::NotSupportedException(
            "TextureCube::SetData: the active renderer did not store the complete declared-format cube region");
    }
    if (color && level == 0) {
        updateFaceCopy(face, region, bytes);
    }
    clearContentLost();
}

void TextureCube::GetTypedDataBytesEXT(CubeMapFace face, int level, const Rectangle* rect, std::uint8_t* bytes) const
{
    const Lease lease = LeaseRendererContext();
    ThrowIfDataTransferResourceInUseEXT(false);
    if (!textureRenderer_) {
        throw System::NotSupportedException("TextureCube::GetData: this renderer creates no cube-map resource");
    }
    const Region region = regionOf(level, rect);
    const int byteCount = region.width * region.height * GetFormatSizeEXT(getFormatProperty());
    const int faceIndex = static_cast<int>(face);
    const bool read = getFormatProperty() == SurfaceFormat::Color
                          ? textureRenderer_->GetData(faceIndex, level, region.x, region.y, region.width,
                                                      region.height, bytes, byteCount)
                          : textureRenderer_->GetDataBytesEXT(faceIndex, level, region.x, region.y, region.width,
                                                              region.height, bytes, byteCount);
    if (!read) {
        throw System::NotSupportedException(
            "TextureCube::GetData: the active renderer did not return the complete declared-format cube region");
    }
}

void TextureCube::SetData(CubeMapFace face, int level, const Rectangle* rect, const Color* data, int startIndex,
                          int elementCount)
{
    const Lease lease = LeaseRendererContext();
    const int count =
        ValidateTypedTransferEXT(kCubeWrite, true, face, level, rect, data, startIndex, elementCount, 4);
    const PixelBuffer bytes = ColorsToRgba(data + startIndex, static_cast<std::size_t>(count));
    if (getFormatProperty() != SurfaceFormat::Color) {
        SetTypedDataBytesEXT(face, level, rect, bytes.data());
        return;
    }
    if (!textureRenderer_) {
        throw System::NotSupportedException("TextureCube::SetData: this graphics renderer creates no cube-map texture "
                                            "resource, so a cube face's content cannot be stored");
    }
    const Region region = regionOf(level, rect);
    if (!textureRenderer_->SetData(static_cast<int>(face), level, region.x, region.y, region.width, region.height,
                                   bytes.data(), static_cast<int>(bytes.size()))) {
        throw System::NotSupportedException("TextureCube::SetData: this graphics renderer did not store the complete "
                                            "requested cube face region -- the face, mip level or region is not "
                                            "supported here");
    }
    if (level == 0) {
        updateFaceCopy(face, region, bytes.data());
    }
    clearContentLost();
}

void TextureCube::SetData(CubeMapFace face, const Color* data, int startIndex, int elementCount)
{
    SetData(face, 0, nullptr, data, startIndex, elementCount);
}

void TextureCube::SetData(CubeMapFace face, const Color* data, int elementCount)
{
    SetData(face, 0, nullptr, data, 0, elementCount);
}

void TextureCube::GetData(CubeMapFace face, int level, const Rectangle* rect, Color* data, int startIndex,
                          int elementCount) const
{
    const Lease lease = LeaseRendererContext();
    const int count =
        ValidateTypedTransferEXT(kCubeRead, false, face, level, rect, data, startIndex, elementCount, 4);
    PixelBuffer bytes(static_cast<std::size_t>(count) * 4, 0);
    if (getFormatProperty() != SurfaceFormat::Color) {
        GetTypedDataBytesEXT(face, level, rect, bytes.data());
    } else {
        if (!textureRenderer_) {
            throw System::NotSupportedException("TextureCube::GetData: this graphics renderer creates no cube-map "
                                                "texture resource, so a cube face's content cannot be read back");
        }
        const Region region = regionOf(level, rect);
        if (!textureRenderer_->GetData(static_cast<int>(face), level, region.x, region.y, region.width, region.height,
                                       bytes.data(), static_cast<int>(bytes.size()))) {
            throw System::NotSupportedException(
                "TextureCube::GetData: this graphics renderer cannot read a cube face back to the CPU at the requested "
                "mip level");
        }
    }
    RgbaToColors(bytes.data(), static_cast<std::size_t>(count), data + startIndex);
}

void TextureCube::GetData(CubeMapFace face, Color* data, int startIndex, int elementCount) const
{
    GetData(face, 0, nullptr, data, startIndex, elementCount);
}

void TextureCube::GetData(CubeMapFace face, Color* data, int elementCount) const
{
    GetData(face, 0, nullptr, data, 0, elementCount);
}

void TextureCube::SetData(CubeMapFace face, int level, const Rectangle* rect, const std::uint8_t* data, int startIndex,
                          int elementCount)
{
    const Lease lease = LeaseRendererContext();
    if (GetBlockSizeSquaredEXT(getFormatProperty()) == 1) {
        ValidateTypedTransferEXT(kCubeWrite, true, face, level, rect, data, startIndex, elementCount, 1);
        SetTypedDataBytesEXT(face, level, rect, data + startIndex);
        return;
    }
    const int count =
        ValidateCompressedTransferEXT(kCubeWrite, true, face, level, rect, data, startIndex, elementCount);
    const GraphicsDevice* device = getGraphicsDeviceProperty();
    auto* renderer = device != nullptr ? device->GetRenderer() : nullptr;
    if (renderer == nullptr || !renderer->IsCompressedCubeTransferFormatEXT(static_cast<int>(getFormatProperty()))) {
        throw System::NotSupportedException(
            "TextureCube::SetData: this format has no compressed cube transfer route on the active renderer");
    }
    if (!textureRenderer_) {
        throw System::NotSupportedException(
            "TextureCube::SetData: this graphics renderer creates no cube-map texture resource");
    }
    const Region region = regionOf(level, rect);
    if (!textureRenderer_->SetCompressedDataEXT(static_cast<int>(face), level, region.x, region.y, region.width,
                                                region.height, data + startIndex, count)) {
        throw System::NotSupportedException(
            "TextureCube::SetData: this graphics renderer did not store the complete compressed cube face region");
    }
}

void TextureCube::SetData(CubeMapFace face, const std::uint8_t* data, int elementCount)
{
    SetData(face, 0, nullptr, data, 0, elementCount);
}

void TextureCube::GetData(CubeMapFace face, int level, const Rectangle* rect, std::uint8_t* data, int startIndex,
                          int elementCount) const
{
    const Lease lease = LeaseRendererContext();
    if (GetBlockSizeSquaredEXT(getFormatProperty()) == 1) {
        ValidateTypedTransferEXT(kCubeRead, false, face, level, rect, data, startIndex, elementCount, 1);
        GetTypedDataBytesEXT(face, level, rect, data + startIndex);
        return;
    }
    const int count =
        ValidateCompressedTransferEXT(kCubeRead, false, face, level, rect, data, startIndex, elementCount);
    if (!textureRenderer_) {
        throw System::NotSupportedException("TextureCube::GetData: this renderer creates no cube-map resource");
    }
    const Region region = regionOf(level, rect);
    if (!textureRenderer_->GetCompressedDataEXT(static_cast<int>(face), level, region.x, region.y, region.width,
                                                region.height, data + startIndex, count)) {
        throw System::NotSupportedException(
            "TextureCube::GetData: the active renderer did not return the complete compressed cube face region");
    }
}

void TextureCube::GetData(CubeMapFace face, std::uint8_t* data, int startIndex, int elementCount) const
{
    GetData(face, 0, nullptr, data, startIndex, elementCount);
}

void TextureCube::GetData(CubeMapFace face, std::uint8_t* data, int elementCount) const
{
    GetData(face, 0, nullptr, data, 0, elementCount);
}

TextureCube TextureCube::DDSFromStreamEXT(GraphicsDevice& device, System::IO::Stream& stream)
{
    const int length = stream.getLengthProperty();
    if (length < 1) {
        throw System::ArgumentException("TextureCube::DDSFromStreamEXT: stream is empty or length unknown");
    }
    System::IO::BinaryReader reader(&stream, true);
    const std::vector<std::uint8_t> bytes = reader.ReadBytes(length);
    const DecodedDdsCube decoded =
        DecodeDdsCube(bytes.data(), bytes.size(), "TextureCube::DDSFromStreamEXT", kCubeDecodeBudget);
    TextureCube cube(device, decoded.size, decoded.levelCount > 1, SurfaceFormat::Color);
    for (int face = 0; face < 6; ++face) {
        int edge = decoded.size;
        for (int level = 0; level < decoded.levelCount; ++level) {
            const PixelBuffer& rgba = decoded.faces[static_cast<std::size_t>(face)][static_cast<std::size_t>(level)];
            std::vector<Color> colors(static_cast<std::size_t>(edge) * static_cast<std::size_t>(edge));
            RgbaToColors(rgba.data(), colors.size(), colors.data());
            cube.SetData(static_cast<CubeMapFace>(face), level, nullptr, colors.data(), 0,
                         static_cast<int>(colors.size()));
            edge = edge > 3 ? edge >> 1 : 1;
        }
    }
    return cube;
}

}  // namespace Microsoft::Xna::Framework::Graphics
