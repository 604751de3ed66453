#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/GlPresentationTransforms.h"
#include "framework/renderers/opengl/BackBufferSampleCount.h"
#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/GlPixelStoreScope.h"
#include "framework/renderers/opengl/GlPresentStateScope.h"
#include "framework/renderers/opengl/ScissorOffForBlit.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/Renderbuffer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

// Reads longer than this many pixels a row cannot be addressed in 32-bit GL sizes.
constexpr int kMaxReadbackWidth = 536870911;

void FlipRowsToTopFirst(std::uint8_t* rgba, int width, int height)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height / 2; ++row) {
        std::uint8_t* upper = rgba + static_cast<std::size_t>(row) * rowBytes;
        std::uint8_t* lower = rgba + static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, lower);
    }
}

}  // namespace

bool VudoZIRenderer::BackBufferBound() const noexcept
{
    return boundTarget_->current2D == nullptr && boundTarget_->currentCube == nullptr
        && boundTarget_->attachmentCount == 0;
}

void VudoZIRenderer::BindDefaultFramebuffer()
{
    const int width = surface_.getPixelWidthProperty();
    const int height = surface_.getPixelHeightProperty();
    if (backBuffer_.FramebufferName() == 0 || backBuffer_.Width() != width || backBuffer_.Height() != height
        || backBuffer_.AppliedDepthFormat() != depthStencilFormat_) {
        const auto lease = AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Resource);
        CreateMsaaBuffers(width, height);
    }
    backBuffer_.Bind();
}

int VudoZIRenderer::ApplyMultiSampleCount(int count)
{
    EnsureCallingThreadContext(*platformContext_);
    if (metagl::IsContextLost()) {
        return GetMultiSampleCount();
    }
    const int applied = count <= 1 || maxSamples_ <= 1 ? 1 : BackBufferSampleCount(count, maxSamples_);
    if (applied == multiSampleCount_) {
        if (BackBufferBound()) {
            BindDefaultFramebuffer();
        }
        return GetMultiSampleCount();
    }
    multiSampleCount_ = applied;
    backBuffer_.Destroy();
    if (BackBufferBound()) {
        BindDefaultFramebuffer();
    }
    ApplyCurrentDepthStencilAvailability();
    return GetMultiSampleCount();
}

void VudoZIRenderer::UpdatePresentationFormatEXT(int, int depthStencilFormat, bool)
{
    if (depthStencilFormat < 0 || depthStencilFormat > 3) {
        throw std::out_of_range("VudoZI: invalid DepthFormat ordinal");
    }
    depthStencilFormat_ = depthStencilFormat;
    if (!BackBufferBound()) {
        return;
    }
    boundTarget_->depthFormat = depthStencilFormat;
    BindDefaultFramebuffer();
    if (!metagl::IsContextLost()) {
        ApplyCurrentDepthStencilAvailability();
        ApplyCurrentDepthBias();
    }
}

bool VudoZIRenderer::TransformWindowToLogical(float x, float y, float& outX, float& outY) const
{
    return GlPresentationTransforms(surface_).WindowToLogical(x, y, outX, outY);
}

bool VudoZIRenderer::TransformLogicalToWindow(float x, float y, float& outX, float& outY) const
{
    return GlPresentationTransforms(surface_).LogicalToWindow(x, y, outX, outY);
}

void VudoZIRenderer::EnsurePresentHistoryStorageEXT(int width, int height)
{
    history_.Ensure(width, height);
}

void VudoZIRenderer::BlitPresentHistoryToWindowEXT(unsigned index)
{
    history_.BlitToDrawFramebuffer(index);
    platformContext_->platform.SwapBuffers(platformContext_->windowId);
    history_.SetCurrent(index);
}

void VudoZIRenderer::Present()
{
    if (metagl::IsContextLost()) {
        return;
    }
    EnsureCallingThreadContext(*platformContext_);
    // The platform's swap may run GL of its own.
    registry_->program_in_use().forget();
    if (BackBufferBound()) {
        BindDefaultFramebuffer();
    }
    const int width = backBuffer_.Width();
    const int height = backBuffer_.Height();
    if (backBuffer_.FramebufferName() == 0 || width <= 0 || height <= 0) {
        return;
    }
    GlPresentStateScope saved(profile_ == GlProfile::OpenGL33Core, platformContext_->loader);
    const ScissorOffForBlit scissorOff;
    EnsurePresentHistoryStorageEXT(width, height);

    const unsigned next = 1u - history_.Current();
    metagl::glBindFramebuffer(
        metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{backBuffer_.FramebufferName()});
    metagl::glReadBuffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
    history_.BindForDrawing(next);
    vudozi::Framebuffer::blit(0, 0, width, height, 0, 0, width, height, metagl::ClearBufferBit::COLOR_BUFFER_BIT,
        metagl::BlitFilter::NEAREST);
    metagl::glBindFramebuffer(metagl::FramebufferTarget::DRAW_FRAMEBUFFER, metagl::FramebufferId{0});

    saved.DrawToWindowBackBuffer();
    BlitPresentHistoryToWindowEXT(next);
}

void VudoZIRenderer::ResolveMsaa()
{
    if (backBuffer_.FramebufferName() == 0) {
        return;
    }
    metagl::glBindFramebuffer(
        metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{backBuffer_.FramebufferName()});
    metagl::glBindFramebuffer(metagl::FramebufferTarget::DRAW_FRAMEBUFFER, metagl::FramebufferId{0});
    const ScissorOffForBlit scissorOff;
    vudozi::Framebuffer::blit(0, 0, backBuffer_.Width(), backBuffer_.Height(), 0, 0, backBuffer_.Width(),
        backBuffer_.Height(), metagl::ClearBufferBit::COLOR_BUFFER_BIT, metagl::BlitFilter::NEAREST);
}

void VudoZIRenderer::ReadBackbuffer(int x, int y, int width, int height, std::uint8_t* out)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        throw std::runtime_error("ReadBackbuffer: GL context is lost");
    }
    if (width > kMaxReadbackWidth) {
        throw std::length_error("ReadBackbuffer: width too large");
    }
    if (width <= 0 || height <= 0) {
        return;
    }
    if (out == nullptr) {
        throw std::invalid_argument("ReadBackbuffer: destination is null");
    }
    const bool fromOffscreen = BackBufferBound() && backBuffer_.FramebufferName() != 0;
    int sourceHeight = surface_.getPixelHeightProperty();
    // Only needed while a multisampled back buffer is read; freed on return.
    vudozi::Framebuffer resolvedFramebuffer;
    vudozi::Renderbuffer resolvedColor;
    if (!BackBufferBound()) {
        sourceHeight = boundTarget_->height;
    } else if (fromOffscreen) {
        sourceHeight = backBuffer_.Height();
        const metagl::FramebufferId offscreen{backBuffer_.FramebufferName()};
        metagl::glBindFramebuffer(metagl::FramebufferTarget::READ_FRAMEBUFFER, offscreen);
        metagl::glReadBuffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
        if (multiSampleCount_ > 1) {
            resolvedColor.create();
            resolvedColor.bind();
            resolvedColor.set_storage_multisample(0, metagl::InternalFormat::RGBA8, backBuffer_.Width(), sourceHeight);
            resolvedFramebuffer.create();
            resolvedFramebuffer.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
            resolvedFramebuffer.attach_renderbuffer(metagl::FramebufferTarget::DRAW_FRAMEBUFFER,
                metagl::FramebufferAttachment::COLOR_ATTACHMENT0, resolvedColor);
            {
                const ScissorOffForBlit scissorOff;
                vudozi::Framebuffer::blit(0, 0, backBuffer_.Width(), sourceHeight, 0, 0, backBuffer_.Width(),
                    sourceHeight, metagl::ClearBufferBit::COLOR_BUFFER_BIT, metagl::BlitFilter::NEAREST);
            }
            resolvedFramebuffer.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
            metagl::glReadBuffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
        }
    } else {
        metagl::glBindFramebuffer(metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{0});
        metagl::glReadBuffer(metagl::ReadBuffer::BACK);
    }
    {
        const GlPixelStoreScope tightlyPacked;
        metagl::glReadPixels(x, sourceHeight - y - height, width, height, metagl::PixelFormat::RGBA,
            metagl::PixelType::UNSIGNED_BYTE, out);
    }
    FlipRowsToTopFirst(out, width, height);
    if (fromOffscreen) {
        backBuffer_.Bind();
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
