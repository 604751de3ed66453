#include "framework/shader_translator/EffectInternals.h"

namespace VRA::Shader {

namespace {

void freeTypeMembers(VRASHADER_symbolTypeInfo* info, const AllocatorPair& allocator)
{
    for (uint32_t i = 0; i < info->member_count; ++i) {
        allocator.free(const_cast<char*>(info->members[i].name));
        freeTypeMembers(&info->members[i].info, allocator);
    }
    allocator.free(info->members);
}

void freeStates(VRASHADER_effectState* states, uint32_t count, const AllocatorPair& allocator)
{
    for (uint32_t i = 0; i < count; ++i) {
        VRASHADER_freePreshader(states[i].expression);
        allocator.free(states[i].expression_params);
        effect_free_value(&states[i].value, allocator);
    }
    allocator.free(states);
}

void freeTechniques(VRASHADER_effect* effect, const AllocatorPair& allocator)
{
    for (int t = 0; t < effect->technique_count; ++t) {
        VRASHADER_effectTechnique& technique = effect->techniques[t];
        allocator.free(const_cast<char*>(technique.name));
        for (uint32_t p = 0; p < technique.pass_count; ++p) {
            VRASHADER_effectPass& pass = technique.passes[p];
            allocator.free(const_cast<char*>(pass.name));
            freeStates(pass.states, pass.state_count, allocator);
            effect_free_annotations(pass.annotations, pass.annotation_count, allocator);
        }
        allocator.free(technique.passes);
        effect_free_annotations(technique.annotations, technique.annotation_count, allocator);
    }
    allocator.free(effect->techniques);
}

void freeObject(const VRASHADER_effect* effect, VRASHADER_effectObject* object, const AllocatorPair& allocator)
{
    const uint32_t type = object->type;
    if (type == VRASHADER_SYMTYPE_PIXELSHADER || type == VRASHADER_SYMTYPE_VERTEXSHADER) {
        VRASHADER_effectShader& shader = object->shader;
        if (shader.is_preshader) {
            VRASHADER_freePreshader(shader.preshader);
        } else if (effect->ctx.deleteShader != nullptr) {
            effect->ctx.deleteShader(effect->ctx.shaderContext, shader.shader);
        }
        allocator.free(shader.params);
        allocator.free(shader.samplers);
        allocator.free(shader.preshader_params);
    } else if (type == VRASHADER_SYMTYPE_STRING) {
        allocator.free(const_cast<char*>(object->string.string));
    } else if (effect_is_texture_or_sampler_type(type)) {
        allocator.free(const_cast<char*>(object->mapping.name));
    }
}

}  // namespace

AllocatorPair effect_allocator(const VRASHADER_effect* effect)
{
    return AllocatorPair{effect->ctx.m, effect->ctx.f, effect->ctx.malloc_data};
}

void effect_free_value(VRASHADER_effectValue* value, const AllocatorPair& allocator)
{
    allocator.free(const_cast<char*>(value->name));
    allocator.free(const_cast<char*>(value->semantic));
    freeTypeMembers(&value->type, allocator);
    if (value->type.parameter_class == VRASHADER_SYMCLASS_OBJECT && effect_is_sampler_type(value->type.parameter_type)) {
        for (uint32_t i = 0; i < value->value_count && value->valuesSS != nullptr; ++i) {
            effect_free_value(&value->valuesSS[i].value, allocator);
        }
    }
    allocator.free(value->values);
}

void effect_free_annotations(VRASHADER_effectValue* annotations, uint32_t count, const AllocatorPair& allocator)
{
    for (uint32_t i = 0; i < count; ++i) {
        effect_free_value(&annotations[i], allocator);
    }
    allocator.free(annotations);
}

}  // namespace VRA::Shader

using namespace VRA::Shader;

extern "C" int VRASHADER_isNoEffect(const VRASHADER_effect* effect)
{
    return effect == nullptr || effect == &VRASHADER_out_of_mem_effect || effect == &VRASHADER_need_a_backend_effect ||
           effect == &VRASHADER_unexpected_eof_effect || effect == &VRASHADER_not_an_effect_effect;
}

extern "C" void VRASHADER_deleteEffect(VRASHADER_effect* effect)
{
    if (VRASHADER_isNoEffect(effect)) {
        return;
    }
    const AllocatorPair allocator = effect_allocator(effect);
    for (int i = 0; i < effect->error_count; ++i) {
        allocator.free(const_cast<char*>(effect->errors[i].error));
        allocator.free(const_cast<char*>(effect->errors[i].filename));
    }
    allocator.free(effect->errors);
    for (int i = 0; i < effect->param_count; ++i) {
        effect_free_value(&effect->params[i].value, allocator);
        effect_free_annotations(effect->params[i].annotations, effect->params[i].annotation_count, allocator);
    }
    allocator.free(effect->params);
    freeTechniques(effect, allocator);
    for (int i = 0; i < effect->object_count; ++i) {
        freeObject(effect, &effect->objects[i], allocator);
    }
    allocator.free(effect->objects);
    allocator.free(effect);
}
