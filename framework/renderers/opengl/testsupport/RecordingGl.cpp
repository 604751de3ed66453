#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include "framework/renderers/opengl/metagl/Loader.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace VraTest {
namespace {

using metagl::GLboolean;
using metagl::GLenum;
using metagl::GLfloat;
using metagl::GLint;
using metagl::GLuint;

RecordingGlState g_recordingGlState;

void record_gl_call(const char* name, std::vector<double> args)
{
    g_recordingGlState.calls.push_back({name, std::move(args)});
}

void write_generated_names(const char* call, GLint count, GLuint* names)
{
    std::vector<double> args{double(count)};
    for (GLint i = 0; i < count; ++i) {
        names[i] = g_recordingGlState.nextName++;
        args.push_back(names[i]);
    }
    record_gl_call(call, args);
}

void read_deleted_names(const char* call, GLint count, const GLuint* names)
{
    std::vector<double> args{double(count)};
    for (GLint i = 0; i < count; ++i) {
        args.push_back(names[i]);
    }
    record_gl_call(call, args);
}

void copy_scripted_text(const std::string& text, GLint bufSize, GLint* length, char* out)
{
    if (length != nullptr) {
        *length = static_cast<GLint>(text.size());
    }
    if (out != nullptr && bufSize > 0) {
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(bufSize - 1));
        std::memcpy(out, text.data(), count);
        out[count] = '\0';
    }
}

void METAGL_APIENTRY rec_gen_textures(GLint n, GLuint* names) { write_generated_names("glGenTextures", n, names); }
void METAGL_APIENTRY rec_delete_textures(GLint n, const GLuint* names) { read_deleted_names("glDeleteTextures", n, names); }
void METAGL_APIENTRY rec_gen_samplers(GLint n, GLuint* names) { write_generated_names("glGenSamplers", n, names); }
void METAGL_APIENTRY rec_delete_samplers(GLint n, const GLuint* names) { read_deleted_names("glDeleteSamplers", n, names); }
void METAGL_APIENTRY rec_gen_buffers(GLint n, GLuint* names) { write_generated_names("glGenBuffers", n, names); }
void METAGL_APIENTRY rec_delete_buffers(GLint n, const GLuint* names) { read_deleted_names("glDeleteBuffers", n, names); }
void METAGL_APIENTRY rec_gen_queries(GLint n, GLuint* names) { write_generated_names("glGenQueries", n, names); }
void METAGL_APIENTRY rec_gen_framebuffers(GLint n, GLuint* names) { write_generated_names("glGenFramebuffers", n, names); }
void METAGL_APIENTRY rec_delete_framebuffers(GLint n, const GLuint* names)
{
    read_deleted_names("glDeleteFramebuffers", n, names);
}
void METAGL_APIENTRY rec_bind_texture(GLenum target, GLuint name) { record_gl_call("glBindTexture", {double(target), double(name)}); }
void METAGL_APIENTRY rec_active_texture(GLenum unit) { record_gl_call("glActiveTexture", {double(unit)}); }
void METAGL_APIENTRY rec_draw_buffers(GLint n, const GLenum* buffers)
{
    std::vector<double> args{double(n)};
    for (GLint i = 0; i < n; ++i) {
        args.push_back(double(buffers[i]));
    }
    record_gl_call("glDrawBuffers", std::move(args));
}
void METAGL_APIENTRY rec_tex_storage_2d(GLenum target, GLint levels, GLenum format, GLint width, GLint height)
{
    record_gl_call("glTexStorage2D", {double(target), double(levels), double(format), double(width), double(height)});
}
void METAGL_APIENTRY rec_tex_image_2d(GLenum target, GLint level, GLint internalFormat, GLint width, GLint height,
    GLint border, GLenum format, GLenum type, const void*)
{
    record_gl_call("glTexImage2D", {double(target), double(level), double(internalFormat), double(width), double(height),
                               double(border), double(format), double(type)});
}
void METAGL_APIENTRY rec_tex_parameter_i(GLenum target, GLenum pname, GLint value)
{
    record_gl_call("glTexParameteri", {double(target), double(pname), double(value)});
}
void METAGL_APIENTRY rec_generate_mipmap(GLenum target) { record_gl_call("glGenerateMipmap", {double(target)}); }
void METAGL_APIENTRY rec_pixel_store_i(GLenum pname, GLint value) { record_gl_call("glPixelStorei", {double(pname), double(value)}); }
void METAGL_APIENTRY rec_sampler_parameter_i(GLuint sampler, GLenum pname, GLint value)
{
    record_gl_call("glSamplerParameteri", {double(sampler), double(pname), double(value)});
}
void METAGL_APIENTRY rec_sampler_parameter_f(GLuint sampler, GLenum pname, GLfloat value)
{
    record_gl_call("glSamplerParameterf", {double(sampler), double(pname), double(value)});
}
void METAGL_APIENTRY rec_bind_sampler(GLuint unit, GLuint sampler) { record_gl_call("glBindSampler", {double(unit), double(sampler)}); }
void METAGL_APIENTRY rec_bind_buffer(GLenum target, GLuint name) { record_gl_call("glBindBuffer", {double(target), double(name)}); }
void METAGL_APIENTRY rec_buffer_sub_data(GLenum target, metagl::GLintptr offset, metagl::GLsizeiptr size, const void*)
{
    record_gl_call("glBufferSubData", {double(target), double(offset), double(size)});
}
void METAGL_APIENTRY rec_bind_framebuffer(GLenum target, GLuint name)
{
    record_gl_call("glBindFramebuffer", {double(target), double(name)});
}
void METAGL_APIENTRY rec_blit_framebuffer(GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1,
    GLint dy1, GLenum mask, GLenum filter)
{
    record_gl_call("glBlitFramebuffer", {double(sx0), double(sy0), double(sx1), double(sy1), double(dx0), double(dy0),
                                    double(dx1), double(dy1), double(mask), double(filter)});
}
void METAGL_APIENTRY rec_clear(GLenum mask) { record_gl_call("glClear", {double(mask)}); }
void METAGL_APIENTRY rec_enable(GLenum capability) { record_gl_call("glEnable", {double(capability)}); }
void METAGL_APIENTRY rec_disable(GLenum capability) { record_gl_call("glDisable", {double(capability)}); }
void METAGL_APIENTRY rec_patch_parameter_i(GLenum pname, GLint value)
{
    record_gl_call("glPatchParameteri", {double(pname), double(value)});
}
void METAGL_APIENTRY rec_push_debug_group(GLenum source, GLuint id, GLint length, const char*)
{
    record_gl_call("glPushDebugGroup", {double(source), double(id), double(length)});
}
void METAGL_APIENTRY rec_depth_mask(GLboolean flag) { record_gl_call("glDepthMask", {double(flag)}); }
void METAGL_APIENTRY rec_get_object_label(GLenum identifier, GLuint name, GLint bufSize, GLint* length, char* label)
{
    record_gl_call("glGetObjectLabel", {double(identifier), double(name), double(bufSize)});
    copy_scripted_text(g_recordingGlState.objectLabel, bufSize, length, label);
}
GLuint METAGL_APIENTRY rec_create_shader(GLenum type)
{
    const GLuint name = g_recordingGlState.nextName++;
    record_gl_call("glCreateShader", {double(type), double(name)});
    return name;
}
void METAGL_APIENTRY rec_delete_shader(GLuint name) { record_gl_call("glDeleteShader", {double(name)}); }
void METAGL_APIENTRY rec_shader_source(GLuint name, GLint count, const char* const*, const GLint*)
{
    record_gl_call("glShaderSource", {double(name), double(count)});
}
void METAGL_APIENTRY rec_compile_shader(GLuint name) { record_gl_call("glCompileShader", {double(name)}); }
void METAGL_APIENTRY rec_get_shader_iv(GLuint name, GLenum pname, GLint* value)
{
    record_gl_call("glGetShaderiv", {double(name), double(pname)});
    const std::vector<GLuint>& failing = g_recordingGlState.failingShaders;
    if (pname == 0x8B81) {
        *value = std::find(failing.begin(), failing.end(), name) == failing.end() ? 1 : 0;
    } else if (pname == 0x8B84) {
        const std::size_t size = g_recordingGlState.shaderLog.size();
        *value = size == 0 ? 0 : static_cast<GLint>(size + 1);
    }
}
void METAGL_APIENTRY rec_get_shader_info_log(GLuint name, GLint bufSize, GLint* length, char* log)
{
    record_gl_call("glGetShaderInfoLog", {double(name), double(bufSize)});
    copy_scripted_text(g_recordingGlState.shaderLog, bufSize, length, log);
}
GLuint METAGL_APIENTRY rec_create_program()
{
    const GLuint name = g_recordingGlState.nextName++;
    record_gl_call("glCreateProgram", {double(name)});
    return name;
}
void METAGL_APIENTRY rec_delete_program(GLuint name) { record_gl_call("glDeleteProgram", {double(name)}); }
void METAGL_APIENTRY rec_attach_shader(GLuint program, GLuint shader)
{
    record_gl_call("glAttachShader", {double(program), double(shader)});
}
void METAGL_APIENTRY rec_detach_shader(GLuint program, GLuint shader)
{
    record_gl_call("glDetachShader", {double(program), double(shader)});
}
void METAGL_APIENTRY rec_link_program(GLuint program) { record_gl_call("glLinkProgram", {double(program)}); }
void METAGL_APIENTRY rec_get_program_iv(GLuint program, GLenum pname, GLint* value)
{
    record_gl_call("glGetProgramiv", {double(program), double(pname)});
    if (pname == 0x8B82) {
        *value = g_recordingGlState.linkSucceeds ? 1 : 0;
    } else if (pname == 0x8B84) {
        const std::size_t size = g_recordingGlState.programLog.size();
        *value = size == 0 ? 0 : static_cast<GLint>(size + 1);
    }
}
void METAGL_APIENTRY rec_get_program_info_log(GLuint name, GLint bufSize, GLint* length, char* log)
{
    record_gl_call("glGetProgramInfoLog", {double(name), double(bufSize)});
    copy_scripted_text(g_recordingGlState.programLog, bufSize, length, log);
}
void METAGL_APIENTRY rec_program_parameter_i(GLuint program, GLenum pname, GLint value)
{
    record_gl_call("glProgramParameteri", {double(program), double(pname), double(value)});
}
void METAGL_APIENTRY rec_uniform_3fv(GLint location, GLint count, const GLfloat*)
{
    record_gl_call("glUniform3fv", {double(location), double(count)});
}
void METAGL_APIENTRY rec_uniform_1fv(GLint location, GLint count, const GLfloat*)
{
    record_gl_call("glUniform1fv", {double(location), double(count)});
}
void METAGL_APIENTRY rec_uniform_1f(GLint location, GLfloat x)
{
    record_gl_call("glUniform1f", {double(location), double(x)});
}
void METAGL_APIENTRY rec_uniform_2f(GLint location, GLfloat x, GLfloat y)
{
    record_gl_call("glUniform2f", {double(location), double(x), double(y)});
}
void METAGL_APIENTRY rec_uniform_3f(GLint location, GLfloat x, GLfloat y, GLfloat z)
{
    record_gl_call("glUniform3f", {double(location), double(x), double(y), double(z)});
}
void METAGL_APIENTRY rec_uniform_4f(GLint location, GLfloat x, GLfloat y, GLfloat z, GLfloat w)
{
    record_gl_call("glUniform4f", {double(location), double(x), double(y), double(z), double(w)});
}
void METAGL_APIENTRY rec_uniform_1i(GLint location, GLint x)
{
    record_gl_call("glUniform1i", {double(location), double(x)});
}
void METAGL_APIENTRY rec_uniform_4fv(GLint location, GLint count, const GLfloat*)
{
    record_gl_call("glUniform4fv", {double(location), double(count)});
}
void METAGL_APIENTRY rec_uniform_matrix_3fv(GLint location, GLint count, GLboolean transpose, const GLfloat*)
{
    record_gl_call("glUniformMatrix3fv", {double(location), double(count), double(transpose)});
}
void METAGL_APIENTRY rec_uniform_matrix_4fv(GLint location, GLint count, GLboolean transpose, const GLfloat*)
{
    record_gl_call("glUniformMatrix4fv", {double(location), double(count), double(transpose)});
}
GLuint METAGL_APIENTRY rec_get_uniform_block_index(GLuint program, const char*)
{
    record_gl_call("glGetUniformBlockIndex", {double(program)});
    return g_recordingGlState.uniformBlockIndex;
}

template <typename Function>
metagl::GlProcedure as_gl_procedure(Function function)
{
    return reinterpret_cast<metagl::GlProcedure>(function);
}

}  // namespace

void PrintTo(const GlCall& call, std::ostream* out)
{
    *out << call.name << "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        *out << (i == 0 ? "" : ", ") << call.args[i];
    }
    *out << ")";
}

RecordingGlState& Recorded()
{
    return g_recordingGlState;
}

std::vector<GlCall> CallsNamed(std::initializer_list<const char*> names)
{
    std::vector<GlCall> matching;
    for (const GlCall& call : g_recordingGlState.calls) {
        for (const char* name : names) {
            if (call.name == name) {
                matching.push_back(call);
            }
        }
    }
    return matching;
}

std::size_t CountOf(const char* name)
{
    return CallsNamed({name}).size();
}

void InstallRecorders(FakeGlContext& fake)
{
    const std::map<std::string, metagl::GlProcedure> recorders{
        {"glGenTextures", as_gl_procedure(&rec_gen_textures)},
        {"glDeleteTextures", as_gl_procedure(&rec_delete_textures)},
        {"glGenSamplers", as_gl_procedure(&rec_gen_samplers)},
        {"glDeleteSamplers", as_gl_procedure(&rec_delete_samplers)},
        {"glGenBuffers", as_gl_procedure(&rec_gen_buffers)},
        {"glDeleteBuffers", as_gl_procedure(&rec_delete_buffers)},
        {"glGenQueries", as_gl_procedure(&rec_gen_queries)},
        {"glGenFramebuffers", as_gl_procedure(&rec_gen_framebuffers)},
        {"glDeleteFramebuffers", as_gl_procedure(&rec_delete_framebuffers)},
        {"glBindTexture", as_gl_procedure(&rec_bind_texture)},
        {"glActiveTexture", as_gl_procedure(&rec_active_texture)},
        {"glDrawBuffers", as_gl_procedure(&rec_draw_buffers)},
        {"glTexStorage2D", as_gl_procedure(&rec_tex_storage_2d)},
        {"glTexImage2D", as_gl_procedure(&rec_tex_image_2d)},
        {"glTexParameteri", as_gl_procedure(&rec_tex_parameter_i)},
        {"glGenerateMipmap", as_gl_procedure(&rec_generate_mipmap)},
        {"glPixelStorei", as_gl_procedure(&rec_pixel_store_i)},
        {"glSamplerParameteri", as_gl_procedure(&rec_sampler_parameter_i)},
        {"glSamplerParameterf", as_gl_procedure(&rec_sampler_parameter_f)},
        {"glBindSampler", as_gl_procedure(&rec_bind_sampler)},
        {"glBindBuffer", as_gl_procedure(&rec_bind_buffer)},
        {"glBufferSubData", as_gl_procedure(&rec_buffer_sub_data)},
        {"glBindFramebuffer", as_gl_procedure(&rec_bind_framebuffer)},
        {"glBlitFramebuffer", as_gl_procedure(&rec_blit_framebuffer)},
        {"glClear", as_gl_procedure(&rec_clear)},
        {"glEnable", as_gl_procedure(&rec_enable)},
        {"glDisable", as_gl_procedure(&rec_disable)},
        {"glPatchParameteri", as_gl_procedure(&rec_patch_parameter_i)},
        {"glPushDebugGroup", as_gl_procedure(&rec_push_debug_group)},
        {"glDepthMask", as_gl_procedure(&rec_depth_mask)},
        {"glGetObjectLabel", as_gl_procedure(&rec_get_object_label)},
        {"glCreateShader", as_gl_procedure(&rec_create_shader)},
        {"glDeleteShader", as_gl_procedure(&rec_delete_shader)},
        {"glShaderSource", as_gl_procedure(&rec_shader_source)},
        {"glCompileShader", as_gl_procedure(&rec_compile_shader)},
        {"glGetShaderiv", as_gl_procedure(&rec_get_shader_iv)},
        {"glGetShaderInfoLog", as_gl_procedure(&rec_get_shader_info_log)},
        {"glCreateProgram", as_gl_procedure(&rec_create_program)},
        {"glDeleteProgram", as_gl_procedure(&rec_delete_program)},
        {"glAttachShader", as_gl_procedure(&rec_attach_shader)},
        {"glDetachShader", as_gl_procedure(&rec_detach_shader)},
        {"glLinkProgram", as_gl_procedure(&rec_link_program)},
        {"glGetProgramiv", as_gl_procedure(&rec_get_program_iv)},
        {"glGetProgramInfoLog", as_gl_procedure(&rec_get_program_info_log)},
        {"glProgramParameteri", as_gl_procedure(&rec_program_parameter_i)},
        {"glUniform3fv", as_gl_procedure(&rec_uniform_3fv)},
        {"glUniform1fv", as_gl_procedure(&rec_uniform_1fv)},
        {"glUniform1f", as_gl_procedure(&rec_uniform_1f)},
        {"glUniform2f", as_gl_procedure(&rec_uniform_2f)},
        {"glUniform3f", as_gl_procedure(&rec_uniform_3f)},
        {"glUniform4f", as_gl_procedure(&rec_uniform_4f)},
        {"glUniform1i", as_gl_procedure(&rec_uniform_1i)},
        {"glUniform4fv", as_gl_procedure(&rec_uniform_4fv)},
        {"glUniformMatrix3fv", as_gl_procedure(&rec_uniform_matrix_3fv)},
        {"glUniformMatrix4fv", as_gl_procedure(&rec_uniform_matrix_4fv)},
        {"glGetUniformBlockIndex", as_gl_procedure(&rec_get_uniform_block_index)},
    };
    for (const auto& [name, function] : recorders) {
        fake.Override(name, function);
    }
}

RecordingGlTest::RecordingGlTest()
{
    g_recordingGlState = RecordingGlState{};
}

void RecordingGlTest::Load(const std::string& version, std::vector<std::string> extensions)
{
    fake.ProvideAll();
    fake.SetString(0x1F02, version);
    fake.SetIndexedExtensions(std::move(extensions));
    fake.SetInteger(0x0D33, 4096);
    InstallRecorders(fake);
    for (const std::string& name : withheld) {
        fake.Withhold(name);
    }
    ASSERT_TRUE(metagl::Initialize(&FakeGlContext::GetProcAddress));
    ClearCalls();
}

void RecordingGlTest::ClearCalls()
{
    g_recordingGlState.calls.clear();
}

}  // namespace VraTest
