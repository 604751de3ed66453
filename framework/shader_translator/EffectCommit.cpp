#include "framework/shader_translator/EffectInternals.h"
#include "framework/shader_translator/EffectUpload.h"
#include "framework/shader_translator/PreshaderRun.h"

#include <algorithm>
#include <cstring>

namespace VRA::Shader {

namespace {

bool selectorCanRun(const VRASHADER_effectShader* raw)
{
    return raw != nullptr && raw->is_preshader && raw->preshader != nullptr && raw->preshader_param_count != 0 &&
           raw->param_count != 0 && raw->params != nullptr && raw->preshader_params != nullptr &&
           raw->preshader->symbol_count != 0 && raw->preshader->register_count != 0;
}

// Row k of each parameter goes to input register (symbol's register + k).
void fillSelectorInputs(const VRASHADER_effect* effect, const VRASHADER_effectShader& selector)
{
    const VRASHADER_preshader& preshader = *selector.preshader;
    const uint32_t symbols = std::min(preshader.symbol_count, selector.preshader_param_count);
    for (uint32_t j = 0; j < symbols; ++j) {
        const uint32_t parameter = selector.preshader_params[j];
        if (parameter >= static_cast<uint32_t>(effect->param_count)) {
            continue;
        }
        const VRASHADER_effectValue& value = effect->params[parameter].value;
        const uint64_t columns = std::min<uint32_t>(value.type.columns, 4);
        const uint64_t inputFloats = 4ull * preshader.register_count;
        const uint64_t start = 4ull * preshader.symbols[j].register_index;
        for (uint64_t k = 0; k < value.value_count / 4; ++k) {
            if (start + 4 * k + columns > inputFloats || 4 * k + columns > value.value_count) {
                break;
            }
            std::memcpy(preshader.registers + start + 4 * k, value.valuesF + 4 * k, sizeof(float) * columns);
        }
    }
}

// Runs the selector's preshader and picks the shader object its result
// indexes; null when the result names no compiled shader.
VRASHADER_effectShader* runSelector(VRASHADER_effect* effect, const VRASHADER_effectShader& selector)
{
    fillSelectorInputs(effect, selector);
    float choice = 0.0f;
    run_preshader(*selector.preshader, &choice, 1);
    const uint32_t parameter = selector.params[0];
    if (parameter >= static_cast<uint32_t>(effect->param_count)) {
        return nullptr;
    }
    const VRASHADER_effectValue& shaders = effect->params[parameter].value;
    if (!(choice >= 0.0f) || choice >= static_cast<float>(shaders.value_count)) {
        return nullptr;
    }
    const int32_t slot = shaders.valuesI[static_cast<uint32_t>(choice)];
    if (slot < 0 || slot >= effect->object_count) {
        return nullptr;
    }
    VRASHADER_effectObject& object = effect->objects[slot];
    const bool isShader = object.type == VRASHADER_SYMTYPE_PIXELSHADER || object.type == VRASHADER_SYMTYPE_VERTEXSHADER;
    // A selector's handle is a preshader, never something to bind.
    if (!isShader || object.shader.is_preshader) {
        return nullptr;
    }
    return &object.shader;
}

void uploadStage(const VRASHADER_effect* effect, const VRASHADER_effectShader* shader, const UniformFiles& files)
{
    if (shader == nullptr || shader->shader == nullptr || effect->ctx.getParseData == nullptr ||
        files.floats == nullptr || files.ints == nullptr || files.bools == nullptr) {
        return;
    }
    const VRASHADER_parseData* data = effect->ctx.getParseData(shader->shader);
    if (data == nullptr) {
        return;
    }
    const uint32_t params = static_cast<uint32_t>(effect->param_count);
    const uint32_t symbols = std::min(static_cast<uint32_t>(std::max(data->symbol_count, 0)), shader->param_count);
    for (uint32_t i = 0; i < symbols; ++i) {
        if (shader->params[i] < params) {
            effect_upload_parameter(data->symbols[i], effect->params[shader->params[i]].value, files);
        }
    }
    const VRASHADER_preshader* preshader = data->preshader;
    if (preshader == nullptr) {
        return;
    }
    const uint32_t inputs = std::min(preshader->symbol_count, shader->preshader_param_count);
    for (uint32_t j = 0; j < inputs; ++j) {
        if (shader->preshader_params[j] < params) {
            effect_fill_preshader_input(preshader->symbols[j], effect->params[shader->preshader_params[j]].value,
                                        *preshader);
        }
    }
    run_preshader(*preshader, files.floats, uniformFloatCount);
}

}  // namespace

}  // namespace VRA::Shader

using namespace VRA::Shader;

extern "C" void VRASHADER_effectCommitChanges(VRASHADER_effect* effect)
{
    if (VRASHADER_isNoEffect(effect)) {
        return;
    }
    VRASHADER_effectShader* vertexRaw = effect->current_vert_raw;
    VRASHADER_effectShader* pixelRaw = effect->current_pixel_raw;
    VRASHADER_effectShader* vertex = vertexRaw != nullptr && !vertexRaw->is_preshader ? vertexRaw : nullptr;
    VRASHADER_effectShader* pixel = pixelRaw != nullptr && !pixelRaw->is_preshader ? pixelRaw : nullptr;
    bool selected = false;
    bool valid = true;
    if (selectorCanRun(vertexRaw)) {
        selected = true;
        vertex = runSelector(effect, *vertexRaw);
        valid = vertex != nullptr;
        effect->current_vert = valid ? vertex->shader : effect->current_vert;
    }
    if (selectorCanRun(pixelRaw)) {
        selected = true;
        pixel = runSelector(effect, *pixelRaw);
        valid = valid && pixel != nullptr;
        effect->current_pixel = pixel != nullptr ? pixel->shader : effect->current_pixel;
    }
    if (!valid) {
        return;
    }
    const VRASHADER_effectShaderContext& ctx = effect->ctx;
    if (selected) {
        if (ctx.bindShaders != nullptr) {
            ctx.bindShaders(ctx.shaderContext, effect->current_vert, effect->current_pixel);
        }
        effect_report_samplers(effect, vertex, pixel);
    }
    if (ctx.mapUniformBufferMemory == nullptr) {
        return;
    }
    UniformFiles vertexFiles{};
    UniformFiles pixelFiles{};
    ctx.mapUniformBufferMemory(ctx.shaderContext, &vertexFiles.floats, &vertexFiles.ints, &vertexFiles.bools,
                               &pixelFiles.floats, &pixelFiles.ints, &pixelFiles.bools);
    uploadStage(effect, vertex, vertexFiles);
    uploadStage(effect, pixel, pixelFiles);
    if (ctx.unmapUniformBufferMemory != nullptr) {
        ctx.unmapUniformBufferMemory(ctx.shaderContext);
    }
}
