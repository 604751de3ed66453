#include "framework/renderers/opengl/vudozi/Renderbuffer.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <utility>

namespace vudozi {

Renderbuffer::~Renderbuffer()
{
    destroy();
}

Renderbuffer::Renderbuffer(Renderbuffer&& other) noexcept : GenerationTracked(std::move(other)) {}

Renderbuffer& Renderbuffer::operator=(Renderbuffer&& other) noexcept
{
    if (this != &other) {
        destroy();
        take_from(other);
    }
    return *this;
}

void Renderbuffer::create()
{
    if (is_created()) {
        return;
    }
    metagl::RenderbufferId name;
    metagl::glGenRenderbuffers(1, &name);
    adopt_name(name.value());
}

void Renderbuffer::destroy()
{
    if (!is_created()) {
        return;
    }
    const metagl::RenderbufferId name{take_name()};
    metagl::glDeleteRenderbuffers(1, &name);
}

bool Renderbuffer::is_valid_gl_object() const
{
    return is_created() && metagl::glIsRenderbuffer(metagl::RenderbufferId{native_handle()});
}

void Renderbuffer::bind() const
{
    metagl::glBindRenderbuffer(metagl::RenderbufferTarget::RENDERBUFFER, metagl::RenderbufferId{native_handle()});
}

void Renderbuffer::unbind()
{
    metagl::glBindRenderbuffer(metagl::RenderbufferTarget::RENDERBUFFER, metagl::RenderbufferId{0});
}

void Renderbuffer::set_storage(metagl::InternalFormat format, int width, int height) const
{
    metagl::glRenderbufferStorage(metagl::RenderbufferTarget::RENDERBUFFER, format, width, height);
}

void Renderbuffer::set_storage_multisample(int samples, metagl::InternalFormat format, int width, int height) const
{
    metagl::glRenderbufferStorageMultisample(metagl::RenderbufferTarget::RENDERBUFFER, samples, format, width, height);
}

int Renderbuffer::get_parameter(metagl::RenderbufferParameter parameter) const
{
    metagl::GLint value = 0;
    metagl::glGetRenderbufferParameteriv(metagl::RenderbufferTarget::RENDERBUFFER, parameter, &value);
    return value;
}

}  // namespace vudozi
