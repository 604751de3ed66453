#include "framework/renderers/opengl/vudozi/Framebuffer.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <utility>

namespace vudozi {

Framebuffer::~Framebuffer()
{
    destroy();
}

Framebuffer::Framebuffer(Framebuffer&& other) noexcept : GenerationTracked(std::move(other)) {}

Framebuffer& Framebuffer::operator=(Framebuffer&& other) noexcept
{
    if (this != &other) {
        destroy();
        take_from(other);
    }
    return *this;
}

void Framebuffer::create()
{
    if (is_created()) {
        return;
    }
    metagl::FramebufferId name;
    metagl::glGenFramebuffers(1, &name);
    adopt_name(name.value());
}

void Framebuffer::destroy()
{
    if (!is_created()) {
        return;
    }
    const metagl::FramebufferId name{take_name()};
    metagl::glDeleteFramebuffers(1, &name);
}

bool Framebuffer::is_valid_gl_object() const
{
    return is_created() && metagl::glIsFramebuffer(metagl::FramebufferId{native_handle()});
}

namespace {

metagl::TextureId framebuffer_texture_id(const Texture& texture) noexcept
{
    return metagl::TextureId{texture.native_handle()};
}

}  // namespace

void Framebuffer::bind(metagl::FramebufferTarget target) const
{
    metagl::glBindFramebuffer(target, metagl::FramebufferId{native_handle()});
}

void Framebuffer::unbind(metagl::FramebufferTarget target)
{
    metagl::glBindFramebuffer(target, metagl::FramebufferId{0});
}

void Framebuffer::attach_texture(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
    const Texture& texture, int level) const
{
    metagl::glFramebufferTexture(target, attachment, framebuffer_texture_id(texture), level);
}

void Framebuffer::attach_texture_2d(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
    metagl::TextureTarget textarget, const Texture& texture, int level) const
{
    metagl::glFramebufferTexture2D(target, attachment, textarget, framebuffer_texture_id(texture), level);
}

void Framebuffer::attach_texture_layer(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
    const Texture& texture, int level, int layer) const
{
    metagl::glFramebufferTextureLayer(target, attachment, framebuffer_texture_id(texture), level, layer);
}

void Framebuffer::attach_renderbuffer(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
    const Renderbuffer& renderbuffer) const
{
    metagl::glFramebufferRenderbuffer(target, attachment, metagl::RenderbufferTarget::RENDERBUFFER,
        metagl::RenderbufferId{renderbuffer.native_handle()});
}

void Framebuffer::set_parameter(
    metagl::FramebufferTarget target, metagl::FramebufferDefaultParameter parameter, int value) const
{
    metagl::glFramebufferParameteri(target, parameter, value);
}

int Framebuffer::get_parameter(metagl::FramebufferTarget target, metagl::FramebufferDefaultParameter parameter) const
{
    metagl::GLint value = 0;
    metagl::glGetFramebufferParameteriv(target, parameter, &value);
    return value;
}

int Framebuffer::get_attachment_parameter(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
    metagl::FramebufferAttachmentParameter parameter) const
{
    metagl::GLint value = 0;
    metagl::glGetFramebufferAttachmentParameteriv(target, attachment, parameter, &value);
    return value;
}

metagl::FramebufferStatus Framebuffer::check_status(metagl::FramebufferTarget target) const
{
    return metagl::glCheckFramebufferStatus(target);
}

bool Framebuffer::is_complete(metagl::FramebufferTarget target) const
{
    return check_status(target) == metagl::FramebufferStatus::FRAMEBUFFER_COMPLETE;
}

void Framebuffer::set_draw_buffers(std::span<const metagl::DrawBuffer> buffers) const
{
    metagl::glDrawBuffers(static_cast<metagl::GLint>(buffers.size()), buffers.data());
}

void Framebuffer::set_read_buffer(metagl::ReadBuffer buffer) const
{
    metagl::glReadBuffer(buffer);
}

void Framebuffer::invalidate(
    metagl::FramebufferTarget target, std::span<const metagl::FramebufferAttachment> attachments) const
{
    metagl::glInvalidateFramebuffer(target, static_cast<metagl::GLint>(attachments.size()), attachments.data());
}

void Framebuffer::invalidate_sub(metagl::FramebufferTarget target,
    std::span<const metagl::FramebufferAttachment> attachments, int x, int y, int width, int height) const
{
    metagl::glInvalidateSubFramebuffer(
        target, static_cast<metagl::GLint>(attachments.size()), attachments.data(), x, y, width, height);
}

Framebuffer Framebuffer::create_color_depth(const Texture& color, const Renderbuffer& depth)
{
    Framebuffer framebuffer;
    framebuffer.create();
    framebuffer.bind(metagl::FramebufferTarget::FRAMEBUFFER);
    framebuffer.attach_texture_2d(metagl::FramebufferTarget::FRAMEBUFFER,
        metagl::FramebufferAttachment::COLOR_ATTACHMENT0, metagl::TextureTarget::TEXTURE_2D, color, 0);
    framebuffer.attach_renderbuffer(
        metagl::FramebufferTarget::FRAMEBUFFER, metagl::FramebufferAttachment::DEPTH_ATTACHMENT, depth);
    return framebuffer;
}

void Framebuffer::blit(int srcX0, int srcY0, int srcX1, int srcY1, int dstX0, int dstY0, int dstX1, int dstY1,
    metagl::ClearBufferBit mask, metagl::BlitFilter filter)
{
    metagl::glBlitFramebuffer(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter);
}

void Framebuffer::blit_to(const Framebuffer& target, int srcX0, int srcY0, int srcX1, int srcY1, int dstX0,
    int dstY0, int dstX1, int dstY1, metagl::ClearBufferBit mask, metagl::BlitFilter filter) const
{
    bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    target.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
    blit(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter);
    unbind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    unbind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
}

}  // namespace vudozi
