#include "framework/shader_translator/GlState.h"

#include <cstring>

using namespace VRA::Shader::Gl;

namespace {

// Registers of a file of limit that a transfer of count from first may touch.
unsigned int registersInFile(unsigned int first, unsigned int count, unsigned int limit)
{
    if (first >= limit) {
        return 0;
    }
    return count < limit - first ? count : limit - first;
}

RegisterFiles* filesOf(VRASHADER_glContext* context, bool vertex)
{
    return vertex ? &context->vertexFiles : &context->pixelFiles;
}

void setFloats(bool vertex, unsigned int first, const float* data, unsigned int count)
{
    VRASHADER_glContext* context = currentContext();
    const unsigned int n = context != nullptr ? registersInFile(first, count, maxFloatRegisters) : 0;
    if (n == 0) {
        return;
    }
    std::memcpy(filesOf(context, vertex)->floats + first * 4, data, n * 4 * sizeof(float));
    ++context->generation;
}

void getFloats(bool vertex, unsigned int first, float* data, unsigned int count)
{
    VRASHADER_glContext* context = currentContext();
    const unsigned int n = context != nullptr ? registersInFile(first, count, maxFloatRegisters) : 0;
    if (n != 0) {
        std::memcpy(data, filesOf(context, vertex)->floats + first * 4, n * 4 * sizeof(float));
    }
}

void setInts(bool vertex, unsigned int first, const int* data, unsigned int count)
{
    VRASHADER_glContext* context = currentContext();
    const unsigned int n = context != nullptr ? registersInFile(first, count, maxIntRegisters) : 0;
    if (n == 0) {
        return;
    }
    std::memcpy(filesOf(context, vertex)->ints + first * 4, data, n * 4 * sizeof(int));
    ++context->generation;
}

void getInts(bool vertex, unsigned int first, int* data, unsigned int count)
{
    VRASHADER_glContext* context = currentContext();
    const unsigned int n = context != nullptr ? registersInFile(first, count, maxIntRegisters) : 0;
    if (n != 0) {
        std::memcpy(data, filesOf(context, vertex)->ints + first * 4, n * 4 * sizeof(int));
    }
}

void setBools(bool vertex, unsigned int first, const int* data, unsigned int count)
{
    VRASHADER_glContext* context = currentContext();
    const unsigned int n = context != nullptr ? registersInFile(first, count, maxBoolsThroughSetters) : 0;
    if (n == 0) {
        return;
    }
    unsigned char* bools = filesOf(context, vertex)->bools + first;
    for (unsigned int i = 0; i < n; ++i) {
        bools[i] = data[i] != 0 ? 1 : 0;
    }
    ++context->generation;
}

void getBools(bool vertex, unsigned int first, int* data, unsigned int count)
{
    VRASHADER_glContext* context = currentContext();
    const unsigned int n = context != nullptr ? registersInFile(first, count, maxBoolsThroughSetters) : 0;
    const unsigned char* bools = n != 0 ? filesOf(context, vertex)->bools + first : nullptr;
    for (unsigned int i = 0; i < n; ++i) {
        data[i] = bools[i] != 0 ? 1 : 0;
    }
}

}  // namespace

extern "C" {

void VRASHADER_glSetVertexShaderUniformF(unsigned int idx, const float* data, unsigned int vec4count)
{
    setFloats(true, idx, data, vec4count);
}

void VRASHADER_glGetVertexShaderUniformF(unsigned int idx, float* data, unsigned int vec4count)
{
    getFloats(true, idx, data, vec4count);
}

void VRASHADER_glSetVertexShaderUniformI(unsigned int idx, const int* data, unsigned int ivec4count)
{
    setInts(true, idx, data, ivec4count);
}

void VRASHADER_glGetVertexShaderUniformI(unsigned int idx, int* data, unsigned int ivec4count)
{
    getInts(true, idx, data, ivec4count);
}

void VRASHADER_glSetVertexShaderUniformB(unsigned int idx, const int* data, unsigned int bcount)
{
    setBools(true, idx, data, bcount);
}

void VRASHADER_glGetVertexShaderUniformB(unsigned int idx, int* data, unsigned int bcount)
{
    getBools(true, idx, data, bcount);
}

void VRASHADER_glSetPixelShaderUniformF(unsigned int idx, const float* data, unsigned int vec4count)
{
    setFloats(false, idx, data, vec4count);
}

void VRASHADER_glGetPixelShaderUniformF(unsigned int idx, float* data, unsigned int vec4count)
{
    getFloats(false, idx, data, vec4count);
}

void VRASHADER_glSetPixelShaderUniformI(unsigned int idx, const int* data, unsigned int ivec4count)
{
    setInts(false, idx, data, ivec4count);
}

void VRASHADER_glGetPixelShaderUniformI(unsigned int idx, int* data, unsigned int ivec4count)
{
    getInts(false, idx, data, ivec4count);
}

void VRASHADER_glSetPixelShaderUniformB(unsigned int idx, const int* data, unsigned int bcount)
{
    setBools(false, idx, data, bcount);
}

void VRASHADER_glGetPixelShaderUniformB(unsigned int idx, int* data, unsigned int bcount)
{
    getBools(false, idx, data, bcount);
}

void VRASHADER_glMapUniformBufferMemory(float** vsf, int** vsi, unsigned char** vsb, float** psf, int** psi,
                                        unsigned char** psb)
{
    VRASHADER_glContext* context = currentContext();
    if (context == nullptr) {
        *vsf = *psf = nullptr;
        *vsi = *psi = nullptr;
        *vsb = *psb = nullptr;
        return;
    }
    *vsf = context->vertexFiles.floats;
    *vsi = context->vertexFiles.ints;
    *vsb = context->vertexFiles.bools;
    *psf = context->pixelFiles.floats;
    *psi = context->pixelFiles.ints;
    *psb = context->pixelFiles.bools;
}

void VRASHADER_glUnmapUniformBufferMemory(void)
{
    if (VRASHADER_glContext* context = currentContext()) {
        ++context->generation;
    }
}

void VRASHADER_glSetLegacyBumpMapEnv(unsigned int sampler, float mat00, float mat01, float mat10, float mat11,
                                     float lscale, float loffset)
{
    VRASHADER_glContext* context = currentContext();
    if (context == nullptr || sampler >= maxSamplersWithBumpEnv) {
        return;
    }
    context->bumpEnv[sampler] = BumpMapEnv{{mat00, mat01, mat10, mat11}, lscale, loffset};
    ++context->generation;
}

}  // extern "C"
