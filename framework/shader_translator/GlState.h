#pragma once

// Records of the GL layer, shared by its source files.

#include "framework/shader_translator/Allocator.h"
#include "framework/shader_translator/GlApi.h"
#include "framework/shader_translator/HashTable.h"
#include "framework/shader_translator/StringCache.h"
#include "framework/shader_translator/vrashader_gl.h"

#include <cstdint>

namespace VRA::Shader::Gl {

inline constexpr int maxFloatRegisters = 8192;
inline constexpr int maxIntRegisters = 2047;
inline constexpr int maxBoolRegisters = 2048;
// The B setters and getters reach fewer bools than the mapped file holds.
inline constexpr int maxBoolsThroughSetters = 511;
inline constexpr int maxAttributeLocations = 32;
inline constexpr int maxSamplersWithBumpEnv = 16;
inline constexpr int errorTextSize = 1024;

struct RegisterFiles {
    float floats[maxFloatRegisters * 4];
    int ints[maxIntRegisters * 4];
    unsigned char bools[maxBoolRegisters];
};

struct BumpMapEnv {
    float matrix[4];
    float luminanceScale;
    float luminanceOffset;
};

struct Capabilities {
    int baseOpenGL;
    int coreShaderObjects;
    int getStringi;
    int openGLES;
    int openGLES3;
    int arbShaderObjects;
    int arbVertexShader;
    int arbFragmentShader;
    int arbShadingLanguage100;
    int nvHalfFloat;
    int arbHalfFloatVertex;
    int oesVertexHalfFloat;
    int arbES2Compatibility;
    int arbGlSpirv;
    int attribDivisor;
};

struct ShadowArrays {
    float* floats;
    int* ints;
    int* bools;
    int floatCount;
    int intCount;
    int boolCount;
};

struct ArrayLocations {
    GLint floats;
    GLint ints;
    GLint bools;
};

}  // namespace VRA::Shader::Gl

struct VRASHADER_glShader {
    const VRASHADER_parseData* parseData;
    VRA::Shader::Gl::GLuint handle;
    int refcount;
};

struct VRASHADER_glProgramUniform {
    int shaderType;
    const VRASHADER_uniform* uniform;
    VRA::Shader::Gl::GLint location;
};

struct VRASHADER_glProgramAttribute {
    const VRASHADER_attribute* attribute;
    VRA::Shader::Gl::GLint location;
};

struct VRASHADER_glProgram {
    VRASHADER_glShader* vertex;
    VRASHADER_glShader* fragment;
    VRA::Shader::Gl::GLuint handle;
    uint32_t generation;
    int uniform_count;
    int texbem_count;
    VRASHADER_glProgramUniform* uniforms;
    int attribute_count;
    VRASHADER_glProgramAttribute* attributes;
    VRA::Shader::Gl::ShadowArrays vertexShadow;
    VRA::Shader::Gl::ShadowArrays pixelShadow;
    int refcount;
    int uses_pointsize;
    VRA::Shader::Gl::GLint vertex_attrib_loc[VRASHADER_USAGE_TOTAL][16];
    VRA::Shader::Gl::ArrayLocations vertexArrays;
    VRA::Shader::Gl::ArrayLocations pixelArrays;
    VRA::Shader::Gl::GLint vposFlipLocation;
    float vposFlip[2];
    VRA::Shader::Gl::GLint vfaceFlipLocation;
    float vfaceFlip;
    VRA::Shader::Gl::GLint pixelCenterLocation;
    float pixelCenter[2];
    VRA::Shader::Gl::GLint lodBiasLocation;
    float lodBias[4];
    VRA::Shader::Gl::GLint vpFlipLocation;
    float vpFlip;
};

struct VRASHADER_glContext {
    VRA::Shader::AllocatorPair allocator;
    VRA::Shader::Gl::RegisterFiles vertexFiles;
    VRA::Shader::Gl::RegisterFiles pixelFiles;
    VRA::Shader::Gl::BumpMapEnv bumpEnv[VRA::Shader::Gl::maxSamplersWithBumpEnv];
    uint32_t generation;
    VRA::Shader::HashTable* linker_cache;
    VRA::Shader::StringCache* extensions;
    uint8_t want_enabled_attributes[VRA::Shader::Gl::maxAttributeLocations];
    uint8_t have_enabled_attributes[VRA::Shader::Gl::maxAttributeLocations];
    int max_attrs;
    VRA::Shader::Gl::GLuint attrib_divisors[VRA::Shader::Gl::maxAttributeLocations];
    int pointsize_enabled;
    int glversion_major;
    int glversion_minor;
    int glslversion_major;
    int glslversion_minor;
    VRASHADER_glProgram* bound_program;
    char profile[16];
    int vertex_texture_offset;
    VRA::Shader::Gl::Capabilities caps;
    VRA::Shader::Gl::Functions gl;
};

namespace VRA::Shader::Gl {

// The one current context of the process, and the layer's error text.
VRASHADER_glContext*& currentContext();
void setError(const char* text);
void setErrorf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setOutOfMemory();

// Restores the current context on every path out of a scope.
class CurrentContextScope {
public:
    explicit CurrentContextScope(VRASHADER_glContext* context) : previous_(currentContext())
    {
        currentContext() = context;
    }
    ~CurrentContextScope() { currentContext() = previous_; }
    CurrentContextScope(const CurrentContextScope&) = delete;
    CurrentContextScope& operator=(const CurrentContextScope&) = delete;

    VRASHADER_glContext* previous() const { return previous_; }
    // Leaves the current context as it is at the end of the scope.
    void keep(VRASHADER_glContext* context) { previous_ = context; }

private:
    VRASHADER_glContext* previous_;
};

// Fills the entry points and capability flags of context; 0 without base OpenGL
// or on out of memory (error text set for the latter and for missing entry points).
int probeCapabilities(VRASHADER_glContext* context, VRASHADER_glGetProcAddress lookup, void* lookupData);
// 1 when context can run profile; otherwise sets the error text (except
// without base OpenGL) and gives 0.
int profileIsValid(const VRASHADER_glContext* context, const char* profile);

// Zeroed records from allocator; none asked for (and null given) when count is 0.
void* allocateRecords(const AllocatorPair& allocator, int count, size_t size);
void freeRecords(const AllocatorPair& allocator, void* records);

void releaseShader(VRASHADER_glContext* context, VRASHADER_glShader* shader);
void releaseProgram(VRASHADER_glContext* context, VRASHADER_glProgram* program);

// Link-time uniform and sampler setup of one stage; 0 on out of memory.
// madeCurrent records whether the program had to be made current.
int lookupUniforms(VRASHADER_glContext* context, VRASHADER_glProgram* program, VRASHADER_glShader* shader,
                   int* madeCurrent);
void lookupSamplers(VRASHADER_glContext* context, VRASHADER_glProgram* program, VRASHADER_glShader* shader,
                    int* madeCurrent);
void lookupSpecialLocations(VRASHADER_glContext* context, VRASHADER_glProgram* program);

}  // namespace VRA::Shader::Gl
