#include "framework/renderers/opengl/VudoZIRenderTargetRenderer.h"

#include "framework/renderers/opengl/ApplyRenderTargetChannelSwizzle.h"
#include "framework/renderers/opengl/ClampRenderTargetSamples.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/FramebufferBindingsScope.h"
#include "framework/renderers/opengl/NativeDetail.h"
#include "framework/renderers/opengl/ReadRenderTargetPixels.h"
#include "framework/renderers/opengl/RenderTargetColorStorage.h"
#include "framework/renderers/opengl/RenderTargetDepthStorage.h"
#include "framework/renderers/opengl/ScissorOffForBlit.h"
#include "framework/renderers/opengl/metagl/FramebufferStatusText.h"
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

constexpr auto kTargetTexture2D = metagl::TextureTarget::TEXTURE_2D;
constexpr auto kAnyFramebuffer = metagl::FramebufferTarget::FRAMEBUFFER;
constexpr int kTargetGlLinear = 0x2601;
constexpr int kTargetGlClampToEdge = 0x812F;
constexpr int kTargetUnpackReset = 4;

void BindFramebufferZero(metagl::FramebufferTarget target)
{
    metagl::glBindFramebuffer(target, metagl::FramebufferId{0});
}

void ReverseRows(std::uint8_t* pixels, std::size_t rowBytes, int rows)
{
    std::vector<std::uint8_t> swap(rowBytes);
    for (int row = 0; row < rows / 2; ++row) {
        std::uint8_t* top = pixels + static_cast<std::size_t>(row) * rowBytes;
        std::uint8_t* bottom = pixels + static_cast<std::size_t>(rows - 1 - row) * rowBytes;
        std::memcpy(swap.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, swap.data(), rowBytes);
    }
}

[[noreturn]] void ThrowUnsupportedTargetUpload()
{
    throw std::runtime_error("VudoZIRenderTargetRenderer::UpdatePixelsLevel: unsupported SurfaceFormat.");
}

}  // namespace

VudoZIRenderTargetRenderer::VudoZIRenderTargetRenderer(int width, int height, int depthFormat,
    const std::shared_ptr<vudozi::ResourceRegistry>& registry, std::weak_ptr<VudoZIBoundTargetEXT> boundTarget,
    bool mipMap, int multiSampleCount, int surfaceFormat, std::shared_ptr<VudoZITextureBindingState> bindingState)
    : texture_(std::move(bindingState)),
      width_(width),
      height_(height),
      depthFormat_(depthFormat),
      surfaceFormat_(surfaceFormat),
      levelCount_(mipMap ? vudozi::full_mip_level_count(width, height) : 1),
      multiSampleCount_(multiSampleCount),
      requestedSamples_(multiSampleCount),
      registry_(registry),
      boundTarget_(std::move(boundTarget))
{
    if (width_ <= 0 || height_ <= 0) {
        throw std::invalid_argument("VudoZI render target size must be positive, got " + std::to_string(width_)
            + "x" + std::to_string(height_));
    }
    CreateResources();
    if (registry) {
        registry->add(this);
    }
}

VudoZIRenderTargetRenderer::~VudoZIRenderTargetRenderer()
{
    DetachFromBindingEXT();
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

int VudoZIRenderTargetRenderer::LevelWidth(int level) const noexcept
{
    return level >= 31 ? 1 : std::max(1, width_ >> level);
}

int VudoZIRenderTargetRenderer::LevelHeight(int level) const noexcept
{
    return level >= 31 ? 1 : std::max(1, height_ >> level);
}

void VudoZIRenderTargetRenderer::DestroyResources()
{
    renderFramebuffer_.destroy();
    resolveFramebuffer_.destroy();
    depthStencilBuffer_.destroy();
    msaaColorBuffer_.destroy();
    texture_.destroy();
}

void VudoZIRenderTargetRenderer::CreateResources()
{
    const FramebufferBindingsScope restore;
    if (!HasOwnRenderTargetStorage(surfaceFormat_)) {
        surfaceFormat_ = 0;
    }
    const RenderTargetColorStorage storage = RenderTargetColorStorageFor(surfaceFormat_);
    DestroyResources();

    texture_.create();
    texture_.bind(kTargetTexture2D);
    for (int level = 0; level < levelCount_; ++level) {
        texture_.set_image_2d(kTargetTexture2D, level, storage.internalFormat, LevelWidth(level), LevelHeight(level),
            storage.pixelFormat, storage.pixelType, nullptr);
    }
    ApplyRenderTargetChannelSwizzle(texture_, kTargetTexture2D, surfaceFormat_);
    texture_.set_parameter(kTargetTexture2D, metagl::TextureParameterSetter::TEXTURE_MAX_LEVEL, levelCount_ - 1);
    texture_.set_parameter(kTargetTexture2D, metagl::TextureParameterSetter::TEXTURE_MIN_FILTER, kTargetGlLinear);
    texture_.set_parameter(kTargetTexture2D, metagl::TextureParameterSetter::TEXTURE_MAG_FILTER, kTargetGlLinear);
    texture_.set_parameter(kTargetTexture2D, metagl::TextureParameterSetter::TEXTURE_WRAP_S, kTargetGlClampToEdge);
    texture_.set_parameter(kTargetTexture2D, metagl::TextureParameterSetter::TEXTURE_WRAP_T, kTargetGlClampToEdge);

    int samples = requestedSamples_;
    if (samples > 0) {
        metagl::GLint maxSamples = 0;
        metagl::glGetIntegerv(metagl::GetParameter::MAX_SAMPLES, &maxSamples);
        if (maxSamples > 0 && maxSamples < samples) {
            samples = maxSamples;
        }
        samples = ClampRenderTargetSamples(storage, samples, false, texture_.BindingState());
    }
    multiSampleCount_ = std::max(samples, 0);

    renderFramebuffer_.create();
    renderFramebuffer_.bind(kAnyFramebuffer);
    if (multiSampleCount_ < 1) {
        renderFramebuffer_.attach_texture_2d(
            kAnyFramebuffer, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, kTargetTexture2D, texture_, 0);
    } else {
        msaaColorBuffer_.create();
        msaaColorBuffer_.bind();
        msaaColorBuffer_.set_storage_multisample(multiSampleCount_, storage.internalFormat, width_, height_);
        renderFramebuffer_.attach_renderbuffer(
            kAnyFramebuffer, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, msaaColorBuffer_);
        resolveFramebuffer_.create();
        resolveFramebuffer_.bind(kAnyFramebuffer);
        resolveFramebuffer_.attach_texture_2d(
            kAnyFramebuffer, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, kTargetTexture2D, texture_, 0);
        renderFramebuffer_.bind(kAnyFramebuffer);
    }
    const RenderTargetDepthStorage depth = RenderTargetDepthStorageFor(depthFormat_);
    if (depth.present) {
        depthStencilBuffer_.create();
        depthStencilBuffer_.bind();
        if (multiSampleCount_ > 0) {
            depthStencilBuffer_.set_storage_multisample(multiSampleCount_, depth.internalFormat, width_, height_);
        } else {
            depthStencilBuffer_.set_storage(depth.internalFormat, width_, height_);
        }
        renderFramebuffer_.attach_renderbuffer(kAnyFramebuffer, depth.attachment, depthStencilBuffer_);
    }
    const metagl::FramebufferStatus status = renderFramebuffer_.check_status(kAnyFramebuffer);
    BindFramebufferZero(kAnyFramebuffer);
    if (status != metagl::FramebufferStatus::FRAMEBUFFER_COMPLETE) {
        DestroyResources();
        throw std::runtime_error("VudoZI: render target " + std::to_string(width_) + "x" + std::to_string(height_)
            + " (SurfaceFormat ordinal " + std::to_string(surfaceFormat_) + ", DepthFormat ordinal "
            + std::to_string(depthFormat_) + ", samples " + std::to_string(multiSampleCount_)
            + ") is not framebuffer-complete: " + std::string(metagl::to_string(status)));
    }
}

void VudoZIRenderTargetRenderer::UpdatePixels(const std::uint8_t* pixels, int stride)
{
    UploadPixelsLevel(0, pixels, width_, height_, stride);
}

void VudoZIRenderTargetRenderer::UpdatePixelsLevel(
    int level, const std::uint8_t* pixels, int width, int height, std::size_t byteCount)
{
    if (!HasOwnRenderTargetStorage(surfaceFormat_)) {
        ThrowUnsupportedTargetUpload();
    }
    const int bytesPerPixel = RenderTargetColorStorageFor(surfaceFormat_).bytesPerPixel;
    const auto levelBytes = static_cast<std::uint64_t>(std::max(width, 0))
        * static_cast<std::uint64_t>(std::max(height, 0)) * static_cast<std::uint64_t>(bytesPerPixel);
    if (byteCount < levelBytes) {
        throw std::invalid_argument(
            "VudoZIRenderTargetRenderer::UpdatePixelsLevel: the buffer is shorter than the level.");
    }
    UploadPixelsLevel(level, pixels, width, height, width * bytesPerPixel);
}

void VudoZIRenderTargetRenderer::UploadPixelsLevel(
    int level, const std::uint8_t* pixels, int width, int height, int stride)
{
    if (pixels == nullptr || level < 0 || level >= levelCount_ || width != LevelWidth(level)
        || height != LevelHeight(level)) {
        throw std::invalid_argument("VudoZIRenderTargetRenderer::UpdatePixelsLevel: invalid mip upload.");
    }
    if (!HasOwnRenderTargetStorage(surfaceFormat_)) {
        ThrowUnsupportedTargetUpload();
    }
    const RenderTargetColorStorage layout = RenderTargetColorStorageFor(surfaceFormat_);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(layout.bytesPerPixel);
    const std::size_t sourceStride = stride <= 0 ? rowBytes : static_cast<std::size_t>(stride);
    if (sourceStride < rowBytes) {
        throw std::invalid_argument("VudoZIRenderTargetRenderer::UpdatePixelsLevel: stride is smaller than one row.");
    }
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        std::memcpy(bottomUp.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes,
            pixels + static_cast<std::size_t>(row) * sourceStride, rowBytes);
    }
    (void)DrainNativeGlErrors();
    texture_.bind(kTargetTexture2D);
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, RenderTargetRowAlignment(layout));
    texture_.set_sub_image_2d(
        kTargetTexture2D, level, 0, 0, width, height, layout.pixelFormat, layout.pixelType, bottomUp.data());
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, kTargetUnpackReset);
    if (!DrainNativeGlErrors().empty()) {
        throw std::runtime_error("VudoZIRenderTargetRenderer::UpdatePixelsLevel: GL rejected the upload.");
    }
}

bool VudoZIRenderTargetRenderer::HasDefinedMipLevel(int level) const
{
    return level >= 0 && level < levelCount_;
}

void VudoZIRenderTargetRenderer::BindGL(int unit) const
{
    texture_.active_bind(metagl::texture_unit(static_cast<unsigned>(unit)), kTargetTexture2D);
}

bool VudoZIRenderTargetRenderer::GetData(
    int level, int x, int y, int width, int height, void* destination, int byteCount) const
{
    const RenderTargetColorStorage storage = RenderTargetColorStorageFor(surfaceFormat_);
    const std::int64_t needed = static_cast<std::int64_t>(width) * height * storage.bytesPerPixel;
    if (destination == nullptr || level < 0 || width <= 0 || height <= 0 || byteCount < needed) {
        throw std::invalid_argument("VudoZIRenderTargetRenderer::GetData: invalid destination or range.");
    }
    if (level >= levelCount_) {
        throw std::out_of_range("VudoZIRenderTargetRenderer::GetData: mip level out of bounds.");
    }
    const int levelWidth = LevelWidth(level);
    const int levelHeight = LevelHeight(level);
    if (x < 0 || y < 0 || x > levelWidth - width || y > levelHeight - height) {
        throw std::out_of_range("VudoZIRenderTargetRenderer::GetData: rectangle out of bounds.");
    }
    if (multiSampleCount_ > 0) {
        if (const auto bound = boundTarget_.lock()) {
            const bool single = bound->current2D == this;
            const bool inSlot = std::any_of(bound->slots.begin(),
                bound->slots.begin() + std::clamp(bound->attachmentCount, 0, 4),
                [this](const VudoZIBoundTargetEXT::Slot& slot) { return slot.target2D == this; });
            if (single || inSlot) {
                ResolveColorEXT();
                const unsigned drawTo = single ? renderFramebuffer_.native_handle() : bound->multipleTargetFramebuffer;
                metagl::glBindFramebuffer(metagl::FramebufferTarget::DRAW_FRAMEBUFFER, metagl::FramebufferId{drawTo});
            }
        }
    }
    vudozi::Framebuffer levelFramebuffer;
    const vudozi::Framebuffer* readFrom = multiSampleCount_ > 0 ? &resolveFramebuffer_ : &renderFramebuffer_;
    if (level > 0) {
        levelFramebuffer.create();
        levelFramebuffer.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
        levelFramebuffer.attach_texture_2d(metagl::FramebufferTarget::READ_FRAMEBUFFER,
            metagl::FramebufferAttachment::COLOR_ATTACHMENT0, kTargetTexture2D, texture_, level);
        readFrom = &levelFramebuffer;
    }
    readFrom->bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    readFrom->set_read_buffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
    if (!ReadRenderTargetPixels(surfaceFormat_, storage, x, levelHeight - y - height, width, height, destination)) {
        throw std::runtime_error("VudoZIRenderTargetRenderer::GetData: GL rejected the exact-format readback.");
    }
    ReverseRows(static_cast<std::uint8_t*>(destination),
        static_cast<std::size_t>(width) * static_cast<std::size_t>(storage.bytesPerPixel), height);
    BindFramebufferZero(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    return true;
}

void VudoZIRenderTargetRenderer::BindAsRenderTarget()
{
    renderFramebuffer_.bind(kAnyFramebuffer);
}

void VudoZIRenderTargetRenderer::UnbindAsRenderTarget()
{
    if (multiSampleCount_ > 0) {
        ResolveColorEXT();
    }
    if (levelCount_ > 1) {
        texture_.bind(kTargetTexture2D);
        texture_.generate_mipmap(kTargetTexture2D);
    }
    BindFramebufferZero(kAnyFramebuffer);
}

void VudoZIRenderTargetRenderer::ResolveColorEXT() const
{
    if (multiSampleCount_ <= 0) {
        return;
    }
    renderFramebuffer_.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    resolveFramebuffer_.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
    const ScissorOffForBlit scissorOff;
    metagl::glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, metagl::ClearBufferBit::COLOR_BUFFER_BIT,
        metagl::BlitFilter::NEAREST);
}

void VudoZIRenderTargetRenderer::AttachColorToMRT(
    const vudozi::Framebuffer& framebuffer, metagl::FramebufferAttachment attachment) const
{
    if (multiSampleCount_ > 0) {
        framebuffer.attach_renderbuffer(kAnyFramebuffer, attachment, msaaColorBuffer_);
    } else {
        framebuffer.attach_texture_2d(kAnyFramebuffer, attachment, kTargetTexture2D, texture_, 0);
    }
}

void VudoZIRenderTargetRenderer::AttachDepthToMRT(const vudozi::Framebuffer& framebuffer) const
{
    const RenderTargetDepthStorage depth = RenderTargetDepthStorageFor(depthFormat_);
    if (depth.present) {
        framebuffer.attach_renderbuffer(kAnyFramebuffer, depth.attachment, depthStencilBuffer_);
    }
}

std::string VudoZIRenderTargetRenderer::TraceNativeDetailEXT() const
{
    return NativeDetail(renderFramebuffer_.native_handle(), texture_.native_handle(),
        depthStencilBuffer_.native_handle(), msaaColorBuffer_.native_handle(), resolveFramebuffer_.native_handle(),
        width_, height_, multiSampleCount_, levelCount_);
}

void VudoZIRenderTargetRenderer::release_gl_handle_only()
{
    renderFramebuffer_.reset_handle_no_gl();
    resolveFramebuffer_.reset_handle_no_gl();
    texture_.reset_handle_no_gl();
    depthStencilBuffer_.reset_handle_no_gl();
    msaaColorBuffer_.reset_handle_no_gl();
}

void VudoZIRenderTargetRenderer::recreate_gl_resource()
{
    CreateResources();
}

void VudoZIRenderTargetRenderer::DetachFromBindingEXT() noexcept
{
    if (const auto bound = boundTarget_.lock()) {
        bound->Forget(this);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
