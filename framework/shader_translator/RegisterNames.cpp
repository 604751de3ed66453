#include "framework/shader_translator/RegisterNames.h"

#include "framework/shader_translator/EmitterServices.h"

#include <cstdio>

namespace VRA::Shader {

namespace {

// Letters of a register, and whether its number is part of the name.
struct RegisterLetters {
    const char* letters;
    bool numbered;
};

RegisterLetters lettersOf(const Context* ctx, RegisterType regtype, int regnum)
{
    switch (regtype) {
    case REG_TYPE_TEMP: return {"r", true};
    case REG_TYPE_INPUT: return {"v", true};
    case REG_TYPE_CONST: return {"c", true};
    case REG_TYPE_ADDRESS: return {shader_is_vertex(ctx) ? "a" : "t", true};
    case REG_TYPE_RASTOUT:
        switch (regnum) {
        case 0: return {"oPos", false};
        case 1: return {"oFog", false};
        case 2: return {"oPts", false};
        default: return {nullptr, false};
        }
    case REG_TYPE_ATTROUT: return {"oD", true};
    case REG_TYPE_OUTPUT:
        return {shader_is_vertex(ctx) && shader_version_atleast(ctx, 3, 0) ? "o" : "oT", true};
    case REG_TYPE_CONSTINT: return {"i", true};
    case REG_TYPE_COLOROUT: return {"oC", true};
    case REG_TYPE_DEPTHOUT: return {"oDepth", false};
    case REG_TYPE_SAMPLER: return {"s", true};
    case REG_TYPE_CONSTBOOL: return {"b", true};
    case REG_TYPE_LOOP: return {"aL", false};
    case REG_TYPE_MISCTYPE:
        switch (regnum) {
        case 0: return {"vPos", false};
        case 1: return {"vFace", false};
        default: return {nullptr, false};
        }
    case REG_TYPE_LABEL: return {"l", true};
    case REG_TYPE_PREDICATE: return {"p", true};
    default: return {nullptr, false};
    }
}

}  // namespace

const char* get_D3D_register_string(Context* ctx, RegisterType regtype, int regnum, char* regnum_str,
                                    size_t regnum_size)
{
    const RegisterLetters name = lettersOf(ctx, regtype, regnum);
    if (name.letters == nullptr) {
        fail(ctx, "unknown register type");
        if (regnum_size > 0) {
            regnum_str[0] = '\0';
        }
        return "???";
    }
    if (name.numbered) {
        std::snprintf(regnum_str, regnum_size, "%u", static_cast<unsigned>(regnum));
    } else if (regnum_size > 0) {
        regnum_str[0] = '\0';
    }
    return name.letters;
}

const char* get_D3D_varname_in_buf(Context* ctx, RegisterType rt, int regnum, char* buf, size_t len)
{
    char regnum_str[16];
    const char* letters = get_D3D_register_string(ctx, rt, regnum, regnum_str, sizeof(regnum_str));
    std::snprintf(buf, len, "%s%s", letters, regnum_str);
    return buf;
}

char* get_D3D_varname(Context* ctx, RegisterType rt, int regnum)
{
    char buf[64];
    get_D3D_varname_in_buf(ctx, rt, regnum, buf, sizeof(buf));
    return StrDup(ctx, buf);
}

bool isscalar(const Context* ctx, RegisterType regtype, int regnum)
{
    if (shader_is_vertex(ctx) && shader_version_atleast(ctx, 3, 0) && regtype == REG_TYPE_OUTPUT) {
        return false;
    }
    switch (regtype) {
    case REG_TYPE_RASTOUT: return regnum == 1 || regnum == 2;
    case REG_TYPE_DEPTHOUT:
    case REG_TYPE_CONSTBOOL:
    case REG_TYPE_LOOP: return true;
    case REG_TYPE_MISCTYPE: return regnum == 1;
    default: return false;
    }
}

}  // namespace VRA::Shader
