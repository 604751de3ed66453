#include "framework/graphics/Texture2D.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/ImageLoader.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/SurfaceFormatRules.h"
#include "framework/graphics/TextureChecks.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

void ValidateProfileFormat(GraphicsProfile profile, SurfaceFormat format)
{
    if (!IsFormatAllowedByProfile(profile, format)) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "does not support Texture2D format " + ProfileFormatName(format) + "."));
    }
}

void ValidatePowerOfTwoRules(GraphicsProfile profile, int width, int height, bool mipMap, SurfaceFormat format)
{
    const bool powerOfTwo = IsPowerOfTwo(width) && IsPowerOfTwo(height);
    const bool dxt = IsDxtFormat(format);
    if ((powerOfTwo || profile == GraphicsProfile::HiDef) && dxt && (width % 4 != 0 || height % 4 != 0)) {
        throw System::ArgumentException("DXT compressed texture sizes must be multiples of four.");
    }
    ValidateMipmappedSizeForProfile(profile, width, height, mipMap);
    if (profile == GraphicsProfile::Reach && !powerOfTwo && dxt) {
        throw System::NotSupportedException(ProfileDiagnostic(
            profile, "requires DXT compressed Texture2D sizes to be powers of two. To use a non power of two "
                     "Texture2D, disable DXT compression."));
    }
}

// Class 1 passes, class 2 is refused, no classification falls back to the Color-only gate.
void ValidateRendererFormat(VRA::Internal::Renderers::IGraphicsRenderer& renderer, SurfaceFormat format)
{
    const int value = static_cast<int>(format);
    const int classification = renderer.ClassifySurfaceFormatEXT(value);
    if (classification == 0) {
        Texture::ValidateFormat(format);
    } else if (classification == 2) {
        throw System::InvalidOperationException(
            "Texture2D: SurfaceFormat " + std::to_string(value) +
            " has not passed the renderer's promotion gate -- this renderer classified it Unsupported on this device.");
    }
}

Texture2D::PixelBuffer ZeroLevel(int width, int height, SurfaceFormat format)
{
    const auto size = static_cast<std::size_t>(SurfaceFormatSize(format));
    if (IsBlockCompressedFormat(format)) {
        const auto blocksWide = static_cast<std::size_t>((width + 3) / 4);
        const auto blocksHigh = static_cast<std::size_t>((height + 3) / 4);
        return Texture2D::PixelBuffer(blocksWide * blocksHigh * size, 0);
    }
    return Texture2D::PixelBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * size, 0);
}

}  // namespace

Texture2D::Texture2D() : Texture(nullptr) {}

Texture2D::Texture2D(GraphicsDevice& device, int width, int height)
    : Texture(DeferResourceCreated(&device)), width_(width), height_(height)
{
    const Lease lease = LeaseRendererContext(&device);
    ValidateTextureSizeForProfileEXT(device, width, height);
    ValidateTextureDimensionEXT(device, width, height);
    createRendererTexture(device, ZeroLevel(width, height, SurfaceFormat::Color), true);
    PublishResourceCreated(*this);
}

Texture2D::Texture2D(GraphicsDevice& device, int width, int height, bool mipMap, SurfaceFormat format)
    : Texture(DeferResourceCreated(&device)), width_(width), height_(height)
{
    const Lease lease = LeaseRendererContext(&device);
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    ValidatePositiveTextureSize(width, height);
    ValidateProfileFormat(profile, format);
    ValidateTextureSizeForProfileEXT(device, width, height);
    ValidateTextureDimensionEXT(device, width, height);
    ValidatePowerOfTwoRules(profile, width, height, mipMap, format);
    ValidateRendererFormat(device.RequireRenderer(), format);
    setFormatInternal(format);
    setLevelCountInternal(MipLevelCount(mipMap, width, height));
    createRendererTexture(device, ZeroLevel(width, height, format), !IsBlockCompressedFormat(format));
    PublishResourceCreated(*this);
}

Texture2D::Texture2D(const std::string& path) : Texture(nullptr)
{
    ImageData image = ImageLoader::Load(path);
    width_ = image.width;
    height_ = image.height;
    cpuPixels_ = std::make_shared<PixelBuffer>(std::move(image.pixels));
}

Texture2D::Texture2D(const std::string& path, GraphicsDevice& device) : Texture(DeferResourceCreated(&device))
{
    const Lease lease = LeaseRendererContext(&device);
    ImageData image = ImageLoader::Load(path);
    width_ = image.width;
    height_ = image.height;
    createRendererTexture(device, std::move(image.pixels), true);
    PublishResourceCreated(*this);
}

Texture2D::Texture2D(GraphicsDevice& device, int width, int height, SurfaceFormat format, int levelCount,
                     std::shared_ptr<TextureRenderer> renderer)
    : Texture(DeferResourceCreated(&device)),
      textureRenderer_(std::move(renderer)),
      width_(width),
      height_(height),
      rendererOwned_(true)
{
    setFormatInternal(format);
    setLevelCountInternal(levelCount);
}

void Texture2D::createRendererTexture(GraphicsDevice& device, PixelBuffer pixels, bool keepCpuCopy)
{
    ImageData image;
    image.width = width_;
    image.height = height_;
    image.pixels = std::move(pixels);
    image.levelCount = getLevelCountProperty();
    image.format = static_cast<std::int32_t>(getFormatProperty());
    textureRenderer_ = device.RequireRenderer().CreateTexture(image);
    if (!keepCpuCopy) {
        return;
    }
    // The renderer texture shares the one CPU copy instead of holding its own.
    cpuPixels_ = std::make_shared<PixelBuffer>(std::move(image.pixels));
    if (textureRenderer_) {
        textureRenderer_->ShareCpuPixels(cpuPixels_);
    }
    MaybeFreeCpuPixels();
}

Texture2D::Texture2D(const Texture2D& other)
    : Texture(other),
      textureRenderer_(other.textureRenderer_),
      width_(other.width_),
      height_(other.height_),
      cpuPixels_(other.cpuPixels_),
      mipPixels_(other.mipPixels_),
      rendererOwned_(other.rendererOwned_),
      contentLink_(this, other.contentLink_)
{
    // Each handle on a live device is registered on its own.
    if (GraphicsDevice* device = getGraphicsDeviceProperty(); device != nullptr && !getIsDisposedProperty()) {
        device->AddResourceReference(this);
    }
}

Texture2D::Texture2D(Texture2D&& other) noexcept
    : Texture(std::move(other)), contentLink_(this, std::move(other.contentLink_))
{
    takeOver(other);
    TakeDeviceRecordsOf(other);
}

Texture2D& Texture2D::operator=(const Texture2D& other)
{
    if (&other == this) {
        return *this;
    }
    InvalidateSpriteIdentity();
    GraphicsDevice* device = getGraphicsDeviceProperty();
    GraphicsDevice* sourceDevice = other.getGraphicsDeviceProperty();
    const bool keepRegistration = device != nullptr && device == sourceDevice && !getIsDisposedProperty();
    Lease lease;
    if (device != nullptr) {
        lease = LeaseRendererContext(device);
        // A bound target's renderer object is about to be let go; the device
        // must stop drawing into it first.
        device->DetachDestroyedRenderTarget(this);
        if (!keepRegistration) {
            device->DetachMovedTexture(this);
            device->RemoveResourceReference(this);
        }
    }
    Texture::operator=(other);
    textureRenderer_ = other.textureRenderer_;
    cpuPixels_ = other.cpuPixels_;
    mipPixels_ = other.mipPixels_;
    width_ = other.width_;
    height_ = other.height_;
    rendererOwned_ = other.rendererOwned_;
    contentLink_ = other.contentLink_;
    if (!keepRegistration && sourceDevice != nullptr && !getIsDisposedProperty()) {
        sourceDevice->AddResourceReference(this);
    }
    return *this;
}

Texture2D& Texture2D::operator=(Texture2D&& other) noexcept
{
    if (&other == this) {
        return *this;
    }
    InvalidateSpriteIdentity();
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        // As in copy assignment: no binding may outlive the renderer object.
        device->DetachDestroyedRenderTarget(this);
    }
    LeaveDeviceNotSharedWith(other);
    Texture::operator=(std::move(other));
    takeOver(other);
    contentLink_ = std::move(other.contentLink_);
    TakeDeviceRecordsOf(other);
    return *this;
}

void Texture2D::takeOver(Texture2D& other) noexcept
{
    textureRenderer_ = std::move(other.textureRenderer_);
    spriteIdentity_ = std::move(other.spriteIdentity_);
    if (spriteIdentity_) {
        *spriteIdentity_ = this;
    }
    cpuPixels_ = std::move(other.cpuPixels_);
    mipPixels_ = std::move(other.mipPixels_);
    rendererOwned_ = std::exchange(other.rendererOwned_, false);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
}

Texture2D::~Texture2D()
{
    InvalidateSpriteIdentity();
    DisposeFromDestructor();
}

const std::string& Texture2D::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.Texture2D";
    return name;
}

void Texture2D::Dispose(bool disposing)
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

std::shared_ptr<System::IDisposable> Texture2D::GetContentDisposalRecord() const
{
    if (auto record = contentLink_.Record()) {
        return record;
    }
    EnableSharedContentMetadata();
    auto representative = std::make_shared<Texture2D>(*this);
    return contentLink_.Capture(representative, representative->contentLink_);
}

void Texture2D::DetachContentOwnership() const
{
    DetachSharedContentMetadata();
    contentLink_.Detach();
}

int Texture2D::getBytesPerTexel() const
{
    if (GetBlockSizeSquaredEXT(getFormatProperty()) != 1) {
        throw System::NotSupportedException(
            "Texture2D: block-compressed transfer storage is not enabled by this format phase");
    }
    return GetFormatSizeEXT(getFormatProperty());
}

void Texture2D::SetDataRGBA(const std::uint8_t* rgba, int pixelCount)
{
    const Lease lease = LeaseRendererContext();
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(*this));
    }
    if (getFormatProperty() != SurfaceFormat::Color) {
        throw System::ArgumentException("Texture2D::SetDataRGBA: raw RGBA requires SurfaceFormat::Color");
    }
    if (!textureRenderer_ || rgba == nullptr || pixelCount <= 0) {
        return;
    }
    // The renderer reads a whole level from rgba, and the CPU copy must stay one level.
    if (static_cast<std::int64_t>(pixelCount) != static_cast<std::int64_t>(width_) * height_) {
        throw System::ArgumentException("Texture2D::SetDataRGBA: pixelCount must be width x height", "pixelCount");
    }
    if (rendererOwned_) {
        textureRenderer_->UpdatePixels(rgba, width_ * 4);
        cpuPixels_.reset();
        mipPixels_.reset();
        return;
    }
    storeCpuPixels(rgba, pixelCount);
    textureRenderer_->UpdatePixels(rgba, width_ * 4);
}

void Texture2D::storeCpuPixels(const std::uint8_t* rgba, int pixelCount)
{
    if (!cpuPixels_) {
        cpuPixels_ = std::make_shared<PixelBuffer>();
    }
    const std::size_t bytes = rgba != nullptr && pixelCount > 0 ? static_cast<std::size_t>(pixelCount) * 4 : 0;
    cpuPixels_->assign(rgba, rgba + bytes);
}

void Texture2D::MaybeFreeCpuPixels()
{
    const GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device != nullptr && !device->IsContextRecoveryEnabledInternal()) {
        cpuPixels_.reset();
    }
}

void Texture2D::InvalidateSpriteIdentity()
{
    if (spriteIdentity_) {
        *spriteIdentity_ = nullptr;
        spriteIdentity_.reset();
    }
}

const Texture2D::SpriteIdentity& Texture2D::GetSpriteIdentityInternal() const
{
    if (!spriteIdentity_) {
        spriteIdentity_ = std::make_shared<Texture2D*>(const_cast<Texture2D*>(this));
    }
    return spriteIdentity_;
}

}  // namespace Microsoft::Xna::Framework::Graphics
