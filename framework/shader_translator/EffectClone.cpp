#include "framework/shader_translator/EffectInternals.h"

#include <cstring>

// A clone owns copies of every record; compiled shaders are shared by taking
// a reference. A partial copy is always in a state the deleter can release:
// counts are set only once their arrays exist, and pointers that still name
// the source's blocks are cleared before anything can fail.

namespace VRA::Shader {

namespace {

bool cloneValue(const VRASHADER_effectValue& source, const AllocatorPair& allocator, VRASHADER_effectValue* target);

bool cloneSamplerStates(const VRASHADER_effectValue& source, const AllocatorPair& allocator,
                        VRASHADER_effectValue* target)
{
    VRASHADER_effectSamplerState* states = nullptr;
    if (!effect_clone_zeroed(source.value_count, allocator, &states)) {
        return false;
    }
    target->valuesSS = states;
    target->value_count = source.value_count;
    for (uint32_t i = 0; i < source.value_count; ++i) {
        states[i].type = source.valuesSS[i].type;
        if (!cloneValue(source.valuesSS[i].value, allocator, &states[i].value)) {
            return false;
        }
    }
    return true;
}

bool cloneValue(const VRASHADER_effectValue& source, const AllocatorPair& allocator, VRASHADER_effectValue* target)
{
    *target = VRASHADER_effectValue{};
    if (!effect_clone_text(source.name, allocator, &target->name) ||
        !effect_clone_text(source.semantic, allocator, &target->semantic) ||
        !effect_clone_type_info(source.type, allocator, &target->type)) {
        return false;
    }
    const uint32_t parameterClass = source.type.parameter_class;
    if (source.values == nullptr || parameterClass > VRASHADER_SYMCLASS_STRUCT) {
        return true;
    }
    if (parameterClass == VRASHADER_SYMCLASS_OBJECT && effect_is_sampler_type(source.type.parameter_type)) {
        return cloneSamplerStates(source, allocator, target);
    }
    int* values = nullptr;
    if (!effect_clone_array(source.valuesI, source.value_count, allocator, &values)) {
        return false;
    }
    target->valuesI = values;
    target->value_count = source.value_count;
    return true;
}

bool cloneAnnotations(const VRASHADER_effectValue* source, uint32_t count, const AllocatorPair& allocator,
                      VRASHADER_effectValue** target, unsigned int* targetCount)
{
    if (!effect_clone_zeroed(count, allocator, target)) {
        return false;
    }
    *targetCount = count;
    for (uint32_t i = 0; i < count; ++i) {
        if (!cloneValue(source[i], allocator, &(*target)[i])) {
            return false;
        }
    }
    return true;
}

bool cloneErrors(const VRASHADER_effect& source, const AllocatorPair& allocator, VRASHADER_effect* target)
{
    const auto count = static_cast<uint32_t>(source.error_count > 0 ? source.error_count : 0);
    if (!effect_clone_zeroed(count, allocator, &target->errors)) {
        return false;
    }
    target->error_count = static_cast<int>(count);
    for (uint32_t i = 0; i < count; ++i) {
        target->errors[i].error_position = source.errors[i].error_position;
        if (!effect_clone_text(source.errors[i].error, allocator, &target->errors[i].error) ||
            !effect_clone_text(source.errors[i].filename, allocator, &target->errors[i].filename)) {
            return false;
        }
    }
    return true;
}

bool cloneParameters(const VRASHADER_effect& source, const AllocatorPair& allocator, VRASHADER_effect* target)
{
    const auto count = static_cast<uint32_t>(source.param_count > 0 ? source.param_count : 0);
    if (!effect_clone_zeroed(count, allocator, &target->params)) {
        return false;
    }
    target->param_count = static_cast<int>(count);
    for (uint32_t i = 0; i < count; ++i) {
        const VRASHADER_effectParam& from = source.params[i];
        VRASHADER_effectParam& to = target->params[i];
        if (!cloneValue(from.value, allocator, &to.value) ||
            !cloneAnnotations(from.annotations, from.annotation_count, allocator, &to.annotations,
                              &to.annotation_count)) {
            return false;
        }
    }
    return true;
}

bool cloneState(const VRASHADER_effectState& source, const AllocatorPair& allocator, VRASHADER_effectState* target)
{
    target->type = source.type;
    target->index = source.index;
    target->parameter_reference = source.parameter_reference;
    if (source.expression != nullptr) {
        target->expression = effect_clone_preshader(*source.expression, allocator);
        if (target->expression == nullptr) {
            return false;
        }
    }
    if (!effect_clone_array(source.expression_params, source.expression_param_count, allocator, &target->expression_params)) {
        return false;
    }
    target->expression_param_count = target->expression_params != nullptr ? source.expression_param_count : 0;
    return cloneValue(source.value, allocator, &target->value);
}

bool clonePass(const VRASHADER_effectPass& source, const AllocatorPair& allocator, VRASHADER_effectPass* target)
{
    if (!effect_clone_text(source.name, allocator, &target->name) ||
        !effect_clone_zeroed(source.state_count, allocator, &target->states)) {
        return false;
    }
    target->state_count = source.state_count;
    for (uint32_t i = 0; i < source.state_count; ++i) {
        if (!cloneState(source.states[i], allocator, &target->states[i])) {
            return false;
        }
    }
    return cloneAnnotations(source.annotations, source.annotation_count, allocator, &target->annotations,
                            &target->annotation_count);
}

bool cloneTechniques(const VRASHADER_effect& source, const AllocatorPair& allocator, VRASHADER_effect* target)
{
    const auto count = static_cast<uint32_t>(source.technique_count > 0 ? source.technique_count : 0);
    if (!effect_clone_zeroed(count, allocator, &target->techniques)) {
        return false;
    }
    target->technique_count = static_cast<int>(count);
    for (uint32_t t = 0; t < count; ++t) {
        const VRASHADER_effectTechnique& from = source.techniques[t];
        VRASHADER_effectTechnique& to = target->techniques[t];
        if (&from == source.current_technique) {
            target->current_technique = &to;
        }
        if (!effect_clone_text(from.name, allocator, &to.name) || !effect_clone_zeroed(from.pass_count, allocator, &to.passes)) {
            return false;
        }
        to.pass_count = from.pass_count;
        for (uint32_t p = 0; p < from.pass_count; ++p) {
            if (!clonePass(from.passes[p], allocator, &to.passes[p])) {
                return false;
            }
        }
        if (!cloneAnnotations(from.annotations, from.annotation_count, allocator, &to.annotations,
                              &to.annotation_count)) {
            return false;
        }
    }
    return true;
}

// The copy's sampler registers name the copy's own sampler parameters.
void relinkSamplers(const VRASHADER_effect& target, const VRASHADER_parseData& data, VRASHADER_effectShader* shader)
{
    uint32_t filled = 0;
    const auto symbols = static_cast<uint32_t>(data.symbol_count > 0 ? data.symbol_count : 0);
    for (uint32_t p = 0; p < symbols && filled < shader->sampler_count && p < shader->param_count; ++p) {
        if (data.symbols[p].register_set != VRASHADER_SYMREGSET_SAMPLER) {
            continue;
        }
        const uint32_t parameter = shader->params[p];
        if (parameter >= static_cast<uint32_t>(target.param_count)) {
            return;
        }
        const VRASHADER_effectValue& value = target.params[parameter].value;
        VRASHADER_samplerStateRegister& entry = shader->samplers[filled++];
        entry.sampler_name = value.name;
        entry.sampler_register = data.symbols[p].register_index;
        entry.sampler_state_count = value.value_count;
        entry.sampler_states = value.valuesSS;
    }
}

bool cloneShader(const VRASHADER_effectShader& source, const AllocatorPair& allocator, VRASHADER_effect* target,
                 VRASHADER_effectShader* shader)
{
    shader->technique = source.technique;
    shader->pass = source.pass;
    shader->is_preshader = source.is_preshader;
    if (!effect_clone_array(source.preshader_params, source.preshader_param_count, allocator, &shader->preshader_params)) {
        return false;
    }
    shader->preshader_param_count = shader->preshader_params != nullptr ? source.preshader_param_count : 0;
    if (!effect_clone_array(source.params, source.param_count, allocator, &shader->params)) {
        return false;
    }
    shader->param_count = shader->params != nullptr ? source.param_count : 0;
    if (source.is_preshader) {
        if (source.preshader == nullptr) {
            return true;
        }
        shader->preshader = effect_clone_preshader(*source.preshader, allocator);
        return shader->preshader != nullptr;
    }
    if (source.shader != nullptr && target->ctx.shaderAddRef != nullptr) {
        target->ctx.shaderAddRef(source.shader);
        shader->shader = source.shader;
    }
    if (!effect_clone_zeroed(source.sampler_count, allocator, &shader->samplers)) {
        return false;
    }
    shader->sampler_count = source.sampler_count;
    const VRASHADER_parseData* data =
        shader->shader != nullptr && target->ctx.getParseData != nullptr ? target->ctx.getParseData(shader->shader)
                                                                         : nullptr;
    if (data != nullptr) {
        relinkSamplers(*target, *data, shader);
    }
    return true;
}

bool cloneObjects(const VRASHADER_effect& source, const AllocatorPair& allocator, VRASHADER_effect* target)
{
    const auto count = static_cast<uint32_t>(source.object_count > 0 ? source.object_count : 0);
    if (!effect_clone_zeroed(count, allocator, &target->objects)) {
        return false;
    }
    target->object_count = static_cast<int>(count);
    for (uint32_t i = 0; i < count; ++i) {
        const VRASHADER_effectObject& from = source.objects[i];
        VRASHADER_effectObject& to = target->objects[i];
        to.type = from.type;
        if (from.type == VRASHADER_SYMTYPE_PIXELSHADER || from.type == VRASHADER_SYMTYPE_VERTEXSHADER) {
            if (!cloneShader(from.shader, allocator, target, &to.shader)) {
                return false;
            }
        } else if (from.type == VRASHADER_SYMTYPE_STRING) {
            if (!effect_clone_text(from.string.string, allocator, &to.string.string)) {
                return false;
            }
        } else if (effect_is_texture_or_sampler_type(from.type)) {
            // Texture objects too: their name is how a sampler finds its texture parameter.
            if (!effect_clone_text(from.mapping.name, allocator, &to.mapping.name)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool effect_clone_text(const char* source, const AllocatorPair& allocator, const char** target)
{
    *target = nullptr;
    if (source == nullptr) {
        return true;
    }
    *target = effect_copy_text(reinterpret_cast<const uint8_t*>(source), std::strlen(source), allocator);
    return *target != nullptr;
}

bool effect_clone_type_info(const VRASHADER_symbolTypeInfo& source, const AllocatorPair& allocator,
                            VRASHADER_symbolTypeInfo* target)
{
    *target = source;
    target->member_count = 0;
    if (!effect_clone_zeroed(source.member_count, allocator, &target->members)) {
        return false;
    }
    target->member_count = source.member_count;
    for (uint32_t i = 0; i < source.member_count; ++i) {
        if (!effect_clone_text(source.members[i].name, allocator, &target->members[i].name) ||
            !effect_clone_type_info(source.members[i].info, allocator, &target->members[i].info)) {
            return false;
        }
    }
    return true;
}

}  // namespace VRA::Shader

using namespace VRA::Shader;

extern "C" VRASHADER_effect* VRASHADER_cloneEffect(const VRASHADER_effect* effect)
{
    if (VRASHADER_isNoEffect(effect)) {
        return nullptr;
    }
    const AllocatorPair allocator = effect_allocator(effect);
    auto* clone = static_cast<VRASHADER_effect*>(allocator.bytes(sizeof(VRASHADER_effect)));
    if (clone == nullptr) {
        return nullptr;
    }
    std::memset(static_cast<void*>(clone), 0, sizeof(VRASHADER_effect));
    clone->ctx = effect->ctx;
    clone->current_pass = -1;
    if (!cloneErrors(*effect, allocator, clone) || !cloneParameters(*effect, allocator, clone) ||
        !cloneTechniques(*effect, allocator, clone) || !cloneObjects(*effect, allocator, clone)) {
        VRASHADER_deleteEffect(clone);
        return nullptr;
    }
    return clone;
}
