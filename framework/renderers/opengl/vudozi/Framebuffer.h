#pragma once

#include "framework/renderers/opengl/vudozi/GenerationTracked.h"
#include "framework/renderers/opengl/vudozi/Renderbuffer.h"
#include "framework/renderers/opengl/vudozi/Texture.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <span>

namespace vudozi {

// Owns one GL framebuffer; attach and query calls act on the framebuffer
// bound to the given target.
class Framebuffer final : public detail::GenerationTracked {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(Framebuffer&& other) noexcept;
    Framebuffer& operator=(Framebuffer&& other) noexcept;

    void create();
    void destroy();
    [[nodiscard]] bool is_valid_gl_object() const;

    void bind(metagl::FramebufferTarget target) const;
    static void unbind(metagl::FramebufferTarget target);

    void attach_texture(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
        const Texture& texture, int level) const;
    void attach_texture_2d(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
        metagl::TextureTarget textarget, const Texture& texture, int level) const;
    void attach_texture_layer(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
        const Texture& texture, int level, int layer) const;
    void attach_renderbuffer(metagl::FramebufferTarget target, metagl::FramebufferAttachment attachment,
        const Renderbuffer& renderbuffer) const;
    void set_parameter(metagl::FramebufferTarget target, metagl::FramebufferDefaultParameter parameter, int value) const;
    [[nodiscard]] int get_parameter(metagl::FramebufferTarget target, metagl::FramebufferDefaultParameter parameter) const;
    [[nodiscard]] int get_attachment_parameter(metagl::FramebufferTarget target,
        metagl::FramebufferAttachment attachment, metagl::FramebufferAttachmentParameter parameter) const;
    [[nodiscard]] metagl::FramebufferStatus check_status(metagl::FramebufferTarget target) const;
    [[nodiscard]] bool is_complete(metagl::FramebufferTarget target) const;
    void set_draw_buffers(std::span<const metagl::DrawBuffer> buffers) const;
    void set_read_buffer(metagl::ReadBuffer buffer) const;
    void invalidate(metagl::FramebufferTarget target, std::span<const metagl::FramebufferAttachment> attachments) const;
    void invalidate_sub(metagl::FramebufferTarget target, std::span<const metagl::FramebufferAttachment> attachments,
        int x, int y, int width, int height) const;

    // Colour texture on attachment 0, depth renderbuffer on the depth
    // attachment; stays bound, completeness is the caller's to check.
    [[nodiscard]] static Framebuffer create_color_depth(const Texture& color, const Renderbuffer& depth);
    static void blit(int srcX0, int srcY0, int srcX1, int srcY1, int dstX0, int dstY0, int dstX1, int dstY1,
        metagl::ClearBufferBit mask, metagl::BlitFilter filter);
    // Leaves both the read and the draw framebuffer bound to 0.
    void blit_to(const Framebuffer& target, int srcX0, int srcY0, int srcX1, int srcY1, int dstX0, int dstY0,
        int dstX1, int dstY1, metagl::ClearBufferBit mask, metagl::BlitFilter filter) const;
};

}  // namespace vudozi
