#pragma once

// Creating and destroying a parse context.

#include "framework/shader_translator/ParseContext.h"

namespace VRA::Shader {

// Null when out of memory. m and f are both set (the caller resolved the pair).
Context* build_context(const unsigned char* tokenbuf, unsigned int bufsize,
                       const VRASHADER_swizzle* swiz, unsigned int swizcount, const VRASHADER_samplerMap* smap,
                       unsigned int smapcount, VRASHADER_malloc m, VRASHADER_free f, void* d);
void destroy_context(Context* ctx);

}  // namespace VRA::Shader
