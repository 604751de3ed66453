#include "framework/shader_translator/EffectInternals.h"

#include <cstring>

namespace VRA::Shader {

namespace {

constexpr uint32_t maxEffectValueDepth = 33;  // sampler states nest at most 32 levels
constexpr uint32_t structMemberRecordBytes = 28;

struct EffectValueSource {
    const EffectBody& body;
    VRASHADER_effectObject* objects;
    uint32_t objectCount;
    const AllocatorPair& allocator;
};

uint32_t atLeastOne(uint32_t count) { return count == 0 ? 1 : count; }

// The record fields are enumerations: a number outside them is kept as
// unsupported rather than loaded as an enumerator that does not exist.
VRASHADER_symbolType symbolType(uint32_t word)
{
    return word < VRASHADER_SYMTYPE_UNSUPPORTED ? static_cast<VRASHADER_symbolType>(word) : VRASHADER_SYMTYPE_UNSUPPORTED;
}

bool symbolClass(uint32_t word, VRASHADER_symbolClass* parameterClass)
{
    *parameterClass = word <= VRASHADER_SYMCLASS_STRUCT ? static_cast<VRASHADER_symbolClass>(word) : VRASHADER_SYMCLASS_SCALAR;
    return word <= VRASHADER_SYMCLASS_STRUCT;
}

bool readNumericValue(const EffectValueSource& source, EffectCursor* type, uint32_t valueOffset,
                      VRASHADER_effectValue* target)
{
    target->type.columns = type->word();
    target->type.rows = type->word();
    if (target->type.columns > 4 || target->type.rows > 4) {
        return false;
    }
    const uint64_t rowsToCopy = static_cast<uint64_t>(target->type.rows) * atLeastOne(target->type.elements);
    const uint64_t lanes = 4 * rowsToCopy;
    const uint64_t sourceBytes = rowsToCopy * target->type.columns * 4;
    if (lanes > source.body.length || sourceBytes > source.body.length - valueOffset ||
        lanes > maxRecords(sizeof(float))) {
        return false;
    }
    auto* values = static_cast<uint32_t*>(source.allocator.array(static_cast<size_t>(lanes), sizeof(uint32_t)));
    if (values == nullptr) {
        return false;
    }
    std::memset(values, 0, static_cast<size_t>(lanes) * sizeof(uint32_t));
    target->values = values;
    target->value_count = static_cast<uint32_t>(lanes);
    const uint8_t* from = source.body.bytes + valueOffset;
    for (uint64_t row = 0; row < rowsToCopy; ++row) {
        for (uint32_t lane = 0; lane < target->type.columns; ++lane) {
            values[row * 4 + lane] = effect_word_at(from);
            from += 4;
        }
    }
    return true;
}

// A texture slot named by a sampler takes the sampler's type.
bool nameObjectSlot(const EffectValueSource& source, int32_t slot, uint32_t parameterType)
{
    if (slot < 0 || static_cast<uint32_t>(slot) >= source.objectCount) {
        return false;
    }
    source.objects[slot].type = static_cast<VRASHADER_symbolType>(parameterType);
    return true;
}

bool readSamplerValue(const EffectValueSource& source, uint32_t valueOffset, VRASHADER_effectValue* target,
                      uint32_t depth)
{
    EffectCursor states{source.body.bytes + valueOffset, source.body.length - valueOffset};
    const uint32_t count = states.word();
    if (count > states.left / 16 || count > maxRecords(sizeof(VRASHADER_effectSamplerState))) {
        return false;
    }
    auto* records = static_cast<VRASHADER_effectSamplerState*>(
        source.allocator.array(count, sizeof(VRASHADER_effectSamplerState)));
    if (records == nullptr) {
        return false;
    }
    std::memset(records, 0, count * sizeof(VRASHADER_effectSamplerState));
    target->valuesSS = records;
    target->value_count = count;
    for (uint32_t i = 0; i < count; ++i) {
        records[i].type = states.word() & 0xFF & ~0xA0u;
        states.word();  // reserved
        const uint32_t typeOffset = states.word();
        const uint32_t stateValueOffset = states.word();
        if (!effect_read_value(source.body, typeOffset, stateValueOffset, &records[i].value, source.objects,
                               source.objectCount, depth + 1, source.allocator)) {
            return false;
        }
        if (records[i].type == 4) {
            if (records[i].value.value_count == 0 ||
                !nameObjectSlot(source, records[i].value.valuesI[0], target->type.parameter_type)) {
                return false;
            }
        }
    }
    return true;
}

bool readObjectIndices(const EffectValueSource& source, uint32_t valueOffset, VRASHADER_effectValue* target)
{
    const uint32_t count = atLeastOne(target->type.elements);
    if (count > (source.body.length - valueOffset) / 4) {
        return false;
    }
    auto* indices = static_cast<int32_t*>(source.allocator.array(count, sizeof(int32_t)));
    if (indices == nullptr) {
        return false;
    }
    target->valuesI = indices;
    target->value_count = count;
    for (uint32_t i = 0; i < count; ++i) {
        indices[i] = static_cast<int32_t>(effect_word_at(source.body.bytes + valueOffset + 4 * i));
        if (!nameObjectSlot(source, indices[i], target->type.parameter_type)) {
            return false;
        }
    }
    return true;
}

bool readStructMembers(const EffectValueSource& source, EffectCursor* type, VRASHADER_symbolTypeInfo* info,
                       uint64_t* lanesPerElement)
{
    const uint32_t count = type->word();
    if (count > maxRecords(sizeof(VRASHADER_symbolStructMember)) || type->left < 4 ||
        count > (type->left - 4) / structMemberRecordBytes) {
        return false;
    }
    auto* members = static_cast<VRASHADER_symbolStructMember*>(
        source.allocator.array(count, sizeof(VRASHADER_symbolStructMember)));
    if (members == nullptr) {
        return false;
    }
    std::memset(members, 0, count * sizeof(VRASHADER_symbolStructMember));
    info->members = members;
    info->member_count = count;
    uint64_t lanes = 0;
    for (uint32_t i = 0; i < count; ++i) {
        VRASHADER_symbolTypeInfo& member = members[i].info;
        member.parameter_type = symbolType(type->word());
        const bool knownClass = symbolClass(type->word(), &member.parameter_class);
        const uint32_t nameOffset = type->word();
        type->word();  // semantic, not kept
        member.elements = type->word();
        member.columns = type->word();
        member.rows = type->word();
        bool failed = false;
        members[i].name = effect_read_string(source.body.bytes, source.body.length, nameOffset, source.allocator,
                                             &failed);
        if (failed || !knownClass || member.rows > 4 || member.columns > 4) {
            return false;
        }
        lanes += 4ull * member.rows * atLeastOne(member.elements);
        if (lanes > source.body.length || lanes > maxRecords(sizeof(float))) {
            return false;
        }
    }
    *lanesPerElement = lanes;
    return true;
}

// The struct's values follow its member records in the type data.
bool readStructValue(const EffectValueSource& source, EffectCursor* type, VRASHADER_effectValue* target)
{
    uint64_t lanesPerElement = 0;
    if (!readStructMembers(source, type, &target->type, &lanesPerElement)) {
        return false;
    }
    target->type.rows = 1;
    target->type.columns = static_cast<uint32_t>(lanesPerElement);
    const uint64_t lanes = lanesPerElement * atLeastOne(target->type.elements);
    if (lanes > source.body.length || lanes > maxRecords(sizeof(float))) {
        return false;
    }
    target->type.columns = static_cast<uint32_t>(lanesPerElement);
    auto* values = static_cast<uint32_t*>(source.allocator.array(static_cast<size_t>(lanes), sizeof(uint32_t)));
    if (values == nullptr) {
        return false;
    }
    std::memset(values, 0, static_cast<size_t>(lanes) * sizeof(uint32_t));
    target->values = values;
    target->value_count = static_cast<uint32_t>(lanes);
    uint64_t slot = 0;
    for (uint32_t element = 0; element < atLeastOne(target->type.elements); ++element) {
        for (uint32_t m = 0; m < target->type.member_count; ++m) {
            const VRASHADER_symbolTypeInfo& member = target->type.members[m].info;
            const uint64_t rows = static_cast<uint64_t>(atLeastOne(member.elements)) * member.rows;
            for (uint64_t row = 0; row < rows; ++row, slot += 4) {
                if (slot + member.columns > lanes || type->left / 4 < member.columns) {
                    return false;
                }
                for (uint32_t lane = 0; lane < member.columns; ++lane) {
                    values[slot + lane] = type->word();
                }
            }
        }
    }
    return true;
}

}  // namespace

bool effect_read_value(const EffectBody& body, uint32_t typeOffset, uint32_t valueOffset,
                       VRASHADER_effectValue* target, VRASHADER_effectObject* objects, uint32_t objectCount,
                       uint32_t depth, const AllocatorPair& allocator)
{
    if (depth >= maxEffectValueDepth || typeOffset > body.length || valueOffset > body.length) {
        return false;
    }
    EffectCursor type{body.bytes + typeOffset, body.length - typeOffset};
    target->type.parameter_type = symbolType(type.word());
    const bool knownClass = symbolClass(type.word(), &target->type.parameter_class);
    const uint32_t nameOffset = type.word();
    const uint32_t semanticOffset = type.word();
    target->type.elements = type.word();
    bool failed = false;
    target->name = effect_read_string(body.bytes, body.length, nameOffset, allocator, &failed);
    target->semantic = effect_read_string(body.bytes, body.length, semanticOffset, allocator, &failed);
    if (failed || !knownClass) {
        return false;
    }
    const EffectValueSource source{body, objects, objectCount, allocator};
    const uint32_t parameterClass = target->type.parameter_class;
    if (parameterClass <= VRASHADER_SYMCLASS_MATRIX_COLUMNS) {
        return readNumericValue(source, &type, valueOffset, target);
    }
    if (parameterClass == VRASHADER_SYMCLASS_OBJECT) {
        if (effect_is_sampler_type(target->type.parameter_type)) {
            return readSamplerValue(source, valueOffset, target, depth);
        }
        return readObjectIndices(source, valueOffset, target);
    }
    if (parameterClass == VRASHADER_SYMCLASS_STRUCT) {
        return readStructValue(source, &type, target);
    }
    return false;
}

bool effect_read_annotations(const EffectBody& body, EffectCursor* cursor, uint32_t* count,
                             VRASHADER_effectValue** annotations, VRASHADER_effectObject* objects,
                             uint32_t objectCount, const AllocatorPair& allocator)
{
    const uint32_t wanted = *count;
    *count = 0;
    if (wanted > cursor->left / 8 || wanted > maxRecords(sizeof(VRASHADER_effectValue))) {
        return false;
    }
    if (wanted == 0) {
        return true;
    }
    auto* records = static_cast<VRASHADER_effectValue*>(allocator.array(wanted, sizeof(VRASHADER_effectValue)));
    if (records == nullptr) {
        return false;
    }
    std::memset(records, 0, wanted * sizeof(VRASHADER_effectValue));
    *annotations = records;
    *count = wanted;
    for (uint32_t i = 0; i < wanted; ++i) {
        const uint32_t typeOffset = cursor->word();
        const uint32_t valueOffset = cursor->word();
        if (!effect_read_value(body, typeOffset, valueOffset, &records[i], objects, objectCount, 0, allocator)) {
            return false;
        }
    }
    return true;
}

bool effect_is_sampler_type(uint32_t type) { return type >= VRASHADER_SYMTYPE_SAMPLER && type <= VRASHADER_SYMTYPE_SAMPLERCUBE; }

bool effect_is_texture_or_sampler_type(uint32_t type)
{
    return type >= VRASHADER_SYMTYPE_TEXTURE && type <= VRASHADER_SYMTYPE_SAMPLERCUBE;
}

}  // namespace VRA::Shader
