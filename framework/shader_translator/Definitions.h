#pragma once

// Declarations of the registers a shader used, after a stream without failures.

#include "framework/shader_translator/ParseContext.h"

namespace VRA::Shader {

RegisterList* add_attribute_register(Context* ctx, RegisterType rtype, int regnum, VRASHADER_usage usage,
                                     int index, int writemask, int flags);
void determine_constants_arrays(Context* ctx);
void process_definitions(Context* ctx);

}  // namespace VRA::Shader
