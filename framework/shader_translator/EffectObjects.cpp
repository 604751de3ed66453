#include "framework/shader_translator/EffectInternals.h"

#include <cstring>

namespace VRA::Shader {

namespace {

constexpr uint32_t everyObject = 0xFFFFFFFF;
constexpr uint32_t samplerStateOwner = 0xFFFFFFFF;
constexpr uint32_t constantExpressionState = 160;
constexpr uint32_t parameterReferenceKind = 1;
constexpr uint32_t selectorPreshaderKind = 2;

bool isShaderType(uint32_t type) { return type == VRASHADER_SYMTYPE_PIXELSHADER || type == VRASHADER_SYMTYPE_VERTEXSHADER; }

uint64_t padded(uint32_t length) { return (static_cast<uint64_t>(length) + 3) & ~3ull; }

bool fail(EffectObjectReading* reading, const char* text)
{
    errorlist_add(reading->errors, nullptr, -3, text);
    return false;
}

bool failed(const EffectObjectReading* reading) { return errorlist_count(reading->errors) != 0; }

bool holdsNul(const uint8_t* payload, uint32_t length) { return std::memchr(payload, 0, length) != nullptr; }

// Textures and samplers name the texture parameter that feeds them, once.
bool readMapping(EffectObjectReading* reading, VRASHADER_effectObject* object, const uint8_t* payload,
                 uint32_t length)
{
    if (length == 0 || object->mapping.name != nullptr) {
        return true;
    }
    if (!holdsNul(payload, length)) {
        return fail(reading, "Effect texture mapping is not a bounded string.");
    }
    object->mapping.name = effect_copy_text(payload, length, effect_allocator(reading->effect));
    return object->mapping.name != nullptr || fail(reading, "Effect object allocation failed.");
}

bool readString(EffectObjectReading* reading, VRASHADER_effectObject* object, const uint8_t* payload,
                uint32_t length)
{
    if (length == 0) {
        return true;
    }
    const AllocatorPair allocator = effect_allocator(reading->effect);
    allocator.free(const_cast<char*>(object->string.string));
    object->string.string = effect_copy_text(payload, length, allocator);
    return object->string.string != nullptr || fail(reading, "Effect object allocation failed.");
}

bool compileShader(EffectObjectReading* reading, uint32_t slot, const uint8_t* payload, uint32_t length)
{
    if (length == 0) {
        return fail(reading, "Effect shader object is empty.");
    }
    effect_compile_shader(reading->effect, slot, payload, length, reading->swizzles, reading->swizzleCount,
                          reading->samplerMaps, reading->samplerMapCount, reading->errors);
    return !failed(reading);
}

bool readSmallObject(EffectObjectReading* reading, uint32_t slot, const uint8_t* payload, uint32_t length)
{
    VRASHADER_effectObject* object = &reading->effect->objects[slot];
    const uint32_t type = object->type;
    if (type == VRASHADER_SYMTYPE_STRING) {
        return reading->firstSweep || readString(reading, object, payload, length);
    }
    if (effect_is_texture_or_sampler_type(type)) {
        return readMapping(reading, object, payload, length);
    }
    if (isShaderType(type)) {
        if (reading->firstSweep) {
            return true;
        }
        object->shader.technique = 0xFFFFFFFF;
        object->shader.pass = 0xFFFFFFFF;
        return compileShader(reading, slot, payload, length);
    }
    return fail(reading, "Effect small object type is unknown.");
}

// Takes the next object block: header words, then the payload padded to 4 bytes.
struct EffectObjectBlock {
    const uint8_t* payload;
    uint32_t length;
};

const VRASHADER_preshader* parsePreshaderBytes(const VRASHADER_effect* effect, const uint8_t* bytes, uint32_t length)
{
    return VRASHADER_parsePreshader(bytes, length, effect->ctx.m, effect->ctx.f, effect->ctx.malloc_data);
}

// One parameter index per preshader symbol, by name.
bool mapPreshaderSymbols(EffectObjectReading* reading, const VRASHADER_preshader* preshader, unsigned int** params,
                         unsigned int* count, const char* allocationText)
{
    const VRASHADER_effect* effect = reading->effect;
    *params = static_cast<unsigned int*>(
        effect_allocator(effect).array(preshader->symbol_count, sizeof(unsigned int)));
    if (*params == nullptr) {
        return fail(reading, allocationText);
    }
    *count = preshader->symbol_count;
    for (uint32_t i = 0; i < preshader->symbol_count; ++i) {
        const int index = effect_find_parameter(effect, preshader->symbols[i].name);
        if (index < 0) {
            return fail(reading, "Shader parameter not found in effect.");
        }
        (*params)[i] = static_cast<unsigned int>(index);
    }
    return true;
}

bool readConstantExpression(EffectObjectReading* reading, VRASHADER_effectState* state, const EffectObjectBlock& block)
{
    if (reading->firstSweep) {
        return true;
    }
    if (block.length == 0) {
        return fail(reading, "Effect constant expression is empty.");
    }
    // A second expression for the same state replaces the first instead of leaking it.
    const AllocatorPair allocator = effect_allocator(reading->effect);
    VRASHADER_freePreshader(state->expression);
    allocator.free(state->expression_params);
    state->expression_params = nullptr;
    state->expression_param_count = 0;
    state->expression = parsePreshaderBytes(reading->effect, block.payload, block.length);
    if (state->expression == nullptr) {
        return fail(reading, "Effect constant expression could not be parsed.");
    }
    if (state->expression->symbol_count > maxRecords(sizeof(unsigned int))) {
        return fail(reading, "Effect constant expression has too many parameters.");
    }
    return mapPreshaderSymbols(reading, state->expression, &state->expression_params, &state->expression_param_count,
                               "Effect constant expression parameter allocation failed.");
}

int findParameterByBytes(const VRASHADER_effect* effect, const uint8_t* name, uint32_t length)
{
    char* text = effect_copy_text(name, length, effect_allocator(effect));
    if (text == nullptr) {
        return -1;
    }
    const int index = effect_find_parameter(effect, text);
    effect_allocator(effect).free(text);
    return index;
}

bool readSelector(EffectObjectReading* reading, VRASHADER_effectShader* shader, const EffectObjectBlock& block)
{
    shader->is_preshader = 1;
    if (block.length < 4) {
        return fail(reading, "Effect preshader block is too small.");
    }
    const uint32_t nameLength = effect_word_at(block.payload);
    if (static_cast<uint64_t>(nameLength) + 4 > block.length) {
        return fail(reading, "Effect preshader offset is out of range.");
    }
    const AllocatorPair allocator = effect_allocator(reading->effect);
    shader->params = static_cast<unsigned int*>(allocator.array(1, sizeof(unsigned int)));
    if (shader->params == nullptr) {
        return fail(reading, "Effect shader table allocation failed.");
    }
    shader->param_count = 1;
    const int index = findParameterByBytes(reading->effect, block.payload + 4, nameLength);
    if (index < 0) {
        return fail(reading, "Shader parameter not found in effect.");
    }
    shader->params[0] = static_cast<unsigned int>(index);
    const uint32_t start = 4 + nameLength;
    shader->preshader = parsePreshaderBytes(reading->effect, block.payload + start, block.length - start);
    if (shader->preshader == nullptr) {
        return fail(reading, "Effect preshader could not be parsed.");
    }
    return mapPreshaderSymbols(reading, shader->preshader, &shader->preshader_params, &shader->preshader_param_count,
                               "Effect shader table allocation failed.");
}

struct LargeObjectHeader {
    uint32_t technique;
    uint32_t passOrParameter;
    uint32_t state;
    uint32_t kind;
};

bool readLargeShader(EffectObjectReading* reading, uint32_t slot, const LargeObjectHeader& header,
                     const EffectObjectBlock& block)
{
    if (reading->firstSweep) {
        return true;
    }
    if (reading->seen[slot]) {
        return fail(reading, "Effect object payload is duplicated.");
    }
    reading->seen[slot] = 1;
    VRASHADER_effectShader* shader = &reading->effect->objects[slot].shader;
    shader->technique = header.technique;
    shader->pass = header.passOrParameter;
    if (header.kind == selectorPreshaderKind) {
        return readSelector(reading, shader, block);
    }
    return compileShader(reading, slot, block.payload, block.length);
}

// The value a large object fills: a sampler state of a parameter, or a pass
// state. Null with done set when the object needs nothing more.
const VRASHADER_effectValue* largeObjectTarget(EffectObjectReading* reading, const LargeObjectHeader& header,
                                               const EffectObjectBlock& block, bool* done)
{
    VRASHADER_effect* effect = reading->effect;
    if (header.technique == samplerStateOwner) {
        const uint32_t index = header.passOrParameter;
        const VRASHADER_effectValue* param =
            index < static_cast<uint32_t>(effect->param_count) ? &effect->params[index].value : nullptr;
        if (param == nullptr || param->type.parameter_class != VRASHADER_SYMCLASS_OBJECT ||
            !effect_is_sampler_type(param->type.parameter_type) || param->value_count <= header.state) {
            fail(reading, "Effect object names no sampler state.");
            return nullptr;
        }
        const VRASHADER_effectValue* value = &param->valuesSS[header.state].value;
        if (value->value_count == 0) {
            *done = header.kind == parameterReferenceKind;
            if (!*done) {
                fail(reading, "Effect object names an empty sampler state.");
            }
            return nullptr;
        }
        return value;
    }
    if (header.technique >= static_cast<uint32_t>(effect->technique_count) ||
        header.passOrParameter >= effect->techniques[header.technique].pass_count ||
        header.state >= effect->techniques[header.technique].passes[header.passOrParameter].state_count) {
        fail(reading, "Effect object names no pass state.");
        return nullptr;
    }
    VRASHADER_effectState* state = &effect->techniques[header.technique].passes[header.passOrParameter].states[header.state];
    if (header.kind == parameterReferenceKind) {
        if (block.length == 0 || !holdsNul(block.payload, block.length)) {
            fail(reading, "Effect parameter reference is not a bounded string.");
            return nullptr;
        }
        const int index = effect_find_parameter(effect, reinterpret_cast<const char*>(block.payload));
        if (index < 0) {
            fail(reading, "Shader parameter not found in effect.");
            return nullptr;
        }
        state->parameter_reference = index;
        *done = state->value.value_count == 0;
        return *done ? nullptr : &state->value;
    }
    if (header.kind == 0 && state->type == constantExpressionState) {
        *done = readConstantExpression(reading, state, block);
        return nullptr;
    }
    if (state->value.value_count == 0) {
        fail(reading, "Effect object names an empty pass state.");
        return nullptr;
    }
    return &state->value;
}

bool readLargeObject(EffectObjectReading* reading, const LargeObjectHeader& header, const EffectObjectBlock& block)
{
    bool done = false;
    const VRASHADER_effectValue* value = largeObjectTarget(reading, header, block, &done);
    if (value == nullptr) {
        return done;
    }
    const int32_t slot = value->valuesI[0];
    if (slot < 0 || slot >= reading->effect->object_count) {
        return fail(reading, "Effect object index is out of range.");
    }
    VRASHADER_effectObject* object = &reading->effect->objects[slot];
    if (isShaderType(object->type)) {
        return readLargeShader(reading, static_cast<uint32_t>(slot), header, block);
    }
    if (effect_is_texture_or_sampler_type(object->type)) {
        return readMapping(reading, object, block.payload, block.length);
    }
    return true;
}

}  // namespace

int effect_find_parameter(const VRASHADER_effect* effect, const char* name)
{
    if (name == nullptr) {
        return -1;
    }
    for (int i = 0; i < effect->param_count; ++i) {
        const char* candidate = effect->params[i].value.name;
        if (candidate != nullptr && std::strcmp(candidate, name) == 0) {
            return i;
        }
    }
    return -1;
}

EffectCursor effect_read_small_objects(EffectObjectReading* reading, EffectCursor cursor, uint32_t count)
{
    if (count == everyObject) {
        return cursor;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (cursor.left < 8) {
            fail(reading, "Effect small object header is truncated.");
            return cursor;
        }
        const uint32_t slot = cursor.word();
        const uint32_t length = cursor.word();
        if (length > cursor.left || slot >= static_cast<uint32_t>(reading->effect->object_count)) {
            fail(reading, "Effect object block is out of range.");
            return cursor;
        }
        if (!reading->firstSweep) {
            if (reading->seen[slot]) {
                fail(reading, "Effect object payload is duplicated.");
                return cursor;
            }
            reading->seen[slot] = 1;
        }
        if (!readSmallObject(reading, slot, cursor.at, length)) {
            return cursor;
        }
        if (padded(length) > cursor.left) {
            fail(reading, "Effect object block padding is out of range.");
            return cursor;
        }
        cursor.skip(static_cast<uint32_t>(padded(length)));
    }
    return cursor;
}

void effect_read_large_objects(EffectObjectReading* reading, EffectCursor cursor, uint32_t smallCount,
                               uint32_t largeCount)
{
    if (largeCount == 0 || static_cast<uint64_t>(smallCount) + largeCount + 1 > 0x7FFFFFFF) {
        return;
    }
    for (uint32_t i = 0; i < largeCount; ++i) {
        if (cursor.left < 24) {
            fail(reading, "Effect large object header is truncated.");
            return;
        }
        LargeObjectHeader header{};
        header.technique = cursor.word();
        header.passOrParameter = cursor.word();
        cursor.word();  // reserved
        header.state = cursor.word();
        header.kind = cursor.word();
        const uint32_t length = cursor.word();
        if (length > cursor.left) {
            fail(reading, "Effect object block is out of range.");
            return;
        }
        if (padded(length) > cursor.left) {
            fail(reading, "Effect object block padding is out of range.");
            return;
        }
        if (!readLargeObject(reading, header, EffectObjectBlock{cursor.at, length})) {
            return;
        }
        cursor.skip(static_cast<uint32_t>(padded(length)));
    }
}

}  // namespace VRA::Shader
