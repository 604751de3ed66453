#include "framework/shader_translator/GlState.h"
#include "framework/shader_translator/ParseRecords.h"

#include <cstring>

using namespace VRA::Shader::Gl;

namespace {

void applyWantedAttributes(VRASHADER_glContext* context)
{
    int used = 0;
    for (int i = 0; i < context->max_attrs; ++i) {
        const uint8_t wanted = context->want_enabled_attributes[i];
        if (wanted != context->have_enabled_attributes[i]) {
            if (wanted) {
                context->gl.EnableVertexAttribArray(static_cast<GLuint>(i));
            } else {
                context->gl.DisableVertexAttribArray(static_cast<GLuint>(i));
            }
            context->have_enabled_attributes[i] = wanted;
        }
        if (wanted) {
            used = i + 1;
        }
    }
    context->max_attrs = used;
}

void applyPointSize(VRASHADER_glContext* context, int wanted)
{
    if (wanted == context->pointsize_enabled) {
        return;
    }
    const bool es = std::strcmp(context->profile, "glsles") == 0 || std::strcmp(context->profile, "glsles3") == 0;
    if (!es) {
        if (wanted) {
            context->gl.Enable(GL_PROGRAM_POINT_SIZE);
        } else {
            context->gl.Disable(GL_PROGRAM_POINT_SIZE);
        }
    }
    context->pointsize_enabled = wanted;
}

// Copies size bytes of the file into the shadow when they differ; 1 on a copy.
int syncRange(void* shadow, const void* file, size_t size)
{
    if (std::memcmp(shadow, file, size) == 0) {
        return 0;
    }
    std::memcpy(shadow, file, size);
    return 1;
}

int syncBools(int* shadow, const unsigned char* file, int count)
{
    int changed = 0;
    for (int i = 0; i < count; ++i) {
        if (shadow[i] != file[i]) {
            shadow[i] = file[i];
            changed = 1;
        }
    }
    return changed;
}

// Next free register of each shadow array while the uniforms are walked.
struct ShadowCursor {
    int floats = 0;
    int ints = 0;
    int bools = 0;
};

int syncUniform(const VRASHADER_uniform& uniform, const RegisterFiles& files, ShadowArrays& shadow,
                ShadowCursor& cursor)
{
    const int count = uniform.array_count > 0 ? uniform.array_count : 1;
    const int first = uniform.index;
    switch (uniform.type) {
    case VRASHADER_UNIFORM_FLOAT: {
        if (first < 0 || first + count > maxFloatRegisters || cursor.floats + count > shadow.floatCount) {
            return 0;
        }
        const int changed = syncRange(shadow.floats + cursor.floats * 4, files.floats + first * 4,
                                      static_cast<size_t>(count) * 4 * sizeof(float));
        cursor.floats += count;
        return changed;
    }
    case VRASHADER_UNIFORM_INT: {
        if (first < 0 || first + count > maxIntRegisters || cursor.ints + count > shadow.intCount) {
            return 0;
        }
        const int changed = syncRange(shadow.ints + cursor.ints * 4, files.ints + first * 4,
                                      static_cast<size_t>(count) * 4 * sizeof(int));
        cursor.ints += count;
        return changed;
    }
    case VRASHADER_UNIFORM_BOOL: {
        if (first < 0 || first + count > maxBoolRegisters || cursor.bools + count > shadow.boolCount) {
            return 0;
        }
        const int changed = syncBools(shadow.bools + cursor.bools, files.bools + first, count);
        cursor.bools += count;
        return changed;
    }
    }
    return 0;
}

int syncFloat(float* shadow, float value)
{
    if (*shadow == value) {
        return 0;
    }
    *shadow = value;
    return 1;
}

int syncBumpMapEnv(const VRASHADER_glContext* context, VRASHADER_glProgram* program)
{
    if (program->texbem_count == 0 || program->fragment == nullptr) {
        return 0;
    }
    ShadowArrays& shadow = program->pixelShadow;
    float* slot = shadow.floats + (shadow.floatCount - 2 * program->texbem_count) * 4;
    int changed = 0;
    const VRASHADER_parseData& data = *program->fragment->parseData;
    for (int i = 0; i < data.sampler_count; ++i) {
        const VRASHADER_sampler& sampler = data.samplers[i];
        if (!sampler.texbem || sampler.index < 0 || sampler.index >= maxSamplersWithBumpEnv) {
            continue;
        }
        const BumpMapEnv& env = context->bumpEnv[sampler.index];
        const float values[8] = {env.matrix[0], env.matrix[1], env.matrix[2], env.matrix[3],
                                 env.luminanceScale, env.luminanceOffset, 0.0f, 0.0f};
        for (const float value : values) {
            changed |= syncFloat(slot++, value);
        }
    }
    return changed;
}

void pushShadow(const Functions& gl, const ShadowArrays& shadow, const ArrayLocations& locations)
{
    if (locations.floats != -1) {
        gl.Uniform4fv(locations.floats, shadow.floatCount, shadow.floats);
    }
    if (locations.ints != -1) {
        gl.Uniform4iv(locations.ints, shadow.intCount, shadow.ints);
    }
    if (locations.bools != -1) {
        gl.Uniform1iv(locations.bools, shadow.boolCount, shadow.bools);
    }
}

void syncUniforms(VRASHADER_glContext* context, VRASHADER_glProgram* program)
{
    if ((program->uniform_count == 0 && program->texbem_count == 0) || program->generation == context->generation) {
        return;
    }
    ShadowCursor vertexCursor;
    ShadowCursor pixelCursor;
    int changed = 0;
    for (int i = 0; i < program->uniform_count; ++i) {
        const VRASHADER_glProgramUniform& record = program->uniforms[i];
        const bool vertex = record.shaderType == VRA::Shader::SHADER_TYPE_VERTEX;
        changed |= syncUniform(*record.uniform, vertex ? context->vertexFiles : context->pixelFiles,
                               vertex ? program->vertexShadow : program->pixelShadow,
                               vertex ? vertexCursor : pixelCursor);
    }
    changed |= syncBumpMapEnv(context, program);
    program->generation = context->generation;
    if (changed) {
        pushShadow(context->gl, program->vertexShadow, program->vertexArrays);
        pushShadow(context->gl, program->pixelShadow, program->pixelArrays);
    }
}

}  // namespace

extern "C" void VRASHADER_glProgramReady(void)
{
    VRASHADER_glContext* context = currentContext();
    VRASHADER_glProgram* program = context != nullptr ? context->bound_program : nullptr;
    if (program == nullptr) {
        return;
    }
    applyWantedAttributes(context);
    applyPointSize(context, program->uses_pointsize);
    syncUniforms(context, program);
}
