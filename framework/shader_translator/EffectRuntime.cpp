#include "framework/shader_translator/EffectInternals.h"

#include <cstring>

namespace VRA::Shader {

namespace {

constexpr uint32_t vertexShaderState = 146;
constexpr uint32_t pixelShaderState = 147;

bool isRuntimeShaderObject(const VRASHADER_effectObject& object)
{
    return object.type == VRASHADER_SYMTYPE_PIXELSHADER || object.type == VRASHADER_SYMTYPE_VERTEXSHADER;
}

bool ownsTechnique(const VRASHADER_effect* effect, const VRASHADER_effectTechnique* technique, int* position)
{
    for (int i = 0; i < effect->technique_count; ++i) {
        if (&effect->techniques[i] == technique) {
            *position = i;
            return true;
        }
    }
    return false;
}

// The shader object a vertex or pixel shader state names, or null.
VRASHADER_effectShader* stateShader(VRASHADER_effect* effect, const VRASHADER_effectState& state)
{
    if ((state.type != vertexShaderState && state.type != pixelShaderState) || state.value.value_count == 0) {
        return nullptr;
    }
    const int32_t slot = state.value.valuesI[0];
    if (slot < 0 || slot >= effect->object_count || !isRuntimeShaderObject(effect->objects[slot])) {
        return nullptr;
    }
    return &effect->objects[slot].shader;
}

bool isSelector(const VRASHADER_effectShader* shader) { return shader != nullptr && shader->is_preshader != 0; }

}  // namespace

void effect_report_samplers(VRASHADER_effect* effect, const VRASHADER_effectShader* vertex,
                            const VRASHADER_effectShader* pixel)
{
    VRASHADER_effectStateChanges* changes = effect->state_changes;
    if (changes == nullptr) {
        return;
    }
    if (vertex != nullptr) {
        changes->vertex_sampler_state_changes = vertex->samplers;
        changes->vertex_sampler_state_change_count = vertex->sampler_count;
    }
    if (pixel != nullptr) {
        changes->sampler_state_changes = pixel->samplers;
        changes->sampler_state_change_count = pixel->sampler_count;
    }
}

}  // namespace VRA::Shader

using namespace VRA::Shader;

extern "C" void VRASHADER_effectSetRawValueHandle(const VRASHADER_effectParam* parameter, const void* data,
                                                  unsigned int offset, unsigned int len)
{
    if (parameter == nullptr || parameter->value.values == nullptr ||
        static_cast<uint64_t>(offset) + len > 4ull * parameter->value.value_count) {
        return;
    }
    std::memcpy(static_cast<char*>(parameter->value.values) + offset, data, len);
}

extern "C" void VRASHADER_effectSetRawValueName(const VRASHADER_effect* effect, const char* name, const void* data,
                                                unsigned int offset, unsigned int len)
{
    if (VRASHADER_isNoEffect(effect)) {
        return;
    }
    const int index = effect_find_parameter(effect, name);
    if (index >= 0) {
        VRASHADER_effectSetRawValueHandle(&effect->params[index], data, offset, len);
    }
}

extern "C" const VRASHADER_effectTechnique* VRASHADER_effectGetCurrentTechnique(const VRASHADER_effect* effect)
{
    return VRASHADER_isNoEffect(effect) ? nullptr : effect->current_technique;
}

extern "C" void VRASHADER_effectSetTechnique(VRASHADER_effect* effect, const VRASHADER_effectTechnique* technique)
{
    int position = 0;
    if (!VRASHADER_isNoEffect(effect) && ownsTechnique(effect, technique, &position)) {
        effect->current_technique = &effect->techniques[position];
    }
}

extern "C" const VRASHADER_effectTechnique* VRASHADER_effectFindNextValidTechnique(
    const VRASHADER_effect* effect, const VRASHADER_effectTechnique* technique)
{
    int position = -1;
    if (VRASHADER_isNoEffect(effect) || (technique != nullptr && !ownsTechnique(effect, technique, &position))) {
        return nullptr;
    }
    return position + 1 < effect->technique_count ? &effect->techniques[position + 1] : nullptr;
}

extern "C" void VRASHADER_effectBegin(VRASHADER_effect* effect, unsigned int* pass_count, int save_shader_state,
                                      VRASHADER_effectStateChanges* state_changes)
{
    if (VRASHADER_isNoEffect(effect)) {
        if (pass_count != nullptr) {
            *pass_count = 0;
        }
        return;
    }
    if (pass_count != nullptr) {
        *pass_count = effect->current_technique != nullptr ? effect->current_technique->pass_count : 0;
    }
    effect->restore_shader_state = save_shader_state;
    effect->state_changes = state_changes;
    if (save_shader_state && effect->ctx.getBoundShaders != nullptr) {
        effect->ctx.getBoundShaders(effect->ctx.shaderContext, &effect->prev_vertex_shader, &effect->prev_pixel_shader);
    }
}

extern "C" void VRASHADER_effectBeginPass(VRASHADER_effect* effect, unsigned int pass)
{
    if (VRASHADER_isNoEffect(effect)) {
        return;
    }
    const VRASHADER_effectTechnique* technique = effect->current_technique;
    if (technique == nullptr || pass >= technique->pass_count || effect->state_changes == nullptr) {
        return;
    }
    VRASHADER_effectShader* vertexRaw = effect->current_vert_raw;
    VRASHADER_effectShader* pixelRaw = effect->current_pixel_raw;
    if (effect->ctx.getBoundShaders != nullptr) {
        effect->ctx.getBoundShaders(effect->ctx.shaderContext, &effect->current_vert, &effect->current_pixel);
    }
    effect->current_pass = static_cast<int>(pass);
    const VRASHADER_effectPass& current = technique->passes[pass];
    for (uint32_t i = 0; i < current.state_count; ++i) {
        VRASHADER_effectShader* shader = stateShader(effect, current.states[i]);
        if (shader == nullptr) {
            continue;
        }
        const bool vertex = current.states[i].type == vertexShaderState;
        (vertex ? vertexRaw : pixelRaw) = shader;
        if (!isSelector(shader)) {
            (vertex ? effect->current_vert : effect->current_pixel) = shader->shader;
        }
    }
    effect->state_changes->render_state_changes = current.states;
    effect->state_changes->render_state_change_count = current.state_count;
    effect->current_vert_raw = vertexRaw;
    effect->current_pixel_raw = pixelRaw;
    // A selector's shader is known only once commit has run its preshader.
    if (!isSelector(vertexRaw) && !isSelector(pixelRaw)) {
        if (effect->ctx.bindShaders != nullptr) {
            effect->ctx.bindShaders(effect->ctx.shaderContext, effect->current_vert, effect->current_pixel);
        }
        effect_report_samplers(effect, vertexRaw, pixelRaw);
    }
    VRASHADER_effectCommitChanges(effect);
}

extern "C" void VRASHADER_effectEndPass(VRASHADER_effect* effect)
{
    if (!VRASHADER_isNoEffect(effect)) {
        effect->current_pass = -1;
    }
}

extern "C" void VRASHADER_effectEnd(VRASHADER_effect* effect)
{
    if (VRASHADER_isNoEffect(effect)) {
        return;
    }
    if (effect->restore_shader_state) {
        effect->restore_shader_state = 0;
        if (effect->ctx.bindShaders != nullptr) {
            effect->ctx.bindShaders(effect->ctx.shaderContext, effect->prev_vertex_shader, effect->prev_pixel_shader);
        }
    }
    effect->state_changes = nullptr;
}
