#pragma once

// The translator's exported C interface: records, allocator pair and the
// VRASHADER_ functions. The layouts are shared with callers outside the
// program, so fields keep their order and widths.

#include <cstddef>

extern "C" {

typedef void* (*VRASHADER_malloc)(int bytes, void* data);
typedef void (*VRASHADER_free)(void* ptr, void* data);

typedef struct VRASHADER_error {
    const char* error;
    const char* filename;
    int error_position;
} VRASHADER_error;

typedef enum VRASHADER_uniformType {
    VRASHADER_UNIFORM_FLOAT = 0,
    VRASHADER_UNIFORM_INT = 1,
    VRASHADER_UNIFORM_BOOL = 2
} VRASHADER_uniformType;

typedef struct VRASHADER_uniform {
    VRASHADER_uniformType type;
    int index;
    int array_count;
    int constant;
    const char* name;
} VRASHADER_uniform;

typedef struct VRASHADER_constant {
    VRASHADER_uniformType type;
    int index;
    union {
        float f[4];
        int i[4];
        int b;
    } value;
} VRASHADER_constant;

typedef enum VRASHADER_samplerType {
    VRASHADER_SAMPLER_2D = 0,
    VRASHADER_SAMPLER_CUBE = 1,
    VRASHADER_SAMPLER_VOLUME = 2
} VRASHADER_samplerType;

typedef struct VRASHADER_sampler {
    VRASHADER_samplerType type;
    int index;
    const char* name;
    int texbem;
    int unsampled_bem;
} VRASHADER_sampler;

typedef struct VRASHADER_samplerMap {
    int index;
    VRASHADER_samplerType type;
} VRASHADER_samplerMap;

typedef enum VRASHADER_usage {
    VRASHADER_USAGE_UNKNOWN = -1,  // registers declared without a semantic (vPos, vFace)
    VRASHADER_USAGE_POSITION = 0,
    VRASHADER_USAGE_BLENDWEIGHT,
    VRASHADER_USAGE_BLENDINDICES,
    VRASHADER_USAGE_NORMAL,
    VRASHADER_USAGE_POINTSIZE,
    VRASHADER_USAGE_TEXCOORD,
    VRASHADER_USAGE_TANGENT,
    VRASHADER_USAGE_BINORMAL,
    VRASHADER_USAGE_TESSFACTOR,
    VRASHADER_USAGE_POSITIONT,
    VRASHADER_USAGE_COLOR,
    VRASHADER_USAGE_FOG,
    VRASHADER_USAGE_DEPTH,
    VRASHADER_USAGE_SAMPLE,
    VRASHADER_USAGE_TOTAL
} VRASHADER_usage;

typedef struct VRASHADER_attribute {
    VRASHADER_usage usage;
    int index;
    const char* name;
    int flags;
} VRASHADER_attribute;

typedef struct VRASHADER_swizzle {
    VRASHADER_usage usage;
    unsigned int index;
    unsigned char swizzles[4];
} VRASHADER_swizzle;

typedef struct VRASHADER_vertexAttribute {
    unsigned int usage;
    unsigned int vertexElementFormat;
    int usageIndex;
} VRASHADER_vertexAttribute;

typedef enum VRASHADER_symbolRegisterSet {
    VRASHADER_SYMREGSET_BOOL = 0,
    VRASHADER_SYMREGSET_INT4,
    VRASHADER_SYMREGSET_FLOAT4,
    VRASHADER_SYMREGSET_SAMPLER
} VRASHADER_symbolRegisterSet;

typedef enum VRASHADER_symbolClass {
    VRASHADER_SYMCLASS_SCALAR = 0,
    VRASHADER_SYMCLASS_VECTOR,
    VRASHADER_SYMCLASS_MATRIX_ROWS,
    VRASHADER_SYMCLASS_MATRIX_COLUMNS,
    VRASHADER_SYMCLASS_OBJECT,
    VRASHADER_SYMCLASS_STRUCT
} VRASHADER_symbolClass;

typedef enum VRASHADER_symbolType {
    VRASHADER_SYMTYPE_VOID = 0,
    VRASHADER_SYMTYPE_BOOL,
    VRASHADER_SYMTYPE_INT,
    VRASHADER_SYMTYPE_FLOAT,
    VRASHADER_SYMTYPE_STRING,
    VRASHADER_SYMTYPE_TEXTURE,
    VRASHADER_SYMTYPE_TEXTURE1D,
    VRASHADER_SYMTYPE_TEXTURE2D,
    VRASHADER_SYMTYPE_TEXTURE3D,
    VRASHADER_SYMTYPE_TEXTURECUBE,
    VRASHADER_SYMTYPE_SAMPLER,
    VRASHADER_SYMTYPE_SAMPLER1D,
    VRASHADER_SYMTYPE_SAMPLER2D,
    VRASHADER_SYMTYPE_SAMPLER3D,
    VRASHADER_SYMTYPE_SAMPLERCUBE,
    VRASHADER_SYMTYPE_PIXELSHADER,
    VRASHADER_SYMTYPE_VERTEXSHADER,
    VRASHADER_SYMTYPE_PIXELFRAGMENT,
    VRASHADER_SYMTYPE_VERTEXFRAGMENT,
    VRASHADER_SYMTYPE_UNSUPPORTED
} VRASHADER_symbolType;

typedef struct VRASHADER_symbolStructMember VRASHADER_symbolStructMember;

typedef struct VRASHADER_symbolTypeInfo {
    VRASHADER_symbolClass parameter_class;
    VRASHADER_symbolType parameter_type;
    unsigned int rows;
    unsigned int columns;
    unsigned int elements;
    unsigned int member_count;
    VRASHADER_symbolStructMember* members;
} VRASHADER_symbolTypeInfo;

struct VRASHADER_symbolStructMember {
    const char* name;
    VRASHADER_symbolTypeInfo info;
};

typedef struct VRASHADER_symbol {
    const char* name;
    VRASHADER_symbolRegisterSet register_set;
    unsigned int register_index;
    unsigned int register_count;
    VRASHADER_symbolTypeInfo info;
} VRASHADER_symbol;

typedef enum VRASHADER_preshaderOperandType {
    VRASHADER_PRESHADEROPERAND_INPUT = 0,
    VRASHADER_PRESHADEROPERAND_OUTPUT,
    VRASHADER_PRESHADEROPERAND_LITERAL,
    VRASHADER_PRESHADEROPERAND_TEMP
} VRASHADER_preshaderOperandType;

typedef struct VRASHADER_preshaderOperand {
    VRASHADER_preshaderOperandType type;
    unsigned int index;
    unsigned int array_register_count;
    unsigned int* array_registers;
} VRASHADER_preshaderOperand;

typedef struct VRASHADER_preshaderInstruction {
    int opcode;
    unsigned int element_count;
    unsigned int operand_count;
    VRASHADER_preshaderOperand operands[4];
} VRASHADER_preshaderInstruction;

typedef struct VRASHADER_preshader {
    unsigned int literal_count;
    double* literals;
    unsigned int temp_count;
    unsigned int symbol_count;
    VRASHADER_symbol* symbols;
    unsigned int instruction_count;
    VRASHADER_preshaderInstruction* instructions;
    unsigned int register_count;
    float* registers;
    VRASHADER_malloc malloc;
    VRASHADER_free free;
    void* malloc_data;
} VRASHADER_preshader;

typedef struct VRASHADER_parseData {
    int error_count;
    VRASHADER_error* errors;
    const char* profile;
    const char* output;
    int output_len;
    int instruction_count;
    int shader_type;
    int major_ver;
    int minor_ver;
    const char* mainfn;
    int uniform_count;
    VRASHADER_uniform* uniforms;
    int constant_count;
    VRASHADER_constant* constants;
    int sampler_count;
    VRASHADER_sampler* samplers;
    int attribute_count;
    VRASHADER_attribute* attributes;
    int output_count;
    VRASHADER_attribute* outputs;
    int swizzle_count;
    VRASHADER_swizzle* swizzles;
    int symbol_count;
    VRASHADER_symbol* symbols;
    VRASHADER_preshader* preshader;
    VRASHADER_malloc malloc;
    VRASHADER_free free;
    void* malloc_data;
} VRASHADER_parseData;

int VRASHADER_version(void);
const char* VRASHADER_changeset(void);
int VRASHADER_maxShaderModel(const char* profile);

// length 0 is refused; a shader's byte length is always known to its caller.
const VRASHADER_parseData* VRASHADER_parse(const char* profile, const char* mainfn,
                                           const unsigned char* tokenbuf, unsigned int bufsize,
                                           const VRASHADER_swizzle* swiz, unsigned int swizcount,
                                           const VRASHADER_samplerMap* smap, unsigned int smapcount,
                                           VRASHADER_malloc m, VRASHADER_free f, void* d);
void VRASHADER_freeParseData(const VRASHADER_parseData* data);
// A standalone preshader; none on any failure. Missing allocator functions
// are replaced by the built-in ones.
const VRASHADER_preshader* VRASHADER_parsePreshader(const unsigned char* buf, unsigned int len, VRASHADER_malloc m,
                                                    VRASHADER_free f, void* d);
void VRASHADER_freePreshader(const VRASHADER_preshader* preshader);

// Writes the shortest decimal text that reads back as value; returns its full length.
size_t VRASHADER_printFloat(char* text, size_t capacity, float value);

void* VRASHADER_internal_malloc(int bytes, void* data);
void VRASHADER_internal_free(void* ptr, void* data);

}  // extern "C"
