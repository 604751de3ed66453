// Effect binaries through VRASHADER_compileEffect, with a back end that
// compiles embedded shaders through the bytecode profile; a readable effect
// is cloned and every pass of both copies is run.
#include "fuzz/FuzzRequire.h"
#include "framework/shader_translator/vrashader_effects.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using VRA::Fuzz::requireThat;

// Clones share handles, so each carries a reference count.
struct FuzzShaderHandle {
    const VRASHADER_parseData* data;
    int references;
};

void* compileEffectShader(void*, const char* mainfn, const unsigned char* bytes, unsigned int length,
                          const VRASHADER_swizzle* swiz, unsigned int swizcount, const VRASHADER_samplerMap* smap,
                          unsigned int smapcount)
{
    return new FuzzShaderHandle{
        VRASHADER_parse("bytecode", mainfn, bytes, length, swiz, swizcount, smap, smapcount, nullptr, nullptr, nullptr),
        1};
}

void addEffectShaderReference(void* shader) { ++static_cast<FuzzShaderHandle*>(shader)->references; }

void deleteEffectShader(void*, void* shader)
{
    auto* handle = static_cast<FuzzShaderHandle*>(shader);
    if (handle != nullptr && --handle->references == 0) {
        VRASHADER_freeParseData(handle->data);
        delete handle;
    }
}

const VRASHADER_parseData* effectShaderData(void* shader) { return static_cast<FuzzShaderHandle*>(shader)->data; }

struct FuzzUniformFiles {
    std::vector<float> floats = std::vector<float>(2 * 32768);
    std::vector<int> ints = std::vector<int>(2 * 8188);
    std::vector<unsigned char> bools = std::vector<unsigned char>(2 * 2047);
    void* vertex = nullptr;
    void* pixel = nullptr;
};

void bindEffectShaders(void* files, void* vertex, void* pixel)
{
    static_cast<FuzzUniformFiles*>(files)->vertex = vertex;
    static_cast<FuzzUniformFiles*>(files)->pixel = pixel;
}

void boundEffectShaders(void* files, void** vertex, void** pixel)
{
    *vertex = static_cast<FuzzUniformFiles*>(files)->vertex;
    *pixel = static_cast<FuzzUniformFiles*>(files)->pixel;
}

void mapEffectUniforms(void* context, float** vsf, int** vsi, unsigned char** vsb, float** psf, int** psi,
                       unsigned char** psb)
{
    auto* files = static_cast<FuzzUniformFiles*>(context);
    *vsf = files->floats.data();
    *psf = files->floats.data() + 32768;
    *vsi = files->ints.data();
    *psi = files->ints.data() + 8188;
    *vsb = files->bools.data();
    *psb = files->bools.data() + 2047;
}

void unmapEffectUniforms(void*) {}

void runEveryPass(VRASHADER_effect* effect)
{
    for (int t = 0; t < effect->technique_count; ++t) {
        VRASHADER_effectSetTechnique(effect, &effect->techniques[t]);
        VRASHADER_effectStateChanges changes{};
        unsigned int passes = 0;
        VRASHADER_effectBegin(effect, &passes, 1, &changes);
        for (unsigned int p = 0; p < passes; ++p) {
            VRASHADER_effectBeginPass(effect, p);
            VRASHADER_effectCommitChanges(effect);
            VRASHADER_effectEndPass(effect);
        }
        VRASHADER_effectEnd(effect);
    }
}

const char* effectShaderError(void*) { return "shader refused"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0xFFFFFFFF) {
        return 0;
    }
    FuzzUniformFiles files;
    VRASHADER_effectShaderContext ctx{};
    ctx.compileShader = compileEffectShader;
    ctx.shaderAddRef = addEffectShaderReference;
    ctx.deleteShader = deleteEffectShader;
    ctx.getParseData = effectShaderData;
    ctx.bindShaders = bindEffectShaders;
    ctx.getBoundShaders = boundEffectShaders;
    ctx.mapUniformBufferMemory = mapEffectUniforms;
    ctx.unmapUniformBufferMemory = unmapEffectUniforms;
    ctx.getError = effectShaderError;
    ctx.shaderContext = &files;
    VRASHADER_effect* effect =
        VRASHADER_compileEffect(data, static_cast<unsigned int>(size), nullptr, 0, nullptr, 0, &ctx);
    requireThat(effect != nullptr);
    if (!VRASHADER_isNoEffect(effect)) {
        requireThat(effect->object_count >= 0 && static_cast<std::size_t>(effect->object_count) <= size / 8);
        for (int i = 0; i < effect->error_count; ++i) {
            requireThat(effect->errors[i].error != nullptr);
        }
    }
    if (!VRASHADER_isNoEffect(effect) && effect->error_count == 0) {
        VRASHADER_effect* clone = VRASHADER_cloneEffect(effect);
        requireThat(clone != nullptr && clone->param_count == effect->param_count &&
                    clone->object_count == effect->object_count);
        runEveryPass(effect);
        runEveryPass(clone);
        VRASHADER_deleteEffect(clone);
    }
    VRASHADER_deleteEffect(effect);
    return 0;
}
