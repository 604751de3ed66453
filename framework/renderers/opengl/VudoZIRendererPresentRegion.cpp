#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/GlPresentPixelPatch.h"
#include "framework/renderers/opengl/GlPresentRegion.h"
#include "framework/renderers/opengl/GlPresentStateScope.h"
#include "framework/renderers/opengl/GpuPresentation.h"
#include "framework/renderers/opengl/ScissorOffForBlit.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/Renderbuffer.h"
#include "framework/renderers/opengl/vudozi/Texture.h"

#include <stdexcept>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

// A foreign window's presenter may make its own context current; the
// renderer's comes back however the present ends.
class RegionPresentContextReturn {
public:
    explicit RegionPresentContextReturn(const VudoZIPlatformContext& context) : context_(context) {}
    ~RegionPresentContextReturn() { context_.platform.MakeCurrent(context_.windowId, context_.contextHandle); }
    RegionPresentContextReturn(const RegionPresentContextReturn&) = delete;
    RegionPresentContextReturn& operator=(const RegionPresentContextReturn&) = delete;

private:
    const VudoZIPlatformContext& context_;
};

// A multisampled back buffer cannot be blitted between rectangles of
// different places; it is resolved whole into this single-sampled copy first.
struct RegionResolvedBackBuffer {
    vudozi::Framebuffer framebuffer;
    vudozi::Renderbuffer color;
};

void BindRegionReadSource(unsigned framebuffer)
{
    metagl::glBindFramebuffer(metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{framebuffer});
    metagl::glReadBuffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
}

void ResolveBackBufferForRegion(const VudoZIOffscreenBackBuffer& backBuffer, RegionResolvedBackBuffer& resolved)
{
    resolved.color.create();
    resolved.color.bind();
    resolved.color.set_storage(metagl::InternalFormat::RGBA8, backBuffer.Width(), backBuffer.Height());
    resolved.framebuffer.create();
    resolved.framebuffer.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
    resolved.framebuffer.attach_renderbuffer(metagl::FramebufferTarget::DRAW_FRAMEBUFFER,
        metagl::FramebufferAttachment::COLOR_ATTACHMENT0, resolved.color);
    if (!resolved.framebuffer.is_complete(metagl::FramebufferTarget::DRAW_FRAMEBUFFER)) {
        throw std::runtime_error("VudoZI region resolve framebuffer is incomplete");
    }
    BindRegionReadSource(backBuffer.FramebufferName());
    vudozi::Framebuffer::blit(0, 0, backBuffer.Width(), backBuffer.Height(), 0, 0, backBuffer.Width(),
        backBuffer.Height(), metagl::ClearBufferBit::COLOR_BUFFER_BIT, metagl::BlitFilter::NEAREST);
}

void BlitRegionFromBackBuffer(VudoZIRenderer& renderer, const GlPresentBlitEXT& blit, unsigned next)
{
    const VudoZIOffscreenBackBuffer& backBuffer = renderer.BackBuffer();
    RegionResolvedBackBuffer resolved;
    unsigned source = backBuffer.FramebufferName();
    if (renderer.GetMultiSampleCount() > 1) {
        ResolveBackBufferForRegion(backBuffer, resolved);
        source = resolved.framebuffer.native_handle();
    }
    BindRegionReadSource(source);
    renderer.PresentHistory().BindForDrawing(next);
    vudozi::Framebuffer::blit(blit.sourceX0, blit.sourceY0, blit.sourceX1, blit.sourceY1, blit.destinationX0,
        blit.destinationY0, blit.destinationX1, blit.destinationY1, metagl::ClearBufferBit::COLOR_BUFFER_BIT,
        metagl::BlitFilter::NEAREST);
}

// Uploads the clipped block and copies it into the history frame; the copy
// turns it upside down, so its first row, the picture's top, lands on top.
bool PatchRegionPixels(const VudoZIPresentHistory& history, unsigned next, const Platform::SurfaceFrame& frame,
    const GpuPresentMappingEXT& mapping)
{
    const GlPresentPixelsEXT block = ClipGlPresentPixelsEXT(frame, mapping);
    if (block.width == 0 || block.height == 0) {
        return true;
    }
    vudozi::Texture texture;
    texture.create();
    texture.bind(metagl::TextureTarget::TEXTURE_2D);
    texture.set_image_2d(metagl::TextureTarget::TEXTURE_2D, 0, metagl::InternalFormat::RGBA8, block.width,
        block.height, metagl::PixelFormat::RGBA, metagl::PixelType::UNSIGNED_BYTE, block.pixels.data());
    vudozi::Framebuffer framebuffer;
    framebuffer.create();
    framebuffer.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    framebuffer.attach_texture_2d(metagl::FramebufferTarget::READ_FRAMEBUFFER,
        metagl::FramebufferAttachment::COLOR_ATTACHMENT0, metagl::TextureTarget::TEXTURE_2D, texture, 0);
    if (!framebuffer.is_complete(metagl::FramebufferTarget::READ_FRAMEBUFFER)) {
        throw std::runtime_error("VudoZI region pixel patch framebuffer is incomplete");
    }
    metagl::glReadBuffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
    history.BindForDrawing(next);
    const int top = history.Height() - block.y;
    vudozi::Framebuffer::blit(0, 0, block.width, block.height, block.x, top, block.x + block.width,
        top - block.height, metagl::ClearBufferBit::COLOR_BUFFER_BIT, metagl::BlitFilter::NEAREST);
    return true;
}

}  // namespace

bool VudoZIRenderer::PresentRegionEXT(const RendererPresentRegionEXT& region)
{
    const bool foreign = IsForeignGpuPresentEXT(region, platformContext_->windowId);
    if (foreign && region.surfacePresenter == nullptr) {
        return false;
    }
    if (region.pixelWidth < 1 || region.pixelHeight < 1 || metagl::IsContextLost()) {
        return true;
    }
    EnsureCallingThreadContext(*platformContext_);
    if (BackBufferBound()) {
        BindDefaultFramebuffer();
    }
    if (backBuffer_.FramebufferName() == 0) {
        return false;
    }
    GlPresentStateScope saved(profile_ == GlProfile::OpenGL33Core, platformContext_->loader);
    const ScissorOffForBlit scissorOff;

    int logicalWidth = 0;
    int logicalHeight = 0;
    surface_.GetLogicalSize(logicalWidth, logicalHeight);
    int viewportX = 0;
    int viewportY = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
    surface_.GetDefaultViewportRect(viewportX, viewportY, viewportWidth, viewportHeight);
    const std::array<float, 4> viewport{static_cast<float>(viewportX), static_cast<float>(viewportY),
        static_cast<float>(viewportWidth), static_cast<float>(viewportHeight)};
    const GpuPresentMappingEXT mapping = ResolveGpuPresentMappingEXT(
        region, logicalWidth, logicalHeight, viewport, backBuffer_.Width(), backBuffer_.Height());
    if (mapping.clippedWidth == 0 || mapping.clippedHeight == 0) {
        return true;
    }
    const GpuPresentReadback readback = [this](int x, int y, int width, int height, unsigned char* pixels) {
        ReadBackbuffer(x, y, width, height, pixels);
    };
    if (foreign) {
        const RegionPresentContextReturn giveContextBack(*platformContext_);
        return PresentGpuReadbackEXT(region, mapping, readback);
    }

    EnsurePresentHistoryStorageEXT(region.pixelWidth, region.pixelHeight);
    const unsigned shown = history_.Current();
    const unsigned next = 1u - shown;
    history_.BindForDrawing(next);
    history_.BlitToDrawFramebuffer(shown);

    const auto blit = BuildGlPresentBlitEXT(mapping, backBuffer_.Width(), backBuffer_.Height(), history_.Height());
    if (blit) {
        BlitRegionFromBackBuffer(*this, *blit, next);
    } else {
        GlPresentPixelPatch patch([this, next, &mapping](const Platform::SurfaceFrame& frame) {
            return PatchRegionPixels(history_, next, frame, mapping);
        });
        RendererPresentRegionEXT patched = region;
        patched.surfacePresenter = &patch;
        if (!PresentGpuReadbackEXT(patched, mapping, readback)) {
            return false;
        }
    }
    saved.DrawToWindowBackBuffer();
    BlitPresentHistoryToWindowEXT(next);
    return true;
}

}  // namespace VRA::Internal::Renderers::VudoZI
