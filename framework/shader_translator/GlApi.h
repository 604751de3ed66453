#pragma once

// The GL types, enum values and entry points the GL layer uses, declared here
// so that the translator needs no GL headers or libraries.

#include <cstddef>
#include <cstdint>

namespace VRA::Shader::Gl {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLboolean = unsigned char;
using GLfloat = float;
using GLchar = char;
using GLubyte = unsigned char;

inline constexpr GLenum GL_NO_ERROR = 0;
inline constexpr GLenum GL_INVALID_ENUM = 0x0500;
inline constexpr GLenum GL_VERSION = 0x1F02;
inline constexpr GLenum GL_EXTENSIONS = 0x1F03;
inline constexpr GLenum GL_SHADING_LANGUAGE_VERSION = 0x8B8C;
inline constexpr GLenum GL_NUM_EXTENSIONS = 0x821D;
inline constexpr GLenum GL_MAX_TEXTURE_IMAGE_UNITS = 0x8872;
inline constexpr GLenum GL_MAX_VERTEX_UNIFORM_COMPONENTS = 0x8B4A;
inline constexpr GLenum GL_MAX_FRAGMENT_UNIFORM_COMPONENTS = 0x8B49;
inline constexpr GLenum GL_FRAGMENT_SHADER = 0x8B30;
inline constexpr GLenum GL_VERTEX_SHADER = 0x8B31;
inline constexpr GLenum GL_COMPILE_STATUS = 0x8B81;
inline constexpr GLenum GL_LINK_STATUS = 0x8B82;
inline constexpr GLenum GL_PROGRAM_POINT_SIZE = 0x8642;
inline constexpr GLenum GL_BYTE = 0x1400;
inline constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;
inline constexpr GLenum GL_SHORT = 0x1402;
inline constexpr GLenum GL_UNSIGNED_SHORT = 0x1403;
inline constexpr GLenum GL_INT = 0x1404;
inline constexpr GLenum GL_UNSIGNED_INT = 0x1405;
inline constexpr GLenum GL_FLOAT = 0x1406;
inline constexpr GLenum GL_DOUBLE = 0x140A;
inline constexpr GLenum GL_HALF_FLOAT = 0x140B;
inline constexpr GLenum GL_HALF_FLOAT_OES = 0x8D61;
inline constexpr GLboolean GL_TRUE = 1;
inline constexpr GLboolean GL_FALSE = 0;

// The entry points in use. Without core shader objects the ARB forms, whose
// signatures match on this platform, fill the same slots.
struct Functions {
    const GLubyte* (*GetString)(GLenum name);
    const GLubyte* (*GetStringi)(GLenum name, GLuint index);
    GLenum (*GetError)();
    void (*GetIntegerv)(GLenum name, GLint* data);
    void (*Enable)(GLenum cap);
    void (*Disable)(GLenum cap);

    void (*DeleteShader)(GLuint shader);
    void (*DeleteProgram)(GLuint program);
    void (*AttachShader)(GLuint program, GLuint shader);
    void (*CompileShader)(GLuint shader);
    GLuint (*CreateShader)(GLenum type);
    GLuint (*CreateProgram)();
    void (*DisableVertexAttribArray)(GLuint index);
    void (*EnableVertexAttribArray)(GLuint index);
    GLint (*GetAttribLocation)(GLuint program, const GLchar* name);
    void (*GetProgramInfoLog)(GLuint program, GLsizei size, GLsizei* length, GLchar* log);
    void (*GetShaderInfoLog)(GLuint shader, GLsizei size, GLsizei* length, GLchar* log);
    void (*GetShaderiv)(GLuint shader, GLenum name, GLint* value);
    void (*GetProgramiv)(GLuint program, GLenum name, GLint* value);
    GLint (*GetUniformLocation)(GLuint program, const GLchar* name);
    void (*LinkProgram)(GLuint program);
    void (*ShaderSource)(GLuint shader, GLsizei count, const GLchar* const* texts, const GLint* lengths);
    void (*Uniform1i)(GLint location, GLint value);
    void (*Uniform1iv)(GLint location, GLsizei count, const GLint* values);
    void (*Uniform2f)(GLint location, GLfloat x, GLfloat y);
    void (*Uniform1f)(GLint location, GLfloat x);
    void (*Uniform4fv)(GLint location, GLsizei count, const GLfloat* values);
    void (*Uniform4iv)(GLint location, GLsizei count, const GLint* values);
    void (*UseProgram)(GLuint program);
    void (*VertexAttribPointer)(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                const void* pointer);
    void (*VertexAttribDivisor)(GLuint index, GLuint divisor);
};

}  // namespace VRA::Shader::Gl
