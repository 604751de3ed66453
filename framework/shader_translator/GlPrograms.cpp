#include "framework/shader_translator/GlShaderObjects.h"
#include "framework/shader_translator/GlState.h"
#include "framework/shader_translator/ParseRecords.h"

#include <cstring>
#include <initializer_list>

using namespace VRA::Shader::Gl;

namespace {

struct LinkerKey {
    VRASHADER_glShader* vertex;
    VRASHADER_glShader* pixel;
};

GLuint handleOf(const VRASHADER_glShader* shader)
{
    return shader != nullptr ? shader->handle : 0;
}

uint32_t hashLinkerKey(const void* key, void*)
{
    const auto* pair = static_cast<const LinkerKey*>(key);
    return (handleOf(pair->vertex) << 16) | handleOf(pair->pixel);
}

int matchLinkerKeys(const void* a, const void* b, void*)
{
    const auto* left = static_cast<const LinkerKey*>(a);
    const auto* right = static_cast<const LinkerKey*>(b);
    return handleOf(left->vertex) == handleOf(right->vertex) && handleOf(left->pixel) == handleOf(right->pixel);
}

void releaseLinkerEntry(const void* owner, const void* key, const void* value, void*)
{
    auto* context = const_cast<VRASHADER_glContext*>(static_cast<const VRASHADER_glContext*>(owner));
    releaseProgram(context, const_cast<VRASHADER_glProgram*>(static_cast<const VRASHADER_glProgram*>(value)));
    context->allocator.free(const_cast<void*>(key));
}

void freeProgramRecord(VRASHADER_glContext* context, VRASHADER_glProgram* program)
{
    const VRA::Shader::AllocatorPair& allocator = context->allocator;
    for (ShadowArrays* shadow : {&program->vertexShadow, &program->pixelShadow}) {
        freeRecords(allocator, shadow->floats);
        freeRecords(allocator, shadow->ints);
        freeRecords(allocator, shadow->bools);
    }
    freeRecords(allocator, program->uniforms);
    freeRecords(allocator, program->attributes);
    allocator.free(program);
}

VRASHADER_glProgram* newProgramRecord(VRASHADER_glContext* context, GLuint handle, int uniformCount, int attributeCount)
{
    const VRA::Shader::AllocatorPair& allocator = context->allocator;
    auto* program = static_cast<VRASHADER_glProgram*>(allocator.bytes(sizeof(VRASHADER_glProgram)));
    if (program == nullptr) {
        return nullptr;
    }
    std::memset(program, 0, sizeof(*program));
    program->handle = handle;
    program->generation = context->generation - 1;
    program->refcount = 1;
    std::memset(program->vertex_attrib_loc, 0xFF, sizeof(program->vertex_attrib_loc));
    program->vertexArrays = ArrayLocations{-1, -1, -1};
    program->pixelArrays = ArrayLocations{-1, -1, -1};
    program->vposFlipLocation = -1;
    program->vfaceFlipLocation = -1;
    program->pixelCenterLocation = -1;
    program->lodBiasLocation = -1;
    program->vpFlipLocation = -1;
    program->uniforms = static_cast<VRASHADER_glProgramUniform*>(
        allocateRecords(allocator, uniformCount, sizeof(VRASHADER_glProgramUniform)));
    program->attributes = static_cast<VRASHADER_glProgramAttribute*>(
        allocateRecords(allocator, attributeCount, sizeof(VRASHADER_glProgramAttribute)));
    if ((uniformCount > 0 && program->uniforms == nullptr) || (attributeCount > 0 && program->attributes == nullptr)) {
        freeProgramRecord(context, program);
        return nullptr;
    }
    return program;
}

int lookupAttributes(VRASHADER_glContext* context, VRASHADER_glProgram* program, const VRASHADER_parseData& data)
{
    for (int i = 0; i < data.attribute_count; ++i) {
        const VRASHADER_attribute& attribute = data.attributes[i];
        const GLint location = context->gl.GetAttribLocation(program->handle, attribute.name);
        if (location < 0) {
            continue;
        }
        if (location >= maxAttributeLocations) {
            setError("vertex attribute location out of range");
            return 0;
        }
        program->attributes[program->attribute_count++] = VRASHADER_glProgramAttribute{&attribute, location};
        if (attribute.usage >= 0 && attribute.usage < VRASHADER_USAGE_TOTAL && attribute.index >= 0 &&
            attribute.index < 16) {
            program->vertex_attrib_loc[attribute.usage][attribute.index] = location;
        }
    }
    return 1;
}

int writesPointSize(const VRASHADER_glShader* shader)
{
    if (shader == nullptr) {
        return 0;
    }
    for (int i = 0; i < shader->parseData->output_count; ++i) {
        if (shader->parseData->outputs[i].usage == VRASHADER_USAGE_POINTSIZE) {
            return 1;
        }
    }
    return 0;
}

// A missing shader fits either slot.
int hasShaderType(const VRASHADER_glShader* shader, int type)
{
    return shader == nullptr || shader->parseData->shader_type == type;
}

int countOf(const VRASHADER_glShader* shader, int VRASHADER_parseData::*member)
{
    return shader != nullptr ? shader->parseData->*member : 0;
}

// The shader-dependent part of a link; 0 with the error text set.
int setUpProgram(VRASHADER_glContext* context, VRASHADER_glProgram* program, VRASHADER_glShader* vertex,
                 VRASHADER_glShader* pixel, int* madeCurrent)
{
    if (vertex != nullptr && !lookupAttributes(context, program, *vertex->parseData)) {
        return 0;
    }
    for (VRASHADER_glShader* shader : {vertex, pixel}) {
        if (shader == nullptr) {
            continue;
        }
        if (!lookupUniforms(context, program, shader, madeCurrent)) {
            setOutOfMemory();
            return 0;
        }
        lookupSamplers(context, program, shader, madeCurrent);
    }
    return 1;
}

void insertIntoCache(VRASHADER_glContext* context, VRASHADER_glShader* vertex, VRASHADER_glShader* pixel,
                     VRASHADER_glProgram* program, int* cached)
{
    *cached = 0;
    if (context->linker_cache == nullptr) {
        context->linker_cache = VRA::Shader::hash_create(nullptr, hashLinkerKey, matchLinkerKeys, releaseLinkerEntry,
                                                         0, context->allocator.allocate, context->allocator.release,
                                                         context->allocator.data);
        if (context->linker_cache == nullptr) {
            return;
        }
    }
    auto* key = static_cast<LinkerKey*>(context->allocator.bytes(sizeof(LinkerKey)));
    if (key == nullptr) {
        return;
    }
    *key = LinkerKey{vertex, pixel};
    if (VRA::Shader::hash_insert(context->linker_cache, key, program) != 1) {
        context->allocator.free(key);
        return;
    }
    *cached = 1;
}

}  // namespace

namespace VRA::Shader::Gl {

void releaseProgram(VRASHADER_glContext* context, VRASHADER_glProgram* program)
{
    if (program == nullptr || --program->refcount > 0) {
        return;
    }
    context->gl.DeleteProgram(program->handle);
    releaseShader(context, program->vertex);
    releaseShader(context, program->fragment);
    freeProgramRecord(context, program);
}

}  // namespace VRA::Shader::Gl

extern "C" VRASHADER_glProgram* VRASHADER_glLinkProgram(VRASHADER_glShader* vshader, VRASHADER_glShader* pshader)
{
    VRASHADER_glContext* context = currentContext();
    if (context == nullptr) {
        setError("no current context");
        return nullptr;
    }
    if (vshader == nullptr && pshader == nullptr) {
        return nullptr;
    }
    if (!hasShaderType(vshader, VRA::Shader::SHADER_TYPE_VERTEX) || !hasShaderType(pshader, VRA::Shader::SHADER_TYPE_PIXEL)) {
        setError("shaders of the wrong type for a vertex and pixel pair");
        return nullptr;
    }
    const GLuint handle = linkGlsl(context, vshader, pshader);
    if (handle == 0) {
        return nullptr;
    }
    const int uniformCount = countOf(vshader, &VRASHADER_parseData::uniform_count) +
        countOf(pshader, &VRASHADER_parseData::uniform_count);
    VRASHADER_glProgram* program =
        newProgramRecord(context, handle, uniformCount, countOf(vshader, &VRASHADER_parseData::attribute_count));
    if (program == nullptr) {
        setOutOfMemory();
        context->gl.DeleteProgram(handle);
        return nullptr;
    }
    int madeCurrent = 0;
    const int ok = setUpProgram(context, program, vshader, pshader, &madeCurrent);
    if (madeCurrent) {
        context->gl.UseProgram(context->bound_program != nullptr ? context->bound_program->handle : 0);
    }
    if (!ok) {
        context->gl.DeleteProgram(handle);
        freeProgramRecord(context, program);
        return nullptr;
    }
    program->uses_pointsize = writesPointSize(vshader) || writesPointSize(pshader);
    program->vertex = vshader;
    program->fragment = pshader;
    VRASHADER_glShaderAddRef(vshader);
    VRASHADER_glShaderAddRef(pshader);
    lookupSpecialLocations(context, program);
    return program;
}

extern "C" void VRASHADER_glBindProgram(VRASHADER_glProgram* program)
{
    VRASHADER_glContext* context = currentContext();
    if (context == nullptr || context->bound_program == program) {
        return;
    }
    std::memset(context->want_enabled_attributes, 0, sizeof(context->want_enabled_attributes));
    if (program != nullptr) {
        ++program->refcount;
    } else {
        for (int i = 0; i < context->max_attrs; ++i) {
            if (context->have_enabled_attributes[i]) {
                context->gl.DisableVertexAttribArray(static_cast<GLuint>(i));
                context->have_enabled_attributes[i] = 0;
            }
        }
        context->max_attrs = 0;
    }
    context->gl.UseProgram(program != nullptr ? program->handle : 0);
    releaseProgram(context, context->bound_program);
    context->bound_program = program;
}

extern "C" void VRASHADER_glBindShaders(VRASHADER_glShader* vshader, VRASHADER_glShader* pshader)
{
    VRASHADER_glContext* context = currentContext();
    if (context == nullptr) {
        return;
    }
    if (vshader == nullptr && pshader == nullptr) {
        VRASHADER_glBindProgram(nullptr);
        return;
    }
    const LinkerKey wanted{vshader, pshader};
    const void* found = nullptr;
    if (context->linker_cache != nullptr && VRA::Shader::hash_find(context->linker_cache, &wanted, &found)) {
        VRASHADER_glBindProgram(const_cast<VRASHADER_glProgram*>(static_cast<const VRASHADER_glProgram*>(found)));
        return;
    }
    VRASHADER_glProgram* program = VRASHADER_glLinkProgram(vshader, pshader);
    if (program == nullptr) {
        return;
    }
    int cached = 0;
    insertIntoCache(context, vshader, pshader, program, &cached);
    if (!cached) {
        setOutOfMemory();
        releaseProgram(context, program);
        return;
    }
    VRASHADER_glBindProgram(program);
}

extern "C" void VRASHADER_glGetBoundShaders(VRASHADER_glShader** vshader, VRASHADER_glShader** pshader)
{
    const VRASHADER_glContext* context = currentContext();
    const VRASHADER_glProgram* program = context != nullptr ? context->bound_program : nullptr;
    if (vshader != nullptr) {
        *vshader = program != nullptr ? program->vertex : nullptr;
    }
    if (pshader != nullptr) {
        *pshader = program != nullptr ? program->fragment : nullptr;
    }
}

extern "C" void VRASHADER_glDeleteProgram(VRASHADER_glProgram* program)
{
    VRASHADER_glContext* context = currentContext();
    if (context != nullptr) {
        releaseProgram(context, program);
    }
}

extern "C" void VRASHADER_glDeleteShader(VRASHADER_glShader* shader)
{
    VRASHADER_glContext* context = currentContext();
    if (context == nullptr || shader == nullptr) {
        return;
    }
    if (context->linker_cache != nullptr) {
        const void* key = nullptr;
        void* iterator = nullptr;
        while (VRA::Shader::hash_iter_keys(context->linker_cache, &key, &iterator)) {
            const auto* pair = static_cast<const LinkerKey*>(key);
            if (pair->vertex == shader || pair->pixel == shader) {
                // Removing ends the walk's bucket; start again from the top.
                VRA::Shader::hash_remove(context->linker_cache, key, context);
                iterator = nullptr;
            }
        }
    }
    releaseShader(context, shader);
}
