#include "framework/shader_translator/GlState.h"

using namespace VRA::Shader::Gl;

namespace {

// The bound program's location of the vertex input, or -1.
GLint boundLocation(const VRASHADER_glContext* context, VRASHADER_usage usage, int index)
{
    const VRASHADER_glProgram* program = context != nullptr ? context->bound_program : nullptr;
    if (program == nullptr || program->vertex == nullptr || usage < 0 || usage >= VRASHADER_USAGE_TOTAL ||
        index < 0 || index >= 16) {
        return -1;
    }
    return program->vertex_attrib_loc[usage][index];
}

GLenum glTypeOf(const VRASHADER_glContext* context, int type)
{
    static const GLenum types[] = {GL_BYTE, GL_UNSIGNED_BYTE, GL_SHORT, GL_UNSIGNED_SHORT,
                                   GL_INT, GL_UNSIGNED_INT, GL_FLOAT, GL_DOUBLE};
    constexpr int halfFloat = 8;
    if (type >= 0 && type < halfFloat) {
        return types[type];
    }
    if (type == halfFloat) {
        if (context->caps.nvHalfFloat || context->caps.arbHalfFloatVertex) {
            return GL_HALF_FLOAT;
        }
        if (context->caps.oesVertexHalfFloat) {
            return GL_HALF_FLOAT_OES;
        }
    }
    return 0;
}

}  // namespace

extern "C" int VRASHADER_glGetVertexAttribLocation(VRASHADER_usage usage, int index)
{
    return boundLocation(currentContext(), usage, index);
}

extern "C" void VRASHADER_glSetVertexAttribute(VRASHADER_usage usage, int index, unsigned int size, int type,
                                               int normalized, unsigned int stride, const void* ptr)
{
    VRASHADER_glContext* context = currentContext();
    const GLint location = boundLocation(context, usage, index);
    if (location < 0) {
        return;
    }
    context->gl.VertexAttribPointer(static_cast<GLuint>(location), static_cast<GLint>(size), glTypeOf(context, type),
                                    normalized ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride), ptr);
    context->want_enabled_attributes[location] = 1;
    if (location >= context->max_attrs) {
        context->max_attrs = location + 1;
    }
}

extern "C" void VRASHADER_glSetVertexAttribDivisor(VRASHADER_usage usage, int index, unsigned int divisor)
{
    VRASHADER_glContext* context = currentContext();
    const GLint location = boundLocation(context, usage, index);
    if (location < 0 || context->gl.VertexAttribDivisor == nullptr || context->attrib_divisors[location] == divisor) {
        return;
    }
    context->gl.VertexAttribDivisor(static_cast<GLuint>(location), divisor);
    context->attrib_divisors[location] = divisor;
}
