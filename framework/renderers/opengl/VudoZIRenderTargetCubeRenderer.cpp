#include "framework/renderers/opengl/VudoZIRenderTargetCubeRenderer.h"

#include "framework/renderers/opengl/ApplyRenderTargetChannelSwizzle.h"
#include "framework/renderers/opengl/ClampRenderTargetSamples.h"
#include "framework/renderers/opengl/CubeFaceTargets.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/FramebufferBindingsScope.h"
#include "framework/renderers/opengl/NativeDetail.h"
#include "framework/renderers/opengl/ReadRenderTargetPixels.h"
#include "framework/renderers/opengl/RenderTargetColorStorage.h"
#include "framework/renderers/opengl/RenderTargetDepthStorage.h"
#include "framework/renderers/opengl/ScissorOffForBlit.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/MipLevelCount.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr auto kTargetCubeMap = metagl::TextureTarget::TEXTURE_CUBE_MAP;
constexpr auto kCubeAnyFramebuffer = metagl::FramebufferTarget::FRAMEBUFFER;
constexpr int kTargetCubeGlLinear = 0x2601;
constexpr int kTargetCubeGlClampToEdge = 0x812F;
constexpr int kTargetCubeAlignmentReset = 4;

metagl::TextureTarget FaceTarget(int face) noexcept
{
    return kCubeFaceTargets[static_cast<std::size_t>(face)];
}

// Row i and row rows - 1 - i trade places: GL's bottom-up rows to top first and back.
void FlipRowsInPlace(std::uint8_t* pixels, std::size_t rowBytes, int rows)
{
    std::vector<std::uint8_t> held(rowBytes);
    for (int row = 0; row < rows / 2; ++row) {
        std::uint8_t* upper = pixels + static_cast<std::size_t>(row) * rowBytes;
        std::uint8_t* lower = pixels + static_cast<std::size_t>(rows - 1 - row) * rowBytes;
        std::memcpy(held.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, held.data(), rowBytes);
    }
}

}  // namespace

VudoZIRenderTargetCubeRenderer::VudoZIRenderTargetCubeRenderer(int size, int depthFormat,
    const std::shared_ptr<vudozi::ResourceRegistry>& registry, std::weak_ptr<VudoZIBoundTargetEXT> boundTarget,
    bool mipMap, int multiSampleCount, int surfaceFormat, std::shared_ptr<VudoZITextureBindingState> bindingState)
    : texture_(std::move(bindingState)),
      size_(size),
      depthFormat_(depthFormat),
      surfaceFormat_(surfaceFormat),
      levelCount_(mipMap ? vudozi::full_mip_level_count(size, size) : 1),
      multiSampleCount_(multiSampleCount),
      requestedSamples_(multiSampleCount),
      registry_(registry),
      boundTarget_(std::move(boundTarget))
{
    if (size_ <= 0) {
        throw std::invalid_argument("VudoZI cube render target size must be positive, got " + std::to_string(size_));
    }
    CreateResources();
    if (registry) {
        registry->add(this);
    }
}

VudoZIRenderTargetCubeRenderer::~VudoZIRenderTargetCubeRenderer()
{
    DetachFromBindingEXT();
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

int VudoZIRenderTargetCubeRenderer::LevelSize(int level) const noexcept
{
    return level >= 31 ? 1 : std::max(1, size_ >> level);
}

void VudoZIRenderTargetCubeRenderer::DestroyResources()
{
    renderFramebuffer_.destroy();
    resolveFramebuffer_.destroy();
    depthStencilBuffer_.destroy();
    for (vudozi::Renderbuffer& buffer : faceMsaaColorBuffers_) {
        buffer.destroy();
    }
    texture_.destroy();
}

void VudoZIRenderTargetCubeRenderer::CreateResources()
{
    const FramebufferBindingsScope restore;
    if (!HasOwnRenderTargetStorage(surfaceFormat_)) {
        surfaceFormat_ = 0;
    }
    const RenderTargetColorStorage storage = RenderTargetColorStorageFor(surfaceFormat_);
    DestroyResources();

    texture_.create();
    texture_.bind(kTargetCubeMap);
    for (int face = 0; face < 6; ++face) {
        for (int level = 0; level < levelCount_; ++level) {
            texture_.set_image_2d(FaceTarget(face), level, storage.internalFormat, LevelSize(level),
                LevelSize(level), storage.pixelFormat, storage.pixelType, nullptr);
        }
    }
    ApplyRenderTargetChannelSwizzle(texture_, kTargetCubeMap, surfaceFormat_);
    texture_.set_parameter(kTargetCubeMap, metagl::TextureParameterSetter::TEXTURE_MAX_LEVEL, levelCount_ - 1);
    texture_.set_parameter(kTargetCubeMap, metagl::TextureParameterSetter::TEXTURE_MIN_FILTER, kTargetCubeGlLinear);
    texture_.set_parameter(kTargetCubeMap, metagl::TextureParameterSetter::TEXTURE_MAG_FILTER, kTargetCubeGlLinear);
    texture_.set_parameter(kTargetCubeMap, metagl::TextureParameterSetter::TEXTURE_WRAP_S, kTargetCubeGlClampToEdge);
    texture_.set_parameter(kTargetCubeMap, metagl::TextureParameterSetter::TEXTURE_WRAP_T, kTargetCubeGlClampToEdge);

    int samples = requestedSamples_;
    if (samples > 0) {
        metagl::GLint maxSamples = 0;
        metagl::glGetIntegerv(metagl::GetParameter::MAX_SAMPLES, &maxSamples);
        if (maxSamples > 0 && maxSamples < samples) {
            samples = maxSamples;
        }
        samples = ClampRenderTargetSamples(storage, samples, true, texture_.BindingState());
    }
    multiSampleCount_ = std::max(samples, 0);

    renderFramebuffer_.create();
    renderFramebuffer_.bind(kCubeAnyFramebuffer);
    if (multiSampleCount_ > 0) {
        for (vudozi::Renderbuffer& buffer : faceMsaaColorBuffers_) {
            buffer.create();
            buffer.bind();
            buffer.set_storage_multisample(multiSampleCount_, storage.internalFormat, size_, size_);
        }
        renderFramebuffer_.attach_renderbuffer(
            kCubeAnyFramebuffer, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, faceMsaaColorBuffers_[0]);
        resolveFramebuffer_.create();
    }
    const RenderTargetDepthStorage depth = RenderTargetDepthStorageFor(depthFormat_);
    if (depth.present) {
        depthStencilBuffer_.create();
        depthStencilBuffer_.bind();
        if (multiSampleCount_ > 0) {
            depthStencilBuffer_.set_storage_multisample(multiSampleCount_, depth.internalFormat, size_, size_);
        } else {
            depthStencilBuffer_.set_storage(depth.internalFormat, size_, size_);
        }
        renderFramebuffer_.attach_renderbuffer(kCubeAnyFramebuffer, depth.attachment, depthStencilBuffer_);
    }
}

bool VudoZIRenderTargetCubeRenderer::IsFaceRectangle(
    int face, int level, int x, int y, int width, int height) const noexcept
{
    if (face < 0 || face >= 6 || level < 0 || level >= levelCount_ || x < 0 || y < 0 || width <= 0 || height <= 0) {
        return false;
    }
    const int edge = LevelSize(level);
    return width <= edge && height <= edge && x <= edge - width && y <= edge - height;
}

bool VudoZIRenderTargetCubeRenderer::SetData(
    int face, int level, int x, int y, int width, int height, const void* data, int byteCount)
{
    return SetDataBytesEXT(face, level, x, y, width, height, data, byteCount);
}

bool VudoZIRenderTargetCubeRenderer::SetDataBytesEXT(
    int face, int level, int x, int y, int width, int height, const void* data, int byteCount)
{
    const RenderTargetColorStorage storage = RenderTargetColorStorageFor(surfaceFormat_);
    const std::int64_t needed = static_cast<std::int64_t>(width) * height * storage.bytesPerPixel;
    if (data == nullptr || !IsFaceRectangle(face, level, x, y, width, height) || byteCount < needed) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(storage.bytesPerPixel);
    std::vector<std::uint8_t> bottomUp(static_cast<const std::uint8_t*>(data),
        static_cast<const std::uint8_t*>(data) + rowBytes * static_cast<std::size_t>(height));
    FlipRowsInPlace(bottomUp.data(), rowBytes, height);
    (void)DrainNativeGlErrors();
    texture_.bind(kTargetCubeMap);
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, RenderTargetRowAlignment(storage));
    texture_.set_sub_image_2d(FaceTarget(face), level, x, LevelSize(level) - y - height, width, height,
        storage.pixelFormat, storage.pixelType, bottomUp.data());
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, kTargetCubeAlignmentReset);
    return DrainNativeGlErrors().empty();
}

bool VudoZIRenderTargetCubeRenderer::GetData(
    int face, int level, int x, int y, int width, int height, void* out, int byteCount) const
{
    return GetDataBytesEXT(face, level, x, y, width, height, out, byteCount);
}

bool VudoZIRenderTargetCubeRenderer::GetDataBytesEXT(
    int face, int level, int x, int y, int width, int height, void* out, int byteCount) const
{
    const RenderTargetColorStorage storage = RenderTargetColorStorageFor(surfaceFormat_);
    const std::int64_t needed = static_cast<std::int64_t>(width) * height * storage.bytesPerPixel;
    if (out == nullptr || !IsFaceRectangle(face, level, x, y, width, height) || byteCount < needed) {
        return false;
    }
    vudozi::Framebuffer reader;
    reader.create();
    reader.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    reader.attach_texture_2d(metagl::FramebufferTarget::READ_FRAMEBUFFER,
        metagl::FramebufferAttachment::COLOR_ATTACHMENT0, FaceTarget(face), texture_, level);
    reader.set_read_buffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
    bool read = false;
    if (reader.is_complete(metagl::FramebufferTarget::READ_FRAMEBUFFER)) {
        read = ReadRenderTargetPixels(
            surfaceFormat_, storage, x, LevelSize(level) - y - height, width, height, out);
        if (read) {
            FlipRowsInPlace(static_cast<std::uint8_t*>(out),
                static_cast<std::size_t>(width) * static_cast<std::size_t>(storage.bytesPerPixel), height);
        }
    }
    metagl::glBindFramebuffer(metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{0});
    return read;
}

void VudoZIRenderTargetCubeRenderer::BindGL(int unit) const
{
    texture_.active_bind(metagl::texture_unit(static_cast<unsigned>(unit)), kTargetCubeMap);
}

void VudoZIRenderTargetCubeRenderer::BindAsRenderTargetFace(int face)
{
    currentFace_ = face;
    renderFramebuffer_.bind(kCubeAnyFramebuffer);
    AttachColorToMRT(renderFramebuffer_, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, face);
}

void VudoZIRenderTargetCubeRenderer::UnbindAsRenderTarget()
{
    UnbindMRTFace(currentFace_);
}

void VudoZIRenderTargetCubeRenderer::UnbindMRTFace(int face)
{
    if (multiSampleCount_ > 0) {
        ResolveFaceEXT(face);
        metagl::glBindFramebuffer(kCubeAnyFramebuffer, metagl::FramebufferId{0});
    }
    if (levelCount_ > 1) {
        texture_.bind(kTargetCubeMap);
        texture_.generate_mipmap(kTargetCubeMap);
    }
    metagl::glBindFramebuffer(kCubeAnyFramebuffer, metagl::FramebufferId{0});
}

void VudoZIRenderTargetCubeRenderer::ResolveFaceEXT(int face) const
{
    if (multiSampleCount_ <= 0 || face < 0 || face >= 6) {
        return;
    }
    renderFramebuffer_.bind(kCubeAnyFramebuffer);
    renderFramebuffer_.attach_renderbuffer(kCubeAnyFramebuffer, metagl::FramebufferAttachment::COLOR_ATTACHMENT0,
        faceMsaaColorBuffers_[static_cast<std::size_t>(face)]);
    resolveFramebuffer_.bind(kCubeAnyFramebuffer);
    resolveFramebuffer_.attach_texture_2d(
        kCubeAnyFramebuffer, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, FaceTarget(face), texture_, 0);
    renderFramebuffer_.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    resolveFramebuffer_.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
    const ScissorOffForBlit scissorOff;
    metagl::glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, metagl::ClearBufferBit::COLOR_BUFFER_BIT,
        metagl::BlitFilter::NEAREST);
}

void VudoZIRenderTargetCubeRenderer::AttachColorToMRT(
    const vudozi::Framebuffer& framebuffer, metagl::FramebufferAttachment attachment, int face) const
{
    const int clamped = std::clamp(face, 0, 5);
    if (multiSampleCount_ > 0) {
        framebuffer.attach_renderbuffer(
            kCubeAnyFramebuffer, attachment, faceMsaaColorBuffers_[static_cast<std::size_t>(clamped)]);
    } else {
        framebuffer.attach_texture_2d(kCubeAnyFramebuffer, attachment, FaceTarget(clamped), texture_, 0);
    }
}

void VudoZIRenderTargetCubeRenderer::AttachDepthToMRT(const vudozi::Framebuffer& framebuffer) const
{
    const RenderTargetDepthStorage depth = RenderTargetDepthStorageFor(depthFormat_);
    if (depth.present) {
        framebuffer.attach_renderbuffer(kCubeAnyFramebuffer, depth.attachment, depthStencilBuffer_);
    }
}

std::string VudoZIRenderTargetCubeRenderer::TraceNativeDetailEXT() const
{
    const std::size_t face = static_cast<std::size_t>(std::clamp(currentFace_, 0, 5));
    return NativeDetail(renderFramebuffer_.native_handle(), texture_.native_handle(),
               depthStencilBuffer_.native_handle(), faceMsaaColorBuffers_[face].native_handle(),
               resolveFramebuffer_.native_handle(), size_, size_, multiSampleCount_, levelCount_)
        + " face=" + std::to_string(currentFace_);
}

void VudoZIRenderTargetCubeRenderer::release_gl_handle_only()
{
    renderFramebuffer_.reset_handle_no_gl();
    resolveFramebuffer_.reset_handle_no_gl();
    depthStencilBuffer_.reset_handle_no_gl();
    for (vudozi::Renderbuffer& buffer : faceMsaaColorBuffers_) {
        buffer.reset_handle_no_gl();
    }
    texture_.reset_handle_no_gl();
}

void VudoZIRenderTargetCubeRenderer::recreate_gl_resource()
{
    CreateResources();
}

void VudoZIRenderTargetCubeRenderer::DetachFromBindingEXT() noexcept
{
    if (const auto bound = boundTarget_.lock()) {
        bound->Forget(this);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
