#include "framework/shader_translator/GlState.h"
#include "framework/shader_translator/ParseRecords.h"

#include <cstring>

namespace VRA::Shader::Gl {

namespace {

void makeCurrentOnce(VRASHADER_glContext* context, const VRASHADER_glProgram* program, int* madeCurrent)
{
    if (!*madeCurrent) {
        context->gl.UseProgram(program->handle);
        *madeCurrent = 1;
    }
}

int registersOf(const VRASHADER_uniform& uniform)
{
    return uniform.array_count > 0 ? uniform.array_count : 1;
}

// Constant arrays that the shader defines itself get their values once here,
// since no register write ever reaches them.
int pushConstantArray(VRASHADER_glContext* context, const VRASHADER_glProgram* program,
                      const VRASHADER_parseData& data, const VRASHADER_uniform& uniform, int* madeCurrent)
{
    const int count = uniform.array_count;
    auto* values = static_cast<float*>(allocateRecords(context->allocator, count * 4, sizeof(float)));
    if (count > 0 && values == nullptr) {
        return 0;
    }
    for (int i = 0; i < data.constant_count; ++i) {
        const VRASHADER_constant& constant = data.constants[i];
        const int offset = constant.index - uniform.index;
        if (constant.type == VRASHADER_UNIFORM_FLOAT && offset >= 0 && offset < count) {
            std::memcpy(values + offset * 4, constant.value.f, sizeof(constant.value.f));
        }
    }
    makeCurrentOnce(context, program, madeCurrent);
    const GLint location = context->gl.GetUniformLocation(program->handle, uniform.name);
    if (location >= 0) {
        context->gl.Uniform4fv(location, count, values);
    }
    freeRecords(context->allocator, values);
    return 1;
}

int allocateShadow(const AllocatorPair& allocator, ShadowArrays* shadow)
{
    shadow->floats = static_cast<float*>(allocateRecords(allocator, shadow->floatCount * 4, sizeof(float)));
    shadow->ints = static_cast<int*>(allocateRecords(allocator, shadow->intCount * 4, sizeof(int)));
    shadow->bools = static_cast<int*>(allocateRecords(allocator, shadow->boolCount, sizeof(int)));
    return (shadow->floatCount == 0 || shadow->floats != nullptr) && (shadow->intCount == 0 || shadow->ints != nullptr) &&
        (shadow->boolCount == 0 || shadow->bools != nullptr);
}

}  // namespace

void* allocateRecords(const AllocatorPair& allocator, int count, size_t size)
{
    if (count <= 0) {
        return nullptr;
    }
    void* records = allocator.array(static_cast<size_t>(count), size);
    if (records != nullptr) {
        std::memset(records, 0, static_cast<size_t>(count) * size);
    }
    return records;
}

void freeRecords(const AllocatorPair& allocator, void* records)
{
    if (records != nullptr) {
        allocator.free(records);
    }
}

int lookupUniforms(VRASHADER_glContext* context, VRASHADER_glProgram* program, VRASHADER_glShader* shader,
                   int* madeCurrent)
{
    const VRASHADER_parseData& data = *shader->parseData;
    const int vertex = data.shader_type == SHADER_TYPE_VERTEX;
    ShadowArrays& shadow = vertex ? program->vertexShadow : program->pixelShadow;
    for (int i = 0; i < data.uniform_count; ++i) {
        const VRASHADER_uniform& uniform = data.uniforms[i];
        if (uniform.constant) {
            if (!pushConstantArray(context, program, data, uniform, madeCurrent)) {
                return 0;
            }
            continue;
        }
        program->uniforms[program->uniform_count++] = VRASHADER_glProgramUniform{data.shader_type, &uniform, 0};
        if (uniform.type == VRASHADER_UNIFORM_FLOAT) {
            shadow.floatCount += registersOf(uniform);
        } else if (uniform.type == VRASHADER_UNIFORM_INT) {
            shadow.intCount += registersOf(uniform);
        } else if (uniform.type == VRASHADER_UNIFORM_BOOL) {
            shadow.boolCount += registersOf(uniform);
        }
    }
    if (!vertex) {
        for (int i = 0; i < data.sampler_count; ++i) {
            if (data.samplers[i].texbem) {
                shadow.floatCount += 2;
                ++program->texbem_count;
            }
        }
    }
    return allocateShadow(context->allocator, &shadow);
}

void lookupSamplers(VRASHADER_glContext* context, VRASHADER_glProgram* program, VRASHADER_glShader* shader,
                    int* madeCurrent)
{
    const VRASHADER_parseData& data = *shader->parseData;
    if (data.sampler_count == 0) {
        return;
    }
    const int unitOffset = data.shader_type == SHADER_TYPE_VERTEX ? context->vertex_texture_offset : 0;
    makeCurrentOnce(context, program, madeCurrent);
    for (int i = 0; i < data.sampler_count; ++i) {
        const VRASHADER_sampler& sampler = data.samplers[i];
        const GLint location = context->gl.GetUniformLocation(program->handle, sampler.name);
        if (location >= 0) {
            context->gl.Uniform1i(location, sampler.index + unitOffset);
        }
    }
}

void lookupSpecialLocations(VRASHADER_glContext* context, VRASHADER_glProgram* program)
{
    const auto find = [context, program](const char* name) {
        return context->gl.GetUniformLocation(program->handle, name);
    };
    program->vertexArrays = ArrayLocations{find("vs_uniforms_vec4"), find("vs_uniforms_ivec4"), find("vs_uniforms_bool")};
    program->pixelArrays = ArrayLocations{find("ps_uniforms_vec4"), find("ps_uniforms_ivec4"), find("ps_uniforms_bool")};
    program->vposFlipLocation = find("vposFlip");
    program->vfaceFlipLocation = find("vraVFaceFlip");
    program->pixelCenterLocation = find("vraPixelCenter");
    program->lodBiasLocation = find("vraVertexSamplerLodBias");
    program->vpFlipLocation = find("vpFlip");
}

}  // namespace VRA::Shader::Gl
