// Effect binaries through VRASHADER_compileEffect, with a back end that
// compiles embedded shaders through the bytecode profile.
#include "fuzz/FuzzRequire.h"
#include "framework/shader_translator/vrashader_effects.h"

#include <cstddef>
#include <cstdint>

namespace {

using VRA::Fuzz::requireThat;

void* compileEffectShader(void*, const char* mainfn, const unsigned char* bytes, unsigned int length,
                          const VRASHADER_swizzle* swiz, unsigned int swizcount, const VRASHADER_samplerMap* smap,
                          unsigned int smapcount)
{
    return const_cast<VRASHADER_parseData*>(
        VRASHADER_parse("bytecode", mainfn, bytes, length, swiz, swizcount, smap, smapcount, nullptr, nullptr, nullptr));
}

void deleteEffectShader(void*, void* shader) { VRASHADER_freeParseData(static_cast<const VRASHADER_parseData*>(shader)); }

const VRASHADER_parseData* effectShaderData(void* shader) { return static_cast<const VRASHADER_parseData*>(shader); }

const char* effectShaderError(void*) { return "shader refused"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0xFFFFFFFF) {
        return 0;
    }
    VRASHADER_effectShaderContext ctx{};
    ctx.compileShader = compileEffectShader;
    ctx.deleteShader = deleteEffectShader;
    ctx.getParseData = effectShaderData;
    ctx.getError = effectShaderError;
    VRASHADER_effect* effect =
        VRASHADER_compileEffect(data, static_cast<unsigned int>(size), nullptr, 0, nullptr, 0, &ctx);
    requireThat(effect != nullptr);
    if (!VRASHADER_isNoEffect(effect)) {
        requireThat(effect->object_count >= 0 && static_cast<std::size_t>(effect->object_count) <= size / 8);
        for (int i = 0; i < effect->error_count; ++i) {
            requireThat(effect->errors[i].error != nullptr);
        }
    }
    VRASHADER_deleteEffect(effect);
    return 0;
}
