#include "framework/renderers/opengl/vudozi/Shader.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/GlText.h"

namespace vudozi {

Shader::Shader(metagl::ShaderType type) noexcept : type_(type) {}

Shader::~Shader()
{
    destroy();
}

Shader::Shader(Shader&& other) noexcept
    : name_(other.name_), generation_(other.generation_), type_(other.type_), compiled_(other.compiled_)
{
    other.reset_handle_no_gl();
}

Shader& Shader::operator=(Shader&& other) noexcept
{
    if (this != &other) {
        destroy();
        name_ = other.name_;
        generation_ = other.generation_;
        type_ = other.type_;
        compiled_ = other.compiled_;
        other.reset_handle_no_gl();
    }
    return *this;
}

void Shader::create()
{
    if (name_ == 0) {
        name_ = metagl::glCreateShader(type_).value();
        generation_ = metagl::GetContextGeneration();
    }
}

void Shader::destroy()
{
    if (name_ != 0) {
        metagl::glDeleteShader(metagl::ShaderId{name_});
        name_ = 0;
        compiled_ = false;
    }
}

void Shader::compile_from_source(const std::string& source)
{
    create();
    const char* text = source.c_str();
    metagl::glShaderSource(metagl::ShaderId{name_}, 1, &text, nullptr);
    metagl::glCompileShader(metagl::ShaderId{name_});
    read_compile_status();
}

void Shader::load_binary(metagl::ShaderBinaryFormat format, const void* data, std::uint64_t length)
{
    create();
    const metagl::ShaderId name{name_};
    metagl::glShaderBinary(1, &name, format, data, static_cast<metagl::GLint>(length));
    read_compile_status();
}

void Shader::read_compile_status()
{
    metagl::GLint status = 0;
    metagl::glGetShaderiv(metagl::ShaderId{name_}, metagl::ShaderParameter::COMPILE_STATUS, &status);
    compiled_ = status != 0;
}

unsigned Shader::release_native_handle() noexcept
{
    const unsigned name = name_;
    name_ = 0;
    compiled_ = false;
    return name;
}

void Shader::reset_handle_no_gl() noexcept
{
    name_ = 0;
    generation_ = 0;
    compiled_ = false;
}

std::string Shader::info_log() const
{
    if (name_ == 0) {
        return {};
    }
    metagl::GLint length = 0;
    metagl::glGetShaderiv(metagl::ShaderId{name_}, metagl::ShaderParameter::INFO_LOG_LENGTH, &length);
    return detail::read_gl_text(length, [this](int size, char* buffer) {
        metagl::glGetShaderInfoLog(metagl::ShaderId{name_}, size, nullptr, buffer);
    });
}

metagl::ShaderType Shader::shader_type() const noexcept
{
    return type_;
}

bool Shader::is_compiled() const noexcept
{
    return compiled_;
}

bool Shader::is_created() const noexcept
{
    return name_ != 0;
}

unsigned Shader::native_handle() const noexcept
{
    return name_;
}

std::uint64_t Shader::creation_generation() const noexcept
{
    return generation_;
}

bool Shader::is_valid_gl_object() const
{
    return name_ != 0 && metagl::glIsShader(metagl::ShaderId{name_});
}

}  // namespace vudozi
