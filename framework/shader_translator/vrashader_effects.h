#pragma once

// Direct3D 9 effects: the records of a parsed effect, the shader back end a
// caller supplies, and the VRASHADER_ effect functions. Layouts are shared
// with callers outside the program, so fields keep their order and widths.

#include "framework/shader_translator/vrashader.h"

extern "C" {

typedef struct VRASHADER_effectSamplerState VRASHADER_effectSamplerState;

typedef struct VRASHADER_effectValue {
    const char* name;
    const char* semantic;
    VRASHADER_symbolTypeInfo type;
    unsigned int value_count;
    union {
        void* values;
        int* valuesI;
        float* valuesF;
        VRASHADER_effectSamplerState* valuesSS;
    };
} VRASHADER_effectValue;

typedef VRASHADER_effectValue VRASHADER_effectAnnotation;

struct VRASHADER_effectSamplerState {
    unsigned int type;  // sampler state number; 4 names the texture
    VRASHADER_effectValue value;
};

typedef struct VRASHADER_effectParam {
    VRASHADER_effectValue value;
    unsigned int annotation_count;
    VRASHADER_effectAnnotation* annotations;
} VRASHADER_effectParam;

typedef struct VRASHADER_effectState {
    unsigned int type;
    unsigned int index;
    int parameter_reference;  // -1 until a parameter-reference object names one
    const VRASHADER_preshader* expression;
    unsigned int expression_param_count;
    unsigned int* expression_params;
    VRASHADER_effectValue value;
} VRASHADER_effectState;

typedef struct VRASHADER_effectPass {
    const char* name;
    unsigned int state_count;
    VRASHADER_effectState* states;
    unsigned int annotation_count;
    VRASHADER_effectAnnotation* annotations;
} VRASHADER_effectPass;

typedef struct VRASHADER_effectTechnique {
    const char* name;
    unsigned int pass_count;
    VRASHADER_effectPass* passes;
    unsigned int annotation_count;
    VRASHADER_effectAnnotation* annotations;
} VRASHADER_effectTechnique;

typedef struct VRASHADER_samplerStateRegister {
    const char* sampler_name;  // the sampler parameter's, not a copy
    unsigned int sampler_register;
    unsigned int sampler_state_count;
    const VRASHADER_effectSamplerState* sampler_states;  // the parameter's, not a copy
} VRASHADER_samplerStateRegister;

typedef struct VRASHADER_effectShader {
    VRASHADER_symbolType type;
    unsigned int technique;
    unsigned int pass;
    unsigned int is_preshader;
    unsigned int preshader_param_count;
    unsigned int* preshader_params;
    unsigned int param_count;
    unsigned int* params;
    unsigned int sampler_count;
    VRASHADER_samplerStateRegister* samplers;
    union {
        void* shader;  // the back end's handle
        const VRASHADER_preshader* preshader;  // when is_preshader is 1
    };
} VRASHADER_effectShader;

typedef struct VRASHADER_effectSamplerMap {
    VRASHADER_symbolType type;
    const char* name;
} VRASHADER_effectSamplerMap;

typedef struct VRASHADER_effectString {
    VRASHADER_symbolType type;
    const char* string;
} VRASHADER_effectString;

typedef struct VRASHADER_effectTexture {
    VRASHADER_symbolType type;
    const char* name;
} VRASHADER_effectTexture;

typedef union VRASHADER_effectObject {
    VRASHADER_symbolType type;  // 0 while no parameter names the slot
    VRASHADER_effectShader shader;
    VRASHADER_effectSamplerMap mapping;
    VRASHADER_effectString string;
    VRASHADER_effectTexture texture;
} VRASHADER_effectObject;

typedef void* (*VRASHADER_compileShaderFunc)(void* shaderContext, const char* mainfn, const unsigned char* tokenbuf,
                                             unsigned int bufsize, const VRASHADER_swizzle* swiz,
                                             unsigned int swizcount, const VRASHADER_samplerMap* smap,
                                             unsigned int smapcount);
typedef void (*VRASHADER_shaderAddRefFunc)(void* shader);
typedef void (*VRASHADER_deleteShaderFunc)(void* shaderContext, void* shader);
typedef const VRASHADER_parseData* (*VRASHADER_getParseDataFunc)(void* shader);
typedef void (*VRASHADER_bindShadersFunc)(void* shaderContext, void* vshader, void* pshader);
typedef void (*VRASHADER_getBoundShadersFunc)(void* shaderContext, void** vshader, void** pshader);
typedef void (*VRASHADER_mapUniformBufferMemoryFunc)(void* shaderContext, float** vsf, int** vsi,
                                                     unsigned char** vsb, float** psf, int** psi,
                                                     unsigned char** psb);
typedef void (*VRASHADER_unmapUniformBufferMemoryFunc)(void* shaderContext);
typedef const char* (*VRASHADER_getErrorFunc)(void* shaderContext);

typedef struct VRASHADER_effectShaderContext {
    VRASHADER_compileShaderFunc compileShader;
    VRASHADER_shaderAddRefFunc shaderAddRef;
    VRASHADER_deleteShaderFunc deleteShader;
    VRASHADER_getParseDataFunc getParseData;
    VRASHADER_bindShadersFunc bindShaders;
    VRASHADER_getBoundShadersFunc getBoundShaders;
    VRASHADER_mapUniformBufferMemoryFunc mapUniformBufferMemory;
    VRASHADER_unmapUniformBufferMemoryFunc unmapUniformBufferMemory;
    VRASHADER_getErrorFunc getError;
    void* shaderContext;
    VRASHADER_malloc m;
    VRASHADER_free f;
    void* malloc_data;
} VRASHADER_effectShaderContext;

typedef struct VRASHADER_effectStateChanges {
    unsigned int render_state_change_count;
    const VRASHADER_effectState* render_state_changes;
    unsigned int sampler_state_change_count;
    const VRASHADER_samplerStateRegister* sampler_state_changes;
    unsigned int vertex_sampler_state_change_count;
    const VRASHADER_samplerStateRegister* vertex_sampler_state_changes;
} VRASHADER_effectStateChanges;

typedef struct VRASHADER_effect {
    int error_count;
    VRASHADER_error* errors;
    int param_count;
    VRASHADER_effectParam* params;
    int technique_count;
    VRASHADER_effectTechnique* techniques;
    int object_count;
    VRASHADER_effectObject* objects;

    VRASHADER_effectTechnique* current_technique;
    int current_pass;
    int restore_shader_state;
    VRASHADER_effectStateChanges* state_changes;
    VRASHADER_effectShader* current_vert_raw;
    VRASHADER_effectShader* current_pixel_raw;
    void* current_vert;
    void* current_pixel;
    void* prev_vertex_shader;
    void* prev_pixel_shader;

    VRASHADER_effectShaderContext ctx;
} VRASHADER_effect;

// The fixed results: one error each, read-only, never freed.
extern const VRASHADER_effect VRASHADER_out_of_mem_effect;
extern const VRASHADER_effect VRASHADER_need_a_backend_effect;
extern const VRASHADER_effect VRASHADER_unexpected_eof_effect;
extern const VRASHADER_effect VRASHADER_not_an_effect_effect;

// An effect (check error_count) or one of the fixed results.
VRASHADER_effect* VRASHADER_compileEffect(const unsigned char* tokenbuf, unsigned int length,
                                          const VRASHADER_swizzle* swizzles, unsigned int swizzle_count,
                                          const VRASHADER_samplerMap* sampler_maps, unsigned int sampler_map_count,
                                          const VRASHADER_effectShaderContext* ctx);
// Null and the fixed results are ignored.
void VRASHADER_deleteEffect(VRASHADER_effect* effect);
// 1 for null and the fixed results: operations treat them as no effect.
int VRASHADER_isNoEffect(const VRASHADER_effect* effect);

// A write outside the parameter's values is ignored.
void VRASHADER_effectSetRawValueHandle(const VRASHADER_effectParam* parameter, const void* data, unsigned int offset,
                                       unsigned int len);
// The first parameter of that name; none: nothing happens.
void VRASHADER_effectSetRawValueName(const VRASHADER_effect* effect, const char* name, const void* data,
                                     unsigned int offset, unsigned int len);
const VRASHADER_effectTechnique* VRASHADER_effectGetCurrentTechnique(const VRASHADER_effect* effect);
// A pointer that is not one of the effect's techniques is ignored.
void VRASHADER_effectSetTechnique(VRASHADER_effect* effect, const VRASHADER_effectTechnique* technique);
// Null gives the first technique; the last, or a stranger, gives null.
const VRASHADER_effectTechnique* VRASHADER_effectFindNextValidTechnique(const VRASHADER_effect* effect,
                                                                       const VRASHADER_effectTechnique* technique);
void VRASHADER_effectBegin(VRASHADER_effect* effect, unsigned int* pass_count, int save_shader_state,
                           VRASHADER_effectStateChanges* state_changes);
void VRASHADER_effectBeginPass(VRASHADER_effect* effect, unsigned int pass);
void VRASHADER_effectCommitChanges(VRASHADER_effect* effect);
void VRASHADER_effectEndPass(VRASHADER_effect* effect);
void VRASHADER_effectEnd(VRASHADER_effect* effect);

// An independent copy sharing the compiled shaders; null for null, a fixed
// result, or when memory runs out.
VRASHADER_effect* VRASHADER_cloneEffect(const VRASHADER_effect* effect);

}  // extern "C"
