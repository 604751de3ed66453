#pragma once

// The translator's GL layer: translated shaders compiled, linked and fed on
// the caller's OpenGL context. Every GL entry point comes through the
// caller's loader; the layer itself links against no GL library.

#include "framework/shader_translator/vrashader.h"

extern "C" {

typedef void* (*VRASHADER_glGetProcAddress)(const char* name, void* data);

typedef struct VRASHADER_glContext VRASHADER_glContext;
typedef struct VRASHADER_glShader VRASHADER_glShader;
typedef struct VRASHADER_glProgram VRASHADER_glProgram;

const char* VRASHADER_glGetError(void);

int VRASHADER_glAvailableProfiles(VRASHADER_glGetProcAddress lookup, void* lookup_data, const char** profs,
                                  const int size, VRASHADER_malloc m, VRASHADER_free f, void* malloc_d);
const char* VRASHADER_glBestProfile(VRASHADER_glGetProcAddress lookup, void* lookup_data, VRASHADER_malloc m,
                                    VRASHADER_free f, void* malloc_d);

VRASHADER_glContext* VRASHADER_glCreateContext(const char* profile, VRASHADER_glGetProcAddress lookup,
                                               void* lookup_data, VRASHADER_malloc m, VRASHADER_free f,
                                               void* malloc_d);
void VRASHADER_glMakeContextCurrent(VRASHADER_glContext* ctx);
void VRASHADER_glDestroyContext(VRASHADER_glContext* ctx);
int VRASHADER_glMaxUniforms(int shader_type);

VRASHADER_glShader* VRASHADER_glCompileShader(const unsigned char* tokenbuf, const unsigned int bufsize,
                                              const VRASHADER_swizzle* swiz, const unsigned int swizcount,
                                              const VRASHADER_samplerMap* smap, const unsigned int smapcount);
void VRASHADER_glShaderAddRef(VRASHADER_glShader* shader);
const VRASHADER_parseData* VRASHADER_glGetShaderParseData(VRASHADER_glShader* shader);
void VRASHADER_glDeleteShader(VRASHADER_glShader* shader);

VRASHADER_glProgram* VRASHADER_glLinkProgram(VRASHADER_glShader* vshader, VRASHADER_glShader* pshader);
void VRASHADER_glBindProgram(VRASHADER_glProgram* program);
void VRASHADER_glBindShaders(VRASHADER_glShader* vshader, VRASHADER_glShader* pshader);
void VRASHADER_glGetBoundShaders(VRASHADER_glShader** vshader, VRASHADER_glShader** pshader);
void VRASHADER_glDeleteProgram(VRASHADER_glProgram* program);

void VRASHADER_glSetVertexShaderUniformF(unsigned int idx, const float* data, unsigned int vec4count);
void VRASHADER_glGetVertexShaderUniformF(unsigned int idx, float* data, unsigned int vec4count);
void VRASHADER_glSetVertexShaderUniformI(unsigned int idx, const int* data, unsigned int ivec4count);
void VRASHADER_glGetVertexShaderUniformI(unsigned int idx, int* data, unsigned int ivec4count);
void VRASHADER_glSetVertexShaderUniformB(unsigned int idx, const int* data, unsigned int bcount);
void VRASHADER_glGetVertexShaderUniformB(unsigned int idx, int* data, unsigned int bcount);
void VRASHADER_glSetPixelShaderUniformF(unsigned int idx, const float* data, unsigned int vec4count);
void VRASHADER_glGetPixelShaderUniformF(unsigned int idx, float* data, unsigned int vec4count);
void VRASHADER_glSetPixelShaderUniformI(unsigned int idx, const int* data, unsigned int ivec4count);
void VRASHADER_glGetPixelShaderUniformI(unsigned int idx, int* data, unsigned int ivec4count);
void VRASHADER_glSetPixelShaderUniformB(unsigned int idx, const int* data, unsigned int bcount);
void VRASHADER_glGetPixelShaderUniformB(unsigned int idx, int* data, unsigned int bcount);
void VRASHADER_glMapUniformBufferMemory(float** vsf, int** vsi, unsigned char** vsb, float** psf, int** psi,
                                        unsigned char** psb);
void VRASHADER_glUnmapUniformBufferMemory(void);

int VRASHADER_glGetVertexAttribLocation(VRASHADER_usage usage, int index);
void VRASHADER_glSetVertexAttribute(VRASHADER_usage usage, int index, unsigned int size, int type, int normalized,
                                    unsigned int stride, const void* ptr);
void VRASHADER_glSetVertexAttribDivisor(VRASHADER_usage usage, int index, unsigned int divisor);
void VRASHADER_glSetLegacyBumpMapEnv(unsigned int sampler, float mat00, float mat01, float mat10, float mat11,
                                     float lscale, float loffset);

void VRASHADER_glProgramReady(void);
void VRASHADER_glProgramViewportInfo(int viewportW, int viewportH, int backbufferW, int backbufferH,
                                     int renderTargetBound);
void VRASHADER_glProgramPixelCenterInfo(float x, float y);
void VRASHADER_glProgramVFaceFlipInfo(int flip);
void VRASHADER_glProgramVertexSamplerLodBiasInfo(unsigned int sampler, float bias);

}  // extern "C"
