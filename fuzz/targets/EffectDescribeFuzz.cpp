// Effect binaries through the compiled-effect layer: validation, the
// description, the sampler-to-texture map, and every pass's render, sampler
// and legacy sampler states translated against default device states.
#include "framework/renderers/opengl/vrashader_effect/EffectDescriptionBuilder.h"
#include "framework/renderers/opengl/vrashader_effect/NativeEffectValidation.h"
#include "framework/renderers/opengl/vrashader_effect/NativeParameterKinds.h"
#include "framework/renderers/opengl/vrashader_effect/RenderStateTranslation.h"
#include "framework/renderers/opengl/vrashader_effect/SamplerStateTranslation.h"
#include "framework/renderers/opengl/vrashader_effect/SamplerTextureParameterMap.h"
#include "framework/shader_translator/vrashader_effects.h"
#include "fuzz/FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

namespace Effect = VRA::Internal::Renderers::VraShaderEffect;
using VRA::Fuzz::requireThat;
using VRA::Internal::Renderers::CompiledEffectPassStateChanges;

void* compileDescribedShader(void*, const char* mainfn, const unsigned char* bytes, unsigned int length,
                             const VRASHADER_swizzle* swiz, unsigned int swizcount, const VRASHADER_samplerMap* smap,
                             unsigned int smapcount)
{
    return const_cast<VRASHADER_parseData*>(VRASHADER_parse(
        "bytecode", mainfn, bytes, length, swiz, swizcount, smap, smapcount, nullptr, nullptr, nullptr));
}

void deleteDescribedShader(void*, void* shader)
{
    VRASHADER_freeParseData(static_cast<const VRASHADER_parseData*>(shader));
}

const VRASHADER_parseData* describedShaderData(void* shader) { return static_cast<const VRASHADER_parseData*>(shader); }
const char* describedShaderError(void*) { return "shader refused"; }

void checkDescription(const VRASHADER_effect& effect)
{
    const auto description = Effect::BuildDescription(&effect);
    requireThat(description.techniques.size() == static_cast<std::size_t>(effect.technique_count));
    long previous = -1;
    for (const auto& parameter : description.parameters) {
        requireThat(static_cast<long>(parameter.nativeIndex) > previous &&
                    parameter.nativeIndex < static_cast<unsigned>(effect.param_count));
        requireThat(parameter.parameterClass <= 4 && parameter.parameterType <= 9);
        previous = parameter.nativeIndex;
    }
    for (const auto& technique : description.techniques) {
        requireThat(!technique.passes.empty());
    }
}

void checkPasses(const VRASHADER_effect& effect)
{
    const Effect::SamplerTextureParameterMap samplerTextures = Effect::BuildSamplerTextureParameterMap(&effect);
    for (const auto& [name, index] : samplerTextures) {
        requireThat(index < static_cast<unsigned>(effect.param_count) &&
                    Effect::IsNativeTextureType(static_cast<unsigned>(effect.params[index].value.type.parameter_type)));
    }
    const Effect::ParameterTextures textures(static_cast<std::size_t>(effect.param_count), nullptr);
    for (int t = 0; t < effect.technique_count; ++t) {
        const VRASHADER_effectTechnique& technique = effect.techniques[t];
        for (unsigned p = 0; p < technique.pass_count; ++p) {
            const VRASHADER_effectPass& pass = technique.passes[p];
            const VRASHADER_effectStateChanges changes{pass.state_count, pass.states, 0, nullptr, 0, nullptr};
            CompiledEffectPassStateChanges output;
            Effect::TranslateRenderStates(changes, {}, output);
            Effect::TranslateLegacySamplerAssignments(&effect, changes, 16, samplerTextures, textures, {}, output);
            for (const auto& change : output.samplers) {
                requireThat(change.slot < 16 && !change.hasTexture);
            }
            for (const auto& change : output.legacyBumpMapEnvChanges) {
                requireThat(change.stage < 16 && change.mask != 0 && change.mask < 64);
            }
        }
    }
    for (int i = 0; i < effect.param_count; ++i) {
        const VRASHADER_effectValue& value = effect.params[i].value;
        if (Effect::IsNativeSamplerType(static_cast<unsigned>(value.type.parameter_type))) {
            const VRASHADER_samplerStateRegister samplerRegister{value.name, static_cast<unsigned>(i) % 16,
                                                                 value.value_count, value.valuesSS};
            CompiledEffectPassStateChanges output;
            Effect::TranslateSamplers(&samplerRegister, 1, i % 2 == 1, 16, samplerTextures, textures, {}, output);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0xFFFFFFFF) {
        return 0;
    }
    VRASHADER_effectShaderContext ctx{};
    ctx.compileShader = compileDescribedShader;
    ctx.deleteShader = deleteDescribedShader;
    ctx.getParseData = describedShaderData;
    ctx.getError = describedShaderError;
    VRASHADER_effect* effect =
        VRASHADER_compileEffect(data, static_cast<unsigned int>(size), nullptr, 0, nullptr, 0, &ctx);
    try {
        Effect::ValidateNativeEffect(effect, "create");
        checkDescription(*effect);
        checkPasses(*effect);
    } catch (const std::runtime_error& error) {
        requireThat(std::string(error.what()).rfind("Compiled effect: ", 0) == 0);
    }
    if (Effect::CanSafelyDeleteNativeEffect(effect)) {
        VRASHADER_deleteEffect(effect);
    }
    return 0;
}
