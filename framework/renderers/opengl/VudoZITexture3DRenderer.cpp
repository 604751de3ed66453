#include "framework/renderers/opengl/VudoZITexture3DRenderer.h"

#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/TextureUploadFormat.h"
#include "framework/renderers/opengl/UploadUncompressedTexels.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr auto kVolume = metagl::TextureTarget::TEXTURE_3D;
constexpr int kVolumeGlLinear = 0x2601;
constexpr int kVolumeGlClampToEdge = 0x812F;

int HalvedDimension(int dimension, int level) noexcept
{
    return level >= 31 ? 1 : std::max(1, dimension >> level);
}

int VolumeLevelCount(int width, int height, int depth) noexcept
{
    int levels = 1;
    for (int largest = std::max({width, height, depth}); largest > 1; largest >>= 1) {
        ++levels;
    }
    return levels;
}

bool SpanInside(int start, int extent, int limit) noexcept
{
    return start >= 0 && extent > 0 && extent <= limit && start <= limit - extent;
}

}  // namespace

VudoZITexture3DRenderer::VudoZITexture3DRenderer(int width, int height, int depth, bool mipMap, int surfaceFormat,
    const std::shared_ptr<vudozi::ResourceRegistry>& registry, std::shared_ptr<VudoZITextureBindingState> bindingState)
    : texture_(std::move(bindingState)),
      width_(width),
      height_(height),
      depth_(depth),
      levelCount_(mipMap ? VolumeLevelCount(width, height, depth) : 1),
      surfaceFormat_(surfaceFormat),
      registry_(registry)
{
    if (width_ <= 0 || height_ <= 0 || depth_ <= 0) {
        throw std::invalid_argument("VudoZI volume texture size must be positive, got " + std::to_string(width_)
            + "x" + std::to_string(height_) + "x" + std::to_string(depth_));
    }
    TextureUploadFormat format;
    if (!TryUncompressedUploadFormat(surfaceFormat_, format)) {
        throw std::runtime_error("VudoZI: unsupported uncompressed volume SurfaceFormat");
    }
    bytesPerTexel_ = format.sourceBytesPerTexel;
    levelCopies_.resize(static_cast<std::size_t>(levelCount_));
    for (int level = 0; level < levelCount_; ++level) {
        levelCopies_[static_cast<std::size_t>(level)].assign(LevelBytes(level), 0);
    }
    CreateResources();
    if (registry) {
        registry->add(this);
    }
}

VudoZITexture3DRenderer::~VudoZITexture3DRenderer()
{
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

VudoZITexture3DRenderer::Extent VudoZITexture3DRenderer::LevelExtent(int level) const noexcept
{
    return {HalvedDimension(width_, level), HalvedDimension(height_, level), HalvedDimension(depth_, level)};
}

std::size_t VudoZITexture3DRenderer::LevelBytes(int level) const noexcept
{
    const Extent extent = LevelExtent(level);
    return TexelBytes(extent.width, extent.height, extent.depth, bytesPerTexel_);
}

bool VudoZITexture3DRenderer::IsBox(
    int level, int left, int top, int front, int width, int height, int depth) const noexcept
{
    if (level < 0 || level >= levelCount_) {
        return false;
    }
    const Extent extent = LevelExtent(level);
    return SpanInside(left, width, extent.width) && SpanInside(top, height, extent.height)
        && SpanInside(front, depth, extent.depth);
}

void VudoZITexture3DRenderer::CreateResources()
{
    texture_.create();
    texture_.bind(kVolume);
    for (int level = 0; level < levelCount_; ++level) {
        const Extent extent = LevelExtent(level);
        const std::vector<std::uint8_t>& copy = levelCopies_[static_cast<std::size_t>(level)];
        UploadUncompressedVolumeTexelsEXT(texture_, level, 0, 0, 0, extent.width, extent.height, extent.depth,
            surfaceFormat_, copy.size() < LevelBytes(level) ? nullptr : copy.data(), true);
    }
    texture_.set_parameter(kVolume, metagl::TextureParameterSetter::TEXTURE_MAX_LEVEL, levelCount_ - 1);
    texture_.set_parameter(kVolume, metagl::TextureParameterSetter::TEXTURE_MIN_FILTER, kVolumeGlLinear);
    texture_.set_parameter(kVolume, metagl::TextureParameterSetter::TEXTURE_MAG_FILTER, kVolumeGlLinear);
    texture_.set_parameter(kVolume, metagl::TextureParameterSetter::TEXTURE_WRAP_S, kVolumeGlClampToEdge);
    texture_.set_parameter(kVolume, metagl::TextureParameterSetter::TEXTURE_WRAP_T, kVolumeGlClampToEdge);
}

bool VudoZITexture3DRenderer::SetData(
    int level, int left, int top, int front, int width, int height, int depth, const void* data, int byteCount)
{
    return surfaceFormat_ == 0 && SetDataBytesEXT(level, left, top, front, width, height, depth, data, byteCount);
}

bool VudoZITexture3DRenderer::SetDataBytesEXT(
    int level, int left, int top, int front, int width, int height, int depth, const void* data, int byteCount)
{
    if (data == nullptr || !IsBox(level, left, top, front, width, height, depth) || byteCount < 0
        || static_cast<std::size_t>(byteCount) < TexelBytes(width, height, depth, bytesPerTexel_)) {
        return false;
    }
    (void)DrainNativeGlErrors();
    UploadUncompressedVolumeTexelsEXT(
        texture_, level, left, top, front, width, height, depth, surfaceFormat_, data, false);
    if (!DrainNativeGlErrors().empty()) {
        return false;
    }
    const Extent extent = LevelExtent(level);
    const auto rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerTexel_);
    std::uint8_t* copy = levelCopies_[static_cast<std::size_t>(level)].data();
    const auto* source = static_cast<const std::uint8_t*>(data);
    for (int slice = 0; slice < depth; ++slice) {
        for (int row = 0; row < height; ++row) {
            const std::size_t at = ((static_cast<std::size_t>(front + slice) * static_cast<std::size_t>(extent.height)
                                        + static_cast<std::size_t>(top + row))
                                           * static_cast<std::size_t>(extent.width)
                                       + static_cast<std::size_t>(left))
                * static_cast<std::size_t>(bytesPerTexel_);
            std::memcpy(copy + at, source, rowBytes);
            source += rowBytes;
        }
    }
    return true;
}

bool VudoZITexture3DRenderer::GetData(
    int level, int left, int top, int front, int width, int height, int depth, void* out, int byteCount) const
{
    return surfaceFormat_ == 0 && GetDataBytesEXT(level, left, top, front, width, height, depth, out, byteCount);
}

bool VudoZITexture3DRenderer::GetDataBytesEXT(
    int level, int left, int top, int front, int width, int height, int depth, void* out, int byteCount) const
{
    if (out == nullptr || !IsBox(level, left, top, front, width, height, depth) || byteCount < 0
        || static_cast<std::size_t>(byteCount) < TexelBytes(width, height, depth, bytesPerTexel_)) {
        return false;
    }
    const std::vector<std::uint8_t>& copy = levelCopies_[static_cast<std::size_t>(level)];
    if (copy.size() < LevelBytes(level)) {
        return false;
    }
    const Extent extent = LevelExtent(level);
    const auto rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerTexel_);
    auto* destination = static_cast<std::uint8_t*>(out);
    for (int slice = 0; slice < depth; ++slice) {
        for (int row = 0; row < height; ++row) {
            const std::size_t at = ((static_cast<std::size_t>(front + slice) * static_cast<std::size_t>(extent.height)
                                        + static_cast<std::size_t>(top + row))
                                           * static_cast<std::size_t>(extent.width)
                                       + static_cast<std::size_t>(left))
                * static_cast<std::size_t>(bytesPerTexel_);
            std::memcpy(destination, copy.data() + at, rowBytes);
            destination += rowBytes;
        }
    }
    return true;
}

void VudoZITexture3DRenderer::BindGL(int unit) const
{
    texture_.active_bind(metagl::texture_unit(static_cast<unsigned>(unit)), kVolume);
}

void VudoZITexture3DRenderer::GetDimensionsEXT(int& width, int& height, int& depth) const
{
    width = width_;
    height = height_;
    depth = depth_;
}

void VudoZITexture3DRenderer::release_gl_handle_only()
{
    texture_.reset_handle_no_gl();
}

void VudoZITexture3DRenderer::recreate_gl_resource()
{
    CreateResources();
}

}  // namespace VRA::Internal::Renderers::VudoZI
