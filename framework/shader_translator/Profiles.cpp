#include "framework/shader_translator/Profile.h"

#include "framework/shader_translator/BytecodeProfile.h"
#include "framework/shader_translator/GlslProfile.h"

#include <cstring>

namespace VRA::Shader {

const Profile profiles[profileCount] = {
    {"bytecode", emit_BYTECODE_start, emit_BYTECODE_end, emit_BYTECODE_phase, emit_BYTECODE_global,
     emit_BYTECODE_array, emit_BYTECODE_const_array, emit_BYTECODE_uniform, emit_BYTECODE_sampler,
     emit_BYTECODE_attribute, emit_BYTECODE_finalize, get_BYTECODE_varname, get_BYTECODE_const_array_varname},
    {"hlsl", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"glsl", emit_GLSL_start, emit_GLSL_end, emit_GLSL_phase, emit_GLSL_global, emit_GLSL_array,
     emit_GLSL_const_array, emit_GLSL_uniform, emit_GLSL_sampler, emit_GLSL_attribute, emit_GLSL_finalize,
     get_GLSL_varname, get_GLSL_const_array_varname},
    {"spirv", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

namespace {

struct ProfileAlias {
    const char* from;
    const char* to;
};

const ProfileAlias profileMap[] = {
    {"glspirv", "spirv"}, {"glsles", "glsl"}, {"glsles3", "glsl"}, {"glsl120", "glsl"},
    {"nv2", "arb1"},      {"nv3", "arb1"},    {"nv4", "arb1"},
};

}  // namespace

int find_profile(const char* name)
{
    for (const ProfileAlias& alias : profileMap) {
        if (std::strcmp(alias.from, name) == 0) {
            name = alias.to;
            break;
        }
    }
    for (int i = 0; i < profileCount; ++i) {
        if (std::strcmp(profiles[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

}  // namespace VRA::Shader
