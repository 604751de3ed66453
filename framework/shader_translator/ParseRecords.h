#pragma once

// Records the parser keeps in its context: registers, arguments of the
// current instruction, constants and uniform variables.

#include "framework/shader_translator/vrashader.h"

#include <cstdint>

namespace VRA::Shader {

enum RegisterType {
    REG_TYPE_TEMP = 0,
    REG_TYPE_INPUT = 1,
    REG_TYPE_CONST = 2,
    REG_TYPE_ADDRESS = 3,
    REG_TYPE_TEXTURE = 3,
    REG_TYPE_RASTOUT = 4,
    REG_TYPE_ATTROUT = 5,
    REG_TYPE_TEXCRDOUT = 6,
    REG_TYPE_OUTPUT = 6,
    REG_TYPE_CONSTINT = 7,
    REG_TYPE_COLOROUT = 8,
    REG_TYPE_DEPTHOUT = 9,
    REG_TYPE_SAMPLER = 10,
    REG_TYPE_CONST2 = 11,
    REG_TYPE_CONST3 = 12,
    REG_TYPE_CONST4 = 13,
    REG_TYPE_CONSTBOOL = 14,
    REG_TYPE_LOOP = 15,
    REG_TYPE_TEMPFLOAT16 = 16,
    REG_TYPE_MISCTYPE = 17,
    REG_TYPE_LABEL = 18,
    REG_TYPE_PREDICATE = 19,
    REG_TYPE_MAX = 19
};

enum SourceMod {
    SRCMOD_NONE = 0,
    SRCMOD_NEGATE,
    SRCMOD_BIAS,
    SRCMOD_BIASNEGATE,
    SRCMOD_SIGN,
    SRCMOD_SIGNNEGATE,
    SRCMOD_COMPLEMENT,
    SRCMOD_X2,
    SRCMOD_X2NEGATE,
    SRCMOD_DZ,
    SRCMOD_DW,
    SRCMOD_ABS,
    SRCMOD_ABSNEGATE,
    SRCMOD_NOT,
    SRCMOD_TOTAL
};

enum ResultModifier : int {
    MOD_SATURATE = 0x01,
    MOD_PP = 0x02,
    MOD_CENTROID = 0x04
};

enum ShaderType : int {
    SHADER_TYPE_UNKNOWN = 0,
    SHADER_TYPE_PIXEL = 1,
    SHADER_TYPE_VERTEX = 2,
    SHADER_TYPE_ANY = 0x7FFFFFFF
};

struct VariableList;

struct RegisterList {
    RegisterType regtype;
    int regnum;
    int usage;
    unsigned int index;
    int writemask;
    int misc;
    int flags;
    int written;
    int parser_word0;
    int parser_word1;
    VariableList* array;
    RegisterList* next;
};

struct ConstantsList {
    VRASHADER_constant constant;
    ConstantsList* next;
};

struct VariableList {
    VRASHADER_uniformType type;
    int index;
    int count;
    ConstantsList* constant;
    int used;
    int emit_position;
    VariableList* next;
};

struct DestArgInfo {
    const uint32_t* token;
    int regnum;
    int relative;
    int writemask;
    int writemask0, writemask1, writemask2, writemask3;
    int orig_writemask;
    int result_mod;
    int result_shift;
    RegisterType regtype;
};

struct SourceArgInfo {
    const uint32_t* token;
    int regnum;
    int swizzle;
    int swizzle_x, swizzle_y, swizzle_z, swizzle_w;
    SourceMod src_mod;
    RegisterType regtype;
    int relative;
    RegisterType relative_regtype;
    int relative_regnum;
    int relative_component;
    const VariableList* relative_array;
};

struct CallRecord {
    int caller;
    int label;
    CallRecord* next;
};

}  // namespace VRA::Shader
