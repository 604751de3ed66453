#include "framework/shader_translator/GlShaderObjects.h"
#include "framework/shader_translator/GlState.h"
#include "framework/shader_translator/ParseRecords.h"

using namespace VRA::Shader::Gl;

namespace VRA::Shader::Gl {

void releaseShader(VRASHADER_glContext* context, VRASHADER_glShader* shader)
{
    if (shader == nullptr || --shader->refcount > 0) {
        return;
    }
    if (shader->handle != 0) {
        context->gl.DeleteShader(shader->handle);
    }
    VRASHADER_freeParseData(shader->parseData);
    context->allocator.free(shader);
}

}  // namespace VRA::Shader::Gl

extern "C" VRASHADER_glShader* VRASHADER_glCompileShader(const unsigned char* tokenbuf, const unsigned int bufsize,
                                                         const VRASHADER_swizzle* swiz, const unsigned int swizcount,
                                                         const VRASHADER_samplerMap* smap,
                                                         const unsigned int smapcount)
{
    VRASHADER_glContext* context = currentContext();
    if (context == nullptr) {
        setError("no current context");
        return nullptr;
    }
    const VRA::Shader::AllocatorPair& allocator = context->allocator;
    const VRASHADER_parseData* parsed = VRASHADER_parse(context->profile, nullptr, tokenbuf, bufsize, swiz, swizcount,
                                                        smap, smapcount, allocator.allocate, allocator.release,
                                                        allocator.data);
    if (parsed == nullptr) {
        setOutOfMemory();
        return nullptr;
    }
    if (parsed->error_count > 0) {
        setError(parsed->errors[0].error);
        VRASHADER_freeParseData(parsed);
        return nullptr;
    }
    auto* shader = static_cast<VRASHADER_glShader*>(allocator.bytes(sizeof(VRASHADER_glShader)));
    if (shader == nullptr) {
        setOutOfMemory();
        VRASHADER_freeParseData(parsed);
        return nullptr;
    }
    *shader = VRASHADER_glShader{parsed, 0, 1};
    const GLenum type = parsed->shader_type == VRA::Shader::SHADER_TYPE_VERTEX ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER;
    shader->handle = compileGlsl(context, type, parsed->output, parsed->output_len);
    if (shader->handle == 0) {
        VRASHADER_freeParseData(parsed);
        allocator.free(shader);
        return nullptr;
    }
    return shader;
}

extern "C" void VRASHADER_glShaderAddRef(VRASHADER_glShader* shader)
{
    if (shader != nullptr) {
        ++shader->refcount;
    }
}

extern "C" const VRASHADER_parseData* VRASHADER_glGetShaderParseData(VRASHADER_glShader* shader)
{
    return shader != nullptr ? shader->parseData : nullptr;
}
