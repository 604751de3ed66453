#include "framework/renderers/opengl/VudoZITextureRenderer.h"

#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/platform/Logger.h"
#include "framework/renderers/opengl/ContextHasS3tcEXT.h"
#include "framework/renderers/opengl/ConvertTexelsForUpload.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/DxtBlockLayout.h"
#include "framework/renderers/opengl/GlTextureFilterValues.h"
#include "framework/renderers/opengl/TextureUploadFormat.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr auto kTexture2D = metagl::TextureTarget::TEXTURE_2D;
constexpr int kGlClampToEdge = 0x812F;
constexpr int kDefaultUnpackAlignment = 4;

void SetOrdinaryTextureDefaults(const vudozi::Texture& texture)
{
    texture.set_parameter(kTexture2D, metagl::TextureParameterSetter::TEXTURE_MIN_FILTER, kGlLinear);
    texture.set_parameter(kTexture2D, metagl::TextureParameterSetter::TEXTURE_MAG_FILTER, kGlLinear);
    texture.set_parameter(kTexture2D, metagl::TextureParameterSetter::TEXTURE_WRAP_S, kGlClampToEdge);
    texture.set_parameter(kTexture2D, metagl::TextureParameterSetter::TEXTURE_WRAP_T, kGlClampToEdge);
}

[[noreturn]] void ThrowShortBuffer(const char* operation, std::size_t given, std::size_t needed)
{
    throw std::invalid_argument(std::string("VudoZITextureRenderer::") + operation + ": " + std::to_string(given)
        + " bytes given, the level needs " + std::to_string(needed));
}

// A pixel buffer whose rows are rowPitch apart, made tight.
std::vector<std::uint8_t> TightRows(const std::uint8_t* pixels, std::size_t rowPitch, std::size_t rowBytes, int rows)
{
    std::vector<std::uint8_t> tight(rowBytes * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        std::memcpy(tight.data() + static_cast<std::size_t>(row) * rowBytes,
            pixels + static_cast<std::size_t>(row) * rowPitch, rowBytes);
    }
    return tight;
}

}  // namespace

VudoZITextureRenderer::VudoZITextureRenderer(const Graphics::ImageData& image,
    const std::shared_ptr<vudozi::ResourceRegistry>& registry, std::shared_ptr<VudoZITextureBindingState> bindingState)
    : texture_(std::move(bindingState)),
      width_(image.width),
      height_(image.height),
      registry_(registry),
      surfaceFormat_(image.format),
      levelCount_(std::max(1, image.levelCount))
{
    if (width_ <= 0 || height_ <= 0) {
        throw std::invalid_argument("VudoZI texture size must be positive, got " + std::to_string(width_) + "x"
            + std::to_string(height_));
    }
    const std::uint8_t* level0 = image.pixels.empty() ? nullptr : image.pixels.data();
    if (IsDxtFormat(surfaceFormat_)) {
        dxtLevels_.resize(static_cast<std::size_t>(levelCount_));
        const std::size_t blockBytes = DxtLevelBytes(surfaceFormat_, width_, height_);
        if (image.pixels.size() < blockBytes) {
            throw std::invalid_argument("VudoZI DXT texture level 0 has too few block bytes");
        }
        dxtLevels_[0].assign(image.pixels.begin(), image.pixels.begin() + static_cast<std::ptrdiff_t>(blockBytes));
        level0 = dxtLevels_[0].data();
    } else if (level0 != nullptr && image.pixels.size() < SourceLevelBytes(width_, height_)) {
        ThrowShortBuffer("VudoZITextureRenderer", image.pixels.size(), SourceLevelBytes(width_, height_));
    }
    (void)DrainNativeGlErrors();
    texture_.create();
    UploadLevel(0, width_, height_, level0);
    AllocateDeclaredLevels();
    SetMaxLevel();
    RequireAccepted("VudoZITextureRenderer", 0);
    if (registry) {
        registry->add(this);
    }
}

VudoZITextureRenderer::~VudoZITextureRenderer()
{
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

int VudoZITextureRenderer::LevelWidth(int level) const noexcept
{
    return level < 0 || level >= 31 ? 1 : std::max(1, width_ >> level);
}

int VudoZITextureRenderer::LevelHeight(int level) const noexcept
{
    return level < 0 || level >= 31 ? 1 : std::max(1, height_ >> level);
}

std::size_t VudoZITextureRenderer::SourceLevelBytes(int width, int height) const noexcept
{
    if (IsDxtFormat(surfaceFormat_)) {
        return DxtLevelBytes(surfaceFormat_, width, height);
    }
    return TexelBytes(width, height, 1, TextureUploadFormatFor2D(surfaceFormat_).sourceBytesPerTexel);
}

void VudoZITextureRenderer::UpdatePixels(const std::uint8_t* pixels, int rowPitch)
{
    const std::size_t levelBytes = SourceLevelBytes(width_, height_);
    if (pixels == nullptr || rowPitch <= 0) {
        UpdatePixelsBytes(pixels, levelBytes);
        return;
    }
    const bool dxt = IsDxtFormat(surfaceFormat_);
    const int rows = dxt ? (height_ + 3) / 4 : height_;
    const std::size_t rowBytes = levelBytes / static_cast<std::size_t>(rows);
    const auto pitch = static_cast<std::size_t>(rowPitch);
    if (pitch < rowBytes) {
        throw std::invalid_argument("VudoZITextureRenderer::UpdatePixels: row pitch " + std::to_string(rowPitch)
            + " is smaller than one row of " + std::to_string(rowBytes) + " bytes");
    }
    if (pitch == rowBytes) {
        UpdatePixelsBytes(pixels, levelBytes);
        return;
    }
    const std::vector<std::uint8_t> tight = TightRows(pixels, pitch, rowBytes, rows);
    UpdatePixelsBytes(tight.data(), tight.size());
}

void VudoZITextureRenderer::UpdatePixelsBytes(const std::uint8_t* pixels, std::size_t byteCount)
{
    const std::size_t levelBytes = SourceLevelBytes(width_, height_);
    if (pixels != nullptr && byteCount < levelBytes) {
        ThrowShortBuffer("UpdatePixels", byteCount, levelBytes);
    }
    (void)DrainNativeGlErrors();
    if (IsDxtFormat(surfaceFormat_) && pixels != nullptr) {
        std::vector<std::uint8_t> blocks(pixels, pixels + levelBytes);
        UploadLevel(0, width_, height_, blocks.data());
        RequireAccepted("UpdatePixels", 0);
        if (dxtLevels_.empty()) {
            dxtLevels_.resize(static_cast<std::size_t>(levelCount_));
        }
        dxtLevels_[0] = std::move(blocks);
        return;
    }
    UploadLevel(0, width_, height_, pixels);
    RequireAccepted("UpdatePixels", 0);
}

void VudoZITextureRenderer::UpdatePixelsLevel(
    int level, const std::uint8_t* pixels, int width, int height, std::size_t byteCount)
{
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("VudoZITextureRenderer::UpdatePixelsLevel: size must be positive, got "
            + std::to_string(width) + "x" + std::to_string(height));
    }
    const std::size_t levelBytes = SourceLevelBytes(width, height);
    if (pixels != nullptr && byteCount < levelBytes) {
        ThrowShortBuffer("UpdatePixelsLevel", byteCount, levelBytes);
    }
    const bool levelKept = level >= 0 && level < levelCount_ && pixels != nullptr;
    (void)DrainNativeGlErrors();
    if (IsDxtFormat(surfaceFormat_) && levelKept) {
        std::vector<std::uint8_t> blocks(pixels, pixels + levelBytes);
        UploadLevel(level, width, height, blocks.data());
        RequireAccepted("UpdatePixelsLevel", level);
        if (dxtLevels_.empty()) {
            dxtLevels_.resize(static_cast<std::size_t>(levelCount_));
        }
        dxtLevels_[static_cast<std::size_t>(level)] = std::move(blocks);
        return;
    }
    UploadLevel(level, width, height, pixels);
    RequireAccepted("UpdatePixelsLevel", level);
    if (!IsDxtFormat(surfaceFormat_) && levelKept && level > 0 && !registry_.expired()) {
        if (mipCopies_.empty()) {
            mipCopies_.resize(static_cast<std::size_t>(levelCount_));
        }
        mipCopies_[static_cast<std::size_t>(level)].assign(pixels, pixels + levelBytes);
    }
}

bool VudoZITextureRenderer::HasDefinedMipLevel(int level) const
{
    return level >= 0 && static_cast<std::size_t>(level) < dxtLevels_.size()
        && !dxtLevels_[static_cast<std::size_t>(level)].empty();
}

void VudoZITextureRenderer::BindGL(int unit) const
{
    texture_.active_bind(metagl::texture_unit(static_cast<unsigned>(unit)), kTexture2D);
}

void VudoZITextureRenderer::ShareCpuPixels(std::shared_ptr<std::vector<std::uint8_t>> pixels)
{
    if (!registry_.expired()) {
        cpuPixels_ = std::move(pixels);
    }
}

bool VudoZITextureRenderer::GetData(
    int level, int x, int y, int width, int height, void* destination, int byteCount) const
{
    if (!IsDxtFormat(surfaceFormat_) || destination == nullptr || level < 0 || level >= levelCount_) {
        return false;
    }
    const int levelWidth = LevelWidth(level);
    const int levelHeight = LevelHeight(level);
    DxtBlockRect rect;
    if (!TryDxtBlockRect(x, y, width, height, levelWidth, levelHeight, rect)) {
        return false;
    }
    if (static_cast<std::size_t>(level) >= dxtLevels_.size()) {
        return false;
    }
    const std::vector<std::uint8_t>& blocks = dxtLevels_[static_cast<std::size_t>(level)];
    const int blockBytes = DxtBlockBytes(surfaceFormat_);
    const std::size_t needed = static_cast<std::size_t>(rect.blocksWide) * static_cast<std::size_t>(rect.blocksHigh)
        * static_cast<std::size_t>(blockBytes);
    if (blocks.size() < DxtLevelBytes(surfaceFormat_, levelWidth, levelHeight) || byteCount < 0
        || static_cast<std::size_t>(byteCount) < needed) {
        return false;
    }
    CopyBlocksOutOfLevel(blocks.data(), levelWidth, rect, blockBytes, static_cast<std::uint8_t*>(destination));
    return true;
}

void VudoZITextureRenderer::release_gl_handle_only()
{
    texture_.reset_handle_no_gl();
}

void VudoZITextureRenderer::recreate_gl_resource()
{
    (void)DrainNativeGlErrors();
    texture_.create();
    std::vector<std::uint8_t> level0;
    if (IsDxtFormat(surfaceFormat_)) {
        if (!dxtLevels_.empty()) {
            level0 = dxtLevels_[0];
        }
    } else if (cpuPixels_ && !cpuPixels_->empty()) {
        level0 = *cpuPixels_;
    }
    // Missing or short kept pixels come back as zeros, never as a read past the end.
    const std::size_t levelBytes = SourceLevelBytes(width_, height_);
    if (!IsDxtFormat(surfaceFormat_) || !level0.empty()) {
        level0.resize(std::max(level0.size(), levelBytes), 0);
    }
    UploadLevel(0, width_, height_, level0.empty() ? nullptr : level0.data());
    AllocateDeclaredLevels();
    const auto& copies = IsDxtFormat(surfaceFormat_) ? dxtLevels_ : mipCopies_;
    for (int level = 1; level < levelCount_ && static_cast<std::size_t>(level) < copies.size(); ++level) {
        std::vector<std::uint8_t> copy = copies[static_cast<std::size_t>(level)];
        if (!copy.empty()) {
            copy.resize(std::max(copy.size(), SourceLevelBytes(LevelWidth(level), LevelHeight(level))), 0);
            UploadLevel(level, LevelWidth(level), LevelHeight(level), copy.data());
        }
    }
    SetMaxLevel();
    const std::string errors = DrainNativeGlErrors();
    if (!errors.empty()) {
        Logger::Error("VudoZI texture " + std::to_string(width_) + "x" + std::to_string(height_)
                + " (SurfaceFormat ordinal " + std::to_string(surfaceFormat_) + ") was not restored: " + errors,
            LogCategory::RENDER);
    }
}

bool VudoZITextureRenderer::SampledRowOrderIsBottomUp(const ITextureRenderer* texture) noexcept
{
    return dynamic_cast<const IRenderTargetRenderer*>(texture) != nullptr;
}

void VudoZITextureRenderer::UploadLevel(int level, int width, int height, const void* data)
{
    if (IsDxtFormat(surfaceFormat_)) {
        UploadDxtLevel(level, width, height, data);
    } else {
        UploadUncompressedLevel(level, width, height, data);
    }
    SetOrdinaryTextureDefaults(texture_);
}

void VudoZITextureRenderer::UploadDxtLevel(int level, int width, int height, const void* data)
{
    const std::size_t blockBytes = DxtLevelBytes(surfaceFormat_, width, height);
    texture_.bind(kTexture2D);
    std::vector<std::uint8_t> kept;
    if (data == nullptr) {
        if (level < 0 || static_cast<std::size_t>(level) >= dxtLevels_.size()) {
            texture_.set_image_2d(kTexture2D, level, width, height, nullptr);
            return;
        }
        kept = dxtLevels_[static_cast<std::size_t>(level)];
        kept.resize(std::max(kept.size(), blockBytes), 0);
        data = kept.data();
    }
    if (ContextHasS3tcEXT()) {
        texture_.set_compressed_image_2d(
            kTexture2D, level, S3tcFormatFor(surfaceFormat_), width, height, blockBytes, data);
        return;
    }
    const std::vector<std::uint8_t> rgba =
        DecodeDxtToRgba8(surfaceFormat_, static_cast<const std::uint8_t*>(data), blockBytes, width, height);
    texture_.set_image_2d(kTexture2D, level, width, height, rgba.empty() ? nullptr : rgba.data());
}

void VudoZITextureRenderer::UploadUncompressedLevel(int level, int width, int height, const void* data)
{
    const TextureUploadFormat format = TextureUploadFormatFor2D(surfaceFormat_);
    texture_.bind(kTexture2D);
    if (format.trackedRgba8) {
        texture_.set_image_2d(kTexture2D, level, width, height, data);
        return;
    }
    std::vector<std::uint8_t> converted;
    if (data != nullptr && NeedsTexelConversion(surfaceFormat_)) {
        converted = ConvertTexelsForUpload(surfaceFormat_, static_cast<const std::uint8_t*>(data),
            TexelBytes(width, height, 1, 1));
        data = converted.data();
    }
    if (format.unpackAlignment > 0) {
        metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, format.unpackAlignment);
    }
    texture_.set_image_2d(
        kTexture2D, level, format.internalFormat, width, height, format.pixelFormat, format.pixelType, data);
    if (format.unpackAlignment > 0) {
        metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, kDefaultUnpackAlignment);
    }
}

void VudoZITextureRenderer::AllocateDeclaredLevels()
{
    for (int level = 1; level < levelCount_; ++level) {
        UploadLevel(level, LevelWidth(level), LevelHeight(level), nullptr);
    }
}

void VudoZITextureRenderer::SetMaxLevel() const
{
    texture_.bind(kTexture2D);
    texture_.set_parameter(kTexture2D, metagl::TextureParameterSetter::TEXTURE_MAX_LEVEL, levelCount_ - 1);
}

void VudoZITextureRenderer::RequireAccepted(const char* operation, int level) const
{
    const std::string errors = DrainNativeGlErrors();
    if (!errors.empty()) {
        throw std::runtime_error(std::string("VudoZITextureRenderer::") + operation + ": GL rejected level "
            + std::to_string(level) + " of a " + std::to_string(width_) + "x" + std::to_string(height_)
            + " texture (SurfaceFormat ordinal " + std::to_string(surfaceFormat_) + "): " + errors);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
