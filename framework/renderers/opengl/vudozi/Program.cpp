#include "framework/renderers/opengl/vudozi/Program.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/Exception.h"
#include "framework/renderers/opengl/vudozi/GlText.h"

#include <algorithm>
#include <utility>

namespace vudozi {
namespace {

constexpr metagl::GLuint kInvalidBlockIndex = 0xFFFFFFFFu;

// Compiles one stage; throws with the stage's log when it does not compile.
Shader compiled_stage(metagl::ShaderType type, const std::string& source, const char* failurePrefix)
{
    Shader shader(type);
    shader.compile_from_source(source);
    if (!shader.is_compiled()) {
        throw Exception(std::string(failurePrefix) + shader.info_log());
    }
    return shader;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
{
    compile_from_sources(vertexSource, fragmentSource);
}

Program::~Program()
{
    destroy();
}

Program::Program(Program&& other) noexcept
    : name_(other.name_), generation_(other.generation_), linked_(other.linked_), owned_(std::move(other.owned_))
{
    other.reset_handle_no_gl();
}

Program& Program::operator=(Program&& other) noexcept
{
    if (this != &other) {
        destroy();
        name_ = other.name_;
        generation_ = other.generation_;
        linked_ = other.linked_;
        owned_ = std::move(other.owned_);
        other.reset_handle_no_gl();
    }
    return *this;
}

Program Program::from_sources(const std::string& vertexSource, const std::string& fragmentSource)
{
    Program program;
    program.compile_from_sources(vertexSource, fragmentSource);
    return program;
}

Program Program::from_sources(
    const std::string& vertexSource, const std::string& geometrySource, const std::string& fragmentSource)
{
    Shader vertex =
        compiled_stage(metagl::ShaderType::VERTEX_SHADER, vertexSource, "Vertex shader compilation failed:\n");
    Shader geometry =
        compiled_stage(metagl::ShaderType::GEOMETRY_SHADER, geometrySource, "Geometry shader compilation failed:\n");
    Shader fragment =
        compiled_stage(metagl::ShaderType::FRAGMENT_SHADER, fragmentSource, "Fragment shader compilation failed:\n");
    Program program;
    program.attach_owned(vertex);
    program.attach_owned(geometry);
    program.attach_owned(fragment);
    program.link_or_throw("Program linking failed:\n");
    return program;
}

Program Program::create_separable(metagl::ShaderType type, const std::string& source)
{
    Shader shader = compiled_stage(type, source, "Shader compilation failed:\n");
    Program program;
    program.create();
    program.set_parameter(metagl::ProgramParameter::PROGRAM_SEPARABLE, 1);
    program.attach_owned(shader);
    program.link_or_throw("Separable program linking failed:\n");
    return program;
}

void Program::compile_from_sources(const std::string& vertexSource, const std::string& fragmentSource)
{
    destroy();
    Shader vertex =
        compiled_stage(metagl::ShaderType::VERTEX_SHADER, vertexSource, "Vertex shader compilation failed:\n");
    Shader fragment =
        compiled_stage(metagl::ShaderType::FRAGMENT_SHADER, fragmentSource, "Fragment shader compilation failed:\n");
    attach_owned(vertex);
    attach_owned(fragment);
    link_or_throw("Program linking failed:\n");
}

void Program::link_or_throw(const char* failurePrefix)
{
    link();
    if (!linked_) {
        const std::string log = info_log();
        destroy();
        throw Exception(failurePrefix + log);
    }
}

void Program::create()
{
    if (name_ == 0) {
        name_ = metagl::glCreateProgram().value();
        generation_ = metagl::GetContextGeneration();
    }
}

void Program::destroy()
{
    delete_owned_shaders();
    if (name_ != 0) {
        metagl::glDeleteProgram(program_id());
        name_ = 0;
    }
    linked_ = false;
}

void Program::delete_owned_shaders()
{
    for (const unsigned shader : owned_) {
        if (name_ != 0) {
            metagl::glDetachShader(program_id(), metagl::ShaderId{shader});
        }
        metagl::glDeleteShader(metagl::ShaderId{shader});
    }
    owned_.clear();
}

void Program::attach(const Shader& shader)
{
    create();
    metagl::glAttachShader(program_id(), metagl::ShaderId{shader.native_handle()});
}

void Program::attach_owned(Shader& shader)
{
    attach(shader);
    const unsigned name = shader.release_native_handle();
    if (name != 0 && std::find(owned_.begin(), owned_.end(), name) == owned_.end()) {
        owned_.push_back(name);
    }
}

void Program::detach(const Shader& shader) const
{
    if (name_ != 0) {
        metagl::glDetachShader(program_id(), metagl::ShaderId{shader.native_handle()});
    }
}

void Program::link()
{
    if (name_ == 0) {
        return;
    }
    metagl::glLinkProgram(program_id());
    linked_ = program_integer(metagl::ProgramParameter::LINK_STATUS) != 0;
    if (linked_) {
        delete_owned_shaders();
    }
}

void Program::use() const
{
    metagl::glUseProgram(program_id());
}

void Program::set_parameter(metagl::ProgramParameter parameter, int value)
{
    create();
    metagl::glProgramParameteri(program_id(), parameter, value);
}

void Program::load_binary(metagl::ProgramBinaryFormat format, const void* data, std::uint64_t length)
{
    create();
    metagl::glProgramBinary(program_id(), format, data, static_cast<metagl::GLint>(length));
    linked_ = program_integer(metagl::ProgramParameter::LINK_STATUS) != 0;
}

void Program::validate() const
{
    if (name_ != 0) {
        metagl::glValidateProgram(program_id());
    }
}

std::string Program::info_log() const
{
    if (name_ == 0) {
        return {};
    }
    return detail::read_gl_text(program_integer(metagl::ProgramParameter::INFO_LOG_LENGTH),
        [this](int size, char* buffer) { metagl::glGetProgramInfoLog(program_id(), size, nullptr, buffer); });
}

int Program::attrib_location(const std::string& name) const
{
    return name_ == 0 ? -1 : metagl::glGetAttribLocation(program_id(), name.c_str());
}

int Program::uniform_location(const std::string& name) const
{
    return name_ == 0 ? -1 : metagl::glGetUniformLocation(program_id(), name.c_str()).value();
}

int Program::frag_data_location(const std::string& name) const
{
    return name_ == 0 ? -1 : metagl::glGetFragDataLocation(program_id(), name.c_str());
}

void Program::bind_attrib_location(unsigned index, const std::string& name)
{
    create();
    metagl::glBindAttribLocation(program_id(), metagl::AttribLocation{index}, name.c_str());
}

std::optional<unsigned> Program::uniform_block_index(const std::string& name) const
{
    if (name_ == 0) {
        return std::nullopt;
    }
    const metagl::GLuint index = metagl::glGetUniformBlockIndex(program_id(), name.c_str());
    if (index == kInvalidBlockIndex) {
        return std::nullopt;
    }
    return index;
}

void Program::set_uniform_block_binding(unsigned blockIndex, unsigned binding) const
{
    metagl::glUniformBlockBinding(program_id(), blockIndex, binding);
}

std::string Program::uniform_block_name(unsigned blockIndex) const
{
    if (name_ == 0) {
        return {};
    }
    metagl::GLint length = 0;
    metagl::glGetActiveUniformBlockiv(
        program_id(), blockIndex, metagl::UniformBlockParameter::UNIFORM_BLOCK_NAME_LENGTH, &length);
    return detail::read_gl_text(length, [this, blockIndex](int size, char* buffer) {
        metagl::glGetActiveUniformBlockName(program_id(), blockIndex, size, nullptr, buffer);
    });
}

int Program::active_attrib_count() const
{
    return name_ == 0 ? 0 : program_integer(metagl::ProgramParameter::ACTIVE_ATTRIBUTES);
}

int Program::active_uniform_count() const
{
    return name_ == 0 ? 0 : program_integer(metagl::ProgramParameter::ACTIVE_UNIFORMS);
}

void Program::get_uniform_fv(int location, float* values) const
{
    metagl::glGetUniformfv(program_id(), metagl::UniformLocation{location}, values);
}

void Program::get_uniform_iv(int location, int* values) const
{
    metagl::glGetUniformiv(program_id(), metagl::UniformLocation{location}, values);
}

void Program::get_uniform_uiv(int location, unsigned* values) const
{
    metagl::glGetUniformuiv(program_id(), metagl::UniformLocation{location}, values);
}

bool Program::is_linked() const noexcept
{
    return linked_;
}

bool Program::is_created() const noexcept
{
    return name_ != 0;
}

unsigned Program::native_handle() const noexcept
{
    return name_;
}

std::uint64_t Program::creation_generation() const noexcept
{
    return generation_;
}

const std::vector<unsigned>& Program::owned_shaders() const noexcept
{
    return owned_;
}

void Program::reset_handle_no_gl() noexcept
{
    name_ = 0;
    generation_ = 0;
    linked_ = false;
    owned_.clear();
}

bool Program::is_valid_gl_object() const
{
    return name_ != 0 && metagl::glIsProgram(program_id());
}

metagl::ProgramId Program::program_id() const noexcept
{
    return metagl::ProgramId{name_};
}

int Program::program_integer(metagl::ProgramParameter parameter) const
{
    metagl::GLint value = 0;
    metagl::glGetProgramiv(program_id(), parameter, &value);
    return value;
}

}  // namespace vudozi
