#include "framework/renderers/opengl/VudoZITextureCubeRenderer.h"

#include "framework/renderers/opengl/ContextHasS3tcEXT.h"
#include "framework/renderers/opengl/CubeFaceTargets.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/DxtBlockLayout.h"
#include "framework/renderers/opengl/TextureUploadFormat.h"
#include "framework/renderers/opengl/UploadUncompressedTexels.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/MipLevelCount.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr auto kCubeMap = metagl::TextureTarget::TEXTURE_CUBE_MAP;
constexpr int kCubeGlLinear = 0x2601;
constexpr int kCubeGlClampToEdge = 0x812F;

bool CubeFaceInRange(int face) noexcept
{
    return face >= 0 && face < 6;
}

bool RectangleInsideSquare(int x, int y, int width, int height, int edge) noexcept
{
    return x >= 0 && y >= 0 && width > 0 && height > 0 && width <= edge && height <= edge && x <= edge - width
        && y <= edge - height;
}

bool LengthHolds(int byteCount, std::size_t needed) noexcept
{
    return byteCount >= 0 && static_cast<std::size_t>(byteCount) >= needed;
}

// Rows of a tightly packed rectangle to or from a whole level copy.
void CopyRectangleIntoLevel(std::uint8_t* level, int levelWidth, int x, int y, int width, int height,
    int bytesPerTexel, const std::uint8_t* source)
{
    const auto rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerTexel);
    for (int row = 0; row < height; ++row) {
        const std::size_t at = (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(levelWidth)
                                   + static_cast<std::size_t>(x))
            * static_cast<std::size_t>(bytesPerTexel);
        std::memcpy(level + at, source + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
}

void CopyRectangleOutOfLevel(const std::uint8_t* level, int levelWidth, int x, int y, int width, int height,
    int bytesPerTexel, std::uint8_t* destination)
{
    const auto rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerTexel);
    for (int row = 0; row < height; ++row) {
        const std::size_t at = (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(levelWidth)
                                   + static_cast<std::size_t>(x))
            * static_cast<std::size_t>(bytesPerTexel);
        std::memcpy(destination + static_cast<std::size_t>(row) * rowBytes, level + at, rowBytes);
    }
}

// Errors already queued belong to someone else's call.
void DropPendingCubeErrors()
{
    (void)DrainNativeGlErrors();
}

bool CubeUploadAccepted()
{
    return DrainNativeGlErrors().empty();
}

}  // namespace

VudoZITextureCubeRenderer::VudoZITextureCubeRenderer(int size, bool mipMap, int surfaceFormat,
    const std::shared_ptr<vudozi::ResourceRegistry>& registry, std::shared_ptr<VudoZITextureBindingState> bindingState)
    : texture_(std::move(bindingState)),
      size_(size),
      surfaceFormat_(surfaceFormat),
      levelCount_(mipMap ? vudozi::full_mip_level_count(size, size) : 1),
      registry_(registry)
{
    if (size_ <= 0) {
        throw std::invalid_argument("VudoZI cube texture size must be positive, got " + std::to_string(size_));
    }
    const auto copies = static_cast<std::size_t>(6 * levelCount_);
    if (IsDxtFormat(surfaceFormat_)) {
        dxtCopies_.resize(copies);
    } else {
        TextureUploadFormat format;
        if (!TryUncompressedUploadFormat(surfaceFormat_, format)) {
            throw std::runtime_error("VudoZI: unsupported uncompressed cube SurfaceFormat");
        }
        bytesPerTexel_ = format.sourceBytesPerTexel;
        texelCopies_.resize(copies);
        for (int face = 0; face < 6; ++face) {
            for (int level = 0; level < levelCount_; ++level) {
                texelCopies_[CopyIndex(face, level)].assign(LevelTexelBytes(level), 0);
            }
        }
    }
    CreateResources();
    if (registry) {
        registry->add(this);
    }
}

VudoZITextureCubeRenderer::~VudoZITextureCubeRenderer()
{
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

int VudoZITextureCubeRenderer::LevelSize(int level) const noexcept
{
    return level >= 31 ? 1 : std::max(1, size_ >> level);
}

std::size_t VudoZITextureCubeRenderer::CopyIndex(int face, int level) const noexcept
{
    return static_cast<std::size_t>(face * levelCount_ + level);
}

std::size_t VudoZITextureCubeRenderer::LevelTexelBytes(int level) const noexcept
{
    return TexelBytes(LevelSize(level), LevelSize(level), 1, bytesPerTexel_);
}

bool VudoZITextureCubeRenderer::IsTexelRectangle(
    int face, int level, int x, int y, int width, int height) const noexcept
{
    return !IsDxtFormat(surfaceFormat_) && CubeFaceInRange(face) && level >= 0 && level < levelCount_
        && RectangleInsideSquare(x, y, width, height, LevelSize(level));
}

void VudoZITextureCubeRenderer::CreateResources()
{
    texture_.create();
    texture_.bind(kCubeMap);
    for (int face = 0; face < 6; ++face) {
        for (int level = 0; level < levelCount_; ++level) {
            if (IsDxtFormat(surfaceFormat_)) {
                UploadDxtFaceLevel(face, level);
                continue;
            }
            const std::vector<std::uint8_t>& copy = texelCopies_[CopyIndex(face, level)];
            const int edge = LevelSize(level);
            UploadUncompressedCubeTexelsEXT(texture_, kCubeFaceTargets[static_cast<std::size_t>(face)], level, 0, 0,
                edge, edge, surfaceFormat_, copy.size() < LevelTexelBytes(level) ? nullptr : copy.data(), true);
        }
    }
    texture_.set_parameter(kCubeMap, metagl::TextureParameterSetter::TEXTURE_MAX_LEVEL, levelCount_ - 1);
    texture_.set_parameter(kCubeMap, metagl::TextureParameterSetter::TEXTURE_MIN_FILTER, kCubeGlLinear);
    texture_.set_parameter(kCubeMap, metagl::TextureParameterSetter::TEXTURE_MAG_FILTER, kCubeGlLinear);
    texture_.set_parameter(kCubeMap, metagl::TextureParameterSetter::TEXTURE_WRAP_S, kCubeGlClampToEdge);
    texture_.set_parameter(kCubeMap, metagl::TextureParameterSetter::TEXTURE_WRAP_T, kCubeGlClampToEdge);
}

void VudoZITextureCubeRenderer::UploadDxtFaceLevel(int face, int level)
{
    const int edge = LevelSize(level);
    const std::size_t levelBytes = DxtLevelBytes(surfaceFormat_, edge, edge);
    std::vector<std::uint8_t>& copy = dxtCopies_[CopyIndex(face, level)];
    if (copy.size() < levelBytes) {
        copy.resize(levelBytes, 0);
    }
    const metagl::TextureTarget target = kCubeFaceTargets[static_cast<std::size_t>(face)];
    if (ContextHasS3tcEXT()) {
        texture_.set_compressed_image_2d(
            target, level, S3tcFormatFor(surfaceFormat_), edge, edge, levelBytes, copy.data());
        return;
    }
    UploadUncompressedCubeTexelsEXT(texture_, target, level, 0, 0, edge, edge, 0, nullptr, true);
    const std::vector<std::uint8_t> rgba = DecodeDxtToRgba8(surfaceFormat_, copy.data(), copy.size(), edge, edge);
    texture_.set_sub_image_2d(
        target, level, 0, 0, edge, edge, metagl::PixelFormat::RGBA, metagl::PixelType::UNSIGNED_BYTE, rgba.data());
}

bool VudoZITextureCubeRenderer::SetData(
    int face, int level, int x, int y, int width, int height, const void* data, int byteCount)
{
    return surfaceFormat_ == 0 && SetDataBytesEXT(face, level, x, y, width, height, data, byteCount);
}

bool VudoZITextureCubeRenderer::SetDataBytesEXT(
    int face, int level, int x, int y, int width, int height, const void* data, int byteCount)
{
    if (data == nullptr || !IsTexelRectangle(face, level, x, y, width, height)
        || !LengthHolds(byteCount, TexelBytes(width, height, 1, bytesPerTexel_))) {
        return false;
    }
    DropPendingCubeErrors();
    texture_.bind(kCubeMap);
    UploadUncompressedCubeTexelsEXT(texture_, kCubeFaceTargets[static_cast<std::size_t>(face)], level, x, y, width,
        height, surfaceFormat_, data, false);
    if (!CubeUploadAccepted()) {
        return false;
    }
    std::vector<std::uint8_t>& copy = texelCopies_[CopyIndex(face, level)];
    copy.resize(std::max(copy.size(), LevelTexelBytes(level)), 0);
    CopyRectangleIntoLevel(copy.data(), LevelSize(level), x, y, width, height, bytesPerTexel_,
        static_cast<const std::uint8_t*>(data));
    return true;
}

bool VudoZITextureCubeRenderer::GetDataBytesEXT(
    int face, int level, int x, int y, int width, int height, void* out, int byteCount) const
{
    if (out == nullptr || !IsTexelRectangle(face, level, x, y, width, height)
        || !LengthHolds(byteCount, TexelBytes(width, height, 1, bytesPerTexel_))) {
        return false;
    }
    const std::vector<std::uint8_t>& copy = texelCopies_[CopyIndex(face, level)];
    if (copy.size() < LevelTexelBytes(level)) {
        return false;
    }
    CopyRectangleOutOfLevel(copy.data(), LevelSize(level), x, y, width, height, bytesPerTexel_,
        static_cast<std::uint8_t*>(out));
    return true;
}

bool VudoZITextureCubeRenderer::SetCompressedDataEXT(
    int face, int level, int x, int y, int width, int height, const void* data, int byteCount)
{
    DxtBlockRect rect;
    if (!IsDxtFormat(surfaceFormat_) || !CubeFaceInRange(face) || data == nullptr || level < 0
        || level >= levelCount_ || !TryDxtBlockRect(x, y, width, height, LevelSize(level), LevelSize(level), rect)) {
        return false;
    }
    const int blockBytes = DxtBlockBytes(surfaceFormat_);
    const std::size_t given = DxtLevelBytes(surfaceFormat_, width, height);
    if (!LengthHolds(byteCount, given)) {
        return false;
    }
    const int edge = LevelSize(level);
    std::vector<std::uint8_t> updated = dxtCopies_[CopyIndex(face, level)];
    updated.resize(std::max(updated.size(), DxtLevelBytes(surfaceFormat_, edge, edge)), 0);
    CopyBlocksIntoLevel(updated.data(), edge, rect, blockBytes, static_cast<const std::uint8_t*>(data));

    DropPendingCubeErrors();
    texture_.bind(kCubeMap);
    const metagl::TextureTarget target = kCubeFaceTargets[static_cast<std::size_t>(face)];
    if (ContextHasS3tcEXT()) {
        texture_.set_compressed_sub_image_2d(
            target, level, x, y, width, height, S3tcFormatFor(surfaceFormat_), given, data);
    } else {
        const std::vector<std::uint8_t> rgba =
            DecodeDxtToRgba8(surfaceFormat_, static_cast<const std::uint8_t*>(data), given, width, height);
        texture_.set_sub_image_2d(target, level, x, y, width, height, metagl::PixelFormat::RGBA,
            metagl::PixelType::UNSIGNED_BYTE, rgba.data());
    }
    if (!CubeUploadAccepted()) {
        return false;
    }
    dxtCopies_[CopyIndex(face, level)] = std::move(updated);
    return true;
}

bool VudoZITextureCubeRenderer::GetCompressedDataEXT(
    int face, int level, int x, int y, int width, int height, void* out, int byteCount) const
{
    DxtBlockRect rect;
    if (!IsDxtFormat(surfaceFormat_) || !CubeFaceInRange(face) || out == nullptr || level < 0
        || level >= levelCount_ || !TryDxtBlockRect(x, y, width, height, LevelSize(level), LevelSize(level), rect)
        || !LengthHolds(byteCount, DxtLevelBytes(surfaceFormat_, width, height))) {
        return false;
    }
    const int edge = LevelSize(level);
    const std::vector<std::uint8_t>& copy = dxtCopies_[CopyIndex(face, level)];
    if (copy.size() < DxtLevelBytes(surfaceFormat_, edge, edge)) {
        return false;
    }
    CopyBlocksOutOfLevel(copy.data(), edge, rect, DxtBlockBytes(surfaceFormat_), static_cast<std::uint8_t*>(out));
    return true;
}

bool VudoZITextureCubeRenderer::GetData(
    int face, int level, int x, int y, int width, int height, void* out, int byteCount) const
{
    if (!CubeFaceInRange(face) || out == nullptr || level < 0 || level >= levelCount_
        || !RectangleInsideSquare(x, y, width, height, LevelSize(level))
        || !LengthHolds(byteCount, TexelBytes(width, height, 1, 4))) {
        return false;
    }
    if (surfaceFormat_ == 0) {
        return GetDataBytesEXT(face, level, x, y, width, height, out, byteCount);
    }
    if (!IsDxtFormat(surfaceFormat_)) {
        return false;
    }
    const int edge = LevelSize(level);
    const std::vector<std::uint8_t>& copy = dxtCopies_[CopyIndex(face, level)];
    const std::vector<std::uint8_t> rgba = DecodeDxtToRgba8(surfaceFormat_, copy.data(), copy.size(), edge, edge);
    if (rgba.empty()) {
        return false;
    }
    CopyRectangleOutOfLevel(rgba.data(), edge, x, y, width, height, 4, static_cast<std::uint8_t*>(out));
    return true;
}

void VudoZITextureCubeRenderer::BindGL(int unit) const
{
    texture_.active_bind(metagl::texture_unit(static_cast<unsigned>(unit)), kCubeMap);
}

void VudoZITextureCubeRenderer::ShareCpuPixels(int face, std::shared_ptr<std::vector<std::uint8_t>> pixels)
{
    if (CubeFaceInRange(face)) {
        facePixels_[static_cast<std::size_t>(face)] = std::move(pixels);
    }
}

void VudoZITextureCubeRenderer::release_gl_handle_only()
{
    texture_.reset_handle_no_gl();
}

void VudoZITextureCubeRenderer::recreate_gl_resource()
{
    CreateResources();
}

}  // namespace VRA::Internal::Renderers::VudoZI
