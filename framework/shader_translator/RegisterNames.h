#pragma once

// Register names in Direct3D assembly form ("c12", "oPos", "vFace").

#include "framework/shader_translator/ParseContext.h"

#include <cstddef>

namespace VRA::Shader {

const char* get_D3D_register_string(Context* ctx, RegisterType regtype, int regnum, char* regnum_str,
                                    size_t regnum_size);
const char* get_D3D_varname_in_buf(Context* ctx, RegisterType rt, int regnum, char* buf, size_t len);
// A new text from the caller's allocator, or null when out of memory.
char* get_D3D_varname(Context* ctx, RegisterType rt, int regnum);
// Written and read without a swizzle or write-mask suffix.
bool isscalar(const Context* ctx, RegisterType regtype, int regnum);

}  // namespace VRA::Shader
