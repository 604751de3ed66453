#pragma once

#include "framework/shader_translator/vrashader_effects.h"
#include "framework/shader_translator/vrashader_gl.h"

namespace VRA::Internal::Renderers::VudoZI {

// The back end through which a native effect compiles, binds and releases its
// shaders on the translator's current GL context.
VRASHADER_effectShaderContext MakeEffectShaderContext(VRASHADER_glContext* context);

// Compiles a shader; a shader-model-1 pixel shader whose constant table names
// sampler kinds the bytecode does not declare is compiled again with them.
VRASHADER_glShader* CompileEffectShader(const unsigned char* bytecode, unsigned length,
    const VRASHADER_swizzle* swizzles, unsigned swizzleCount, const VRASHADER_samplerMap* maps, unsigned mapCount);

}  // namespace VRA::Internal::Renderers::VudoZI
