#pragma once

#include "framework/renderers/opengl/vudozi/GenerationTracked.h"

#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace vudozi {

// Owns one GL renderbuffer; storage calls act on the bound renderbuffer.
class Renderbuffer final : public detail::GenerationTracked {
public:
    Renderbuffer() = default;
    ~Renderbuffer();
    Renderbuffer(Renderbuffer&& other) noexcept;
    Renderbuffer& operator=(Renderbuffer&& other) noexcept;

    void create();
    void destroy();
    [[nodiscard]] bool is_valid_gl_object() const;

    void bind() const;
    static void unbind();
    void set_storage(metagl::InternalFormat format, int width, int height) const;
    void set_storage_multisample(int samples, metagl::InternalFormat format, int width, int height) const;
    [[nodiscard]] int get_parameter(metagl::RenderbufferParameter parameter) const;
};

}  // namespace vudozi
