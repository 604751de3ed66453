#include "framework/renderers/opengl/VudoZIOffscreenBackBuffer.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

struct DepthAttachmentChoice {
    metagl::InternalFormat format;
    metagl::FramebufferAttachment attachment;
};

DepthAttachmentChoice DepthAttachmentFor(int depthFormat)
{
    switch (depthFormat) {
    case 1:
        return {metagl::InternalFormat::DEPTH_COMPONENT16, metagl::FramebufferAttachment::DEPTH_ATTACHMENT};
    case 2:
        return {metagl::InternalFormat::DEPTH_COMPONENT24, metagl::FramebufferAttachment::DEPTH_ATTACHMENT};
    default:
        return {metagl::InternalFormat::DEPTH24_STENCIL8, metagl::FramebufferAttachment::DEPTH_STENCIL_ATTACHMENT};
    }
}

}  // namespace

void VudoZIOffscreenBackBuffer::Build(int width, int height, int samples, int depthFormat)
{
    Destroy();
    if (width <= 0 || height <= 0) {
        return;
    }
    const int colorSamples = samples < 2 ? 0 : samples;
    framebuffer_.create();
    framebuffer_.bind(metagl::FramebufferTarget::FRAMEBUFFER);
    color_.create();
    color_.bind();
    color_.set_storage_multisample(colorSamples, metagl::InternalFormat::RGBA8, width, height);
    framebuffer_.attach_renderbuffer(
        metagl::FramebufferTarget::FRAMEBUFFER, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, color_);
    if (depthFormat >= 1 && depthFormat <= 3) {
        const DepthAttachmentChoice choice = DepthAttachmentFor(depthFormat);
        depth_.create();
        depth_.bind();
        depth_.set_storage_multisample(colorSamples, choice.format, width, height);
        framebuffer_.attach_renderbuffer(metagl::FramebufferTarget::FRAMEBUFFER, choice.attachment, depth_);
    }
    if (!framebuffer_.is_complete(metagl::FramebufferTarget::FRAMEBUFFER)) {
        Destroy();
        throw std::runtime_error(
            "VudoZI: offscreen backbuffer is incomplete for DepthFormat ordinal " + std::to_string(depthFormat));
    }
    appliedDepthFormat_ = depthFormat;
    width_ = width;
    height_ = height;
}

void VudoZIOffscreenBackBuffer::Bind() const
{
    metagl::glBindFramebuffer(metagl::FramebufferTarget::FRAMEBUFFER, metagl::FramebufferId{FramebufferName()});
}

void VudoZIOffscreenBackBuffer::Destroy()
{
    framebuffer_.destroy();
    depth_.destroy();
    color_.destroy();
    appliedDepthFormat_ = -1;
    width_ = 0;
    height_ = 0;
}

void VudoZIOffscreenBackBuffer::ForgetWithoutGl() noexcept
{
    framebuffer_.reset_handle_no_gl();
    depth_.reset_handle_no_gl();
    color_.reset_handle_no_gl();
    appliedDepthFormat_ = -1;
    width_ = 0;
    height_ = 0;
}

unsigned VudoZIOffscreenBackBuffer::FramebufferName() const noexcept
{
    return framebuffer_.native_handle();
}

}  // namespace VRA::Internal::Renderers::VudoZI
