#include "framework/shader_translator/GlShaderObjects.h"

#include "framework/shader_translator/GlSourcePatches.h"

#include <cstring>

namespace VRA::Shader::Gl {

namespace {

void copyShaderLog(VRASHADER_glContext* context, GLuint shader)
{
    char log[errorTextSize] = "";
    context->gl.GetShaderInfoLog(shader, sizeof(log), nullptr, log);
    log[sizeof(log) - 1] = '\0';
    setError(log);
}

void copyProgramLog(VRASHADER_glContext* context, GLuint program)
{
    char log[errorTextSize] = "";
    context->gl.GetProgramInfoLog(program, sizeof(log), nullptr, log);
    log[sizeof(log) - 1] = '\0';
    setError(log);
}

// What the link attaches: a patched shader owned by the link, or the shader as first compiled.
struct LinkShader {
    GLuint handle = 0;
    bool owned = false;
};

const VRASHADER_parseData noShaderData{};

// The vertex shader compiled again with centroid defines when the pixel shader
// needs them; 0 on a failed compile or out of memory.
int prepareVertex(VRASHADER_glContext* context, const VRASHADER_glShader& vertex, const VRASHADER_parseData& pixel,
                  LinkShader* out)
{
    out->handle = vertex.handle;
    char* source = nullptr;
    const SourcePatch patch = centroidVertexSource(context->allocator, *vertex.parseData, pixel, &source);
    if (patch == SourcePatch::OutOfMemory) {
        setOutOfMemory();
        return 0;
    }
    if (patch == SourcePatch::Unchanged) {
        return 1;
    }
    out->handle = compileGlsl(context, GL_VERTEX_SHADER, source, static_cast<int>(std::strlen(source)));
    context->allocator.free(source);
    out->owned = out->handle != 0;
    return out->handle != 0;
}

// The pixel shader with its unfed inputs turned into constants; when that
// text does not compile, the first compile is linked instead.
int preparePixel(VRASHADER_glContext* context, const VRASHADER_parseData& vertex, const VRASHADER_glShader& pixel,
                 LinkShader* out)
{
    out->handle = pixel.handle;
    char* source = nullptr;
    const SourcePatch patch = fedPixelSource(context->allocator, vertex, *pixel.parseData, &source);
    if (patch == SourcePatch::OutOfMemory) {
        setOutOfMemory();
        return 0;
    }
    if (patch == SourcePatch::Patched) {
        const GLuint fed = compileGlsl(context, GL_FRAGMENT_SHADER, source, static_cast<int>(std::strlen(source)));
        context->allocator.free(source);
        if (fed != 0) {
            out->handle = fed;
            out->owned = true;
        }
    }
    return 1;
}

void releaseLinkShader(VRASHADER_glContext* context, const LinkShader& shader)
{
    if (shader.owned) {
        context->gl.DeleteShader(shader.handle);
    }
}

}  // namespace

GLuint compileGlsl(VRASHADER_glContext* context, GLenum type, const char* source, int length)
{
    const Functions& gl = context->gl;
    const GLuint shader = gl.CreateShader(type);
    if (shader == 0) {
        setError("could not create a GL shader object");
        return 0;
    }
    const GLint lengths[] = {length};
    gl.ShaderSource(shader, 1, &source, lengths);
    gl.CompileShader(shader);
    GLint status = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == 0) {
        copyShaderLog(context, shader);
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint linkGlsl(VRASHADER_glContext* context, VRASHADER_glShader* vertex, VRASHADER_glShader* pixel)
{
    const Functions& gl = context->gl;
    const VRASHADER_parseData& vertexData = vertex != nullptr ? *vertex->parseData : noShaderData;
    const VRASHADER_parseData& pixelData = pixel != nullptr ? *pixel->parseData : noShaderData;
    LinkShader vertexLink;
    LinkShader pixelLink;
    if (vertex != nullptr && !prepareVertex(context, *vertex, pixelData, &vertexLink)) {
        return 0;
    }
    if (pixel != nullptr && !preparePixel(context, vertexData, *pixel, &pixelLink)) {
        releaseLinkShader(context, vertexLink);
        return 0;
    }
    GLuint program = gl.CreateProgram();
    if (program == 0) {
        setError("could not create a GL program object");
    } else {
        if (vertexLink.handle != 0) {
            gl.AttachShader(program, vertexLink.handle);
        }
        if (pixelLink.handle != 0) {
            gl.AttachShader(program, pixelLink.handle);
        }
        gl.LinkProgram(program);
    }
    releaseLinkShader(context, vertexLink);
    releaseLinkShader(context, pixelLink);
    if (program == 0) {
        return 0;
    }
    GLint status = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == 0) {
        copyProgramLog(context, program);
        gl.DeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace VRA::Shader::Gl
