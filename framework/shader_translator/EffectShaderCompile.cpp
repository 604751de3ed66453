#include "framework/shader_translator/EffectInternals.h"

#include <cstdio>

namespace VRA::Shader {

namespace {

bool addError(ErrorList* errors, const char* text)
{
    errorlist_add(errors, nullptr, -3, text);
    return false;
}

bool linkSampler(const VRASHADER_effect* effect, const VRASHADER_symbol& symbol, uint32_t parameter,
                 VRASHADER_samplerStateRegister* entry, ErrorList* errors)
{
    const VRASHADER_effectValue& value = effect->params[parameter].value;
    if (value.type.parameter_class != VRASHADER_SYMCLASS_OBJECT || !effect_is_sampler_type(value.type.parameter_type)) {
        return addError(errors, "Shader sampler names a parameter that is not a sampler.");
    }
    entry->sampler_name = value.name;
    entry->sampler_register = symbol.register_index;
    entry->sampler_state_count = value.value_count;
    entry->sampler_states = value.valuesSS;
    return true;
}

// Which parameter feeds each constant-table symbol, and each sampler register.
bool linkParameters(const VRASHADER_effect* effect, VRASHADER_effectShader* shader, const VRASHADER_parseData& data,
                    ErrorList* errors)
{
    const AllocatorPair allocator = effect_allocator(effect);
    const uint32_t symbolCount = data.symbol_count > 0 ? static_cast<uint32_t>(data.symbol_count) : 0;
    uint32_t samplerCount = 0;
    for (uint32_t i = 0; i < symbolCount; ++i) {
        samplerCount += data.symbols[i].register_set == VRASHADER_SYMREGSET_SAMPLER ? 1 : 0;
    }
    shader->params = static_cast<unsigned int*>(allocator.array(symbolCount, sizeof(unsigned int)));
    shader->samplers = static_cast<VRASHADER_samplerStateRegister*>(
        allocator.array(samplerCount, sizeof(VRASHADER_samplerStateRegister)));
    if (shader->params == nullptr || shader->samplers == nullptr) {
        return addError(errors, "Effect shader table allocation failed.");
    }
    shader->param_count = symbolCount;
    shader->sampler_count = 0;
    for (uint32_t i = 0; i < symbolCount; ++i) {
        const VRASHADER_symbol& symbol = data.symbols[i];
        const int index = effect_find_parameter(effect, symbol.name);
        if (index < 0) {
            return addError(errors, "Shader parameter not found in effect.");
        }
        shader->params[i] = static_cast<unsigned int>(index);
        if (symbol.register_set == VRASHADER_SYMREGSET_SAMPLER) {
            if (!linkSampler(effect, symbol, static_cast<uint32_t>(index), &shader->samplers[shader->sampler_count],
                             errors)) {
                return false;
            }
            ++shader->sampler_count;
        }
    }
    return true;
}

bool linkPreshader(const VRASHADER_effect* effect, VRASHADER_effectShader* shader, const VRASHADER_preshader& preshader,
                   ErrorList* errors)
{
    shader->preshader_params = static_cast<unsigned int*>(
        effect_allocator(effect).array(preshader.symbol_count, sizeof(unsigned int)));
    if (shader->preshader_params == nullptr) {
        return addError(errors, "Effect shader table allocation failed.");
    }
    shader->preshader_param_count = preshader.symbol_count;
    for (uint32_t i = 0; i < preshader.symbol_count; ++i) {
        const int index = effect_find_parameter(effect, preshader.symbols[i].name);
        if (index < 0) {
            return addError(errors, "Shader parameter not found in effect.");
        }
        shader->preshader_params[i] = static_cast<unsigned int>(index);
    }
    return true;
}

}  // namespace

void effect_compile_shader(VRASHADER_effect* effect, uint32_t slot, const uint8_t* bytecode, uint32_t length,
                           const VRASHADER_swizzle* swizzles, unsigned int swizzleCount,
                           const VRASHADER_samplerMap* samplerMaps, unsigned int samplerMapCount, ErrorList* errors)
{
    const VRASHADER_effectShaderContext& ctx = effect->ctx;
    if (ctx.compileShader == nullptr || ctx.getParseData == nullptr) {
        addError(errors, "Effect shader back end cannot compile shaders.");
        return;
    }
    char mainfn[32];
    std::snprintf(mainfn, sizeof(mainfn), "ShaderFunction%u", slot);
    VRASHADER_effectShader* shader = &effect->objects[slot].shader;
    VRASHADER_samplerMap* merged = nullptr;
    unsigned int mergedCount = 0;
    if (!effect_legacy_sampler_maps(effect, slot, bytecode, length, samplerMaps, samplerMapCount, errors, &merged,
                                    &mergedCount)) {
        return;
    }
    shader->shader = ctx.compileShader(ctx.shaderContext, mainfn, bytecode, length, swizzles, swizzleCount,
                                       merged != nullptr ? merged : samplerMaps,
                                       merged != nullptr ? mergedCount : samplerMapCount);
    if (merged != nullptr) {
        effect_allocator(effect).free(merged);
    }
    if (shader->shader == nullptr) {
        const char* text = ctx.getError != nullptr ? ctx.getError(ctx.shaderContext) : nullptr;
        addError(errors, text != nullptr ? text : "Effect shader could not be compiled.");
        return;
    }
    const VRASHADER_parseData* data = ctx.getParseData(shader->shader);
    if (data == nullptr) {
        addError(errors, "Effect shader has no parse data.");
        return;
    }
    if (data->error_count > 0) {
        for (int i = 0; i < data->error_count; ++i) {
            errorlist_add(errors, data->errors[i].filename, data->errors[i].error_position, data->errors[i].error);
        }
        return;
    }
    if (linkParameters(effect, shader, *data, errors) && data->preshader != nullptr) {
        linkPreshader(effect, shader, *data->preshader, errors);
    }
}

}  // namespace VRA::Shader
