#include "framework/shader_translator/EffectInternals.h"

#include <cstring>

// Shader model 1 pixel shaders cannot declare their samplers' dimensions, so
// they are inferred from the effect's own sampler parameters before compiling.

namespace VRA::Shader {

namespace {

constexpr uint32_t legacyPixelShaderState = 147;
constexpr uint32_t legacySamplerState = 178;
constexpr uint32_t legacyTextureSamplerState = 4;
constexpr uint32_t legacyMaxStage = 5;
constexpr uint32_t legacyCtabTag = 0x42415443;
constexpr uint32_t legacyMaxMapCount = 268435455;

// Parameter words of opcodes 0 to 96 in shader model 1.
constexpr uint8_t legacyParameterWords[97] = {
    0, 2, 3, 3, 4, 3, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2, 2, 3, 4, 2, 3, 3, 3, 3, 3, 1, 2, 2, 0, 0, 1, 2, 3,
    3, 4, 2, 2, 4, 1, 0, 1, 2, 0, 0, 0, 2, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
    1, 2, 2, 2, 2, 2, 2, 2, 2, 0, 3, 2, 2, 2, 4, 5, 2, 2, 2, 2, 2, 1, 4, 3, 4, 2, 2, 5, 3, 3, 1,
};

bool legacyIsSamplingOpcode(uint32_t opcode)
{
    switch (opcode) {
    case 66: case 67: case 68: case 69: case 70: case 72: case 74: case 76: case 77: case 82: case 83:
        return true;
    default:
        return false;
    }
}

uint32_t legacyWord(const uint8_t* at)
{
    uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

uint16_t legacyHalf(const uint8_t* at)
{
    uint16_t half;
    std::memcpy(&half, at, 2);
    return half;
}

struct LegacyScan {
    uint8_t sampledStages = 0;
    bool endedNormally = false;
    const uint8_t* ctab = nullptr;
    uint32_t ctabLength = 0;
};

LegacyScan legacyScanTokens(const uint8_t* bytecode, uint32_t length, uint32_t version)
{
    LegacyScan scan;
    const uint32_t minor = version & 0xFF;
    if (minor < 1 || minor > 4 || length < 8) {
        return scan;
    }
    const uint32_t wordCount = length / 4;
    uint32_t at = 1;
    while (at < wordCount) {
        const uint32_t token = legacyWord(bytecode + 4 * at);
        const uint32_t left = wordCount - at - 1;
        const uint32_t opcode = token & 0xFFFF;
        if (opcode == 0xFFFF) {
            scan.endedNormally = true;
            return scan;
        }
        if (opcode == 0xFFFE) {
            const uint32_t commentWords = (token >> 16) & 0x7FFF;
            if (commentWords > left) {
                return scan;
            }
            if (commentWords >= 8 && legacyWord(bytecode + 4 * (at + 1)) == legacyCtabTag) {
                scan.ctab = bytecode + 4 * (at + 2);
                scan.ctabLength = commentWords * 4 - 4;
            }
            at += 1 + commentWords;
            continue;
        }
        if (opcode == 0xFFFD) {
            ++at;
            continue;
        }
        if (opcode > 96) {
            return scan;
        }
        uint32_t words = legacyParameterWords[opcode];
        if (minor == 4 && (opcode == 64 || opcode == 66)) {
            words = 2;
        }
        if (words > left) {
            return scan;
        }
        if (words > 0 && legacyIsSamplingOpcode(opcode)) {
            const uint32_t stage = legacyWord(bytecode + 4 * (at + 1)) & 0x7FF;
            if (stage < 6) {
                scan.sampledStages = static_cast<uint8_t>(scan.sampledStages | (1u << stage));
            }
        }
        at += 1 + words;
    }
    return scan;
}

struct LegacyInference {
    const VRASHADER_samplerMap* callerMaps;
    unsigned int callerCount;
    VRASHADER_samplerMap inferred[legacyMaxStage + 1];
    unsigned int inferredCount = 0;
    ErrorList* errors;
};

bool legacyCallerMaps(const LegacyInference& inference, uint32_t index)
{
    for (unsigned int i = 0; i < inference.callerCount; ++i) {
        if (static_cast<uint32_t>(inference.callerMaps[i].index) == index) {
            return true;
        }
    }
    return false;
}

// False when the register is already listed with another type.
bool legacyAdd(LegacyInference* inference, uint32_t index, int type)
{
    for (unsigned int i = 0; i < inference->inferredCount; ++i) {
        if (static_cast<uint32_t>(inference->inferred[i].index) == index) {
            return static_cast<int>(inference->inferred[i].type) == type;
        }
    }
    inference->inferred[inference->inferredCount].index = static_cast<int>(index);
    inference->inferred[inference->inferredCount].type = static_cast<VRASHADER_samplerType>(type);
    ++inference->inferredCount;
    return true;
}

bool legacyFail(LegacyInference* inference, const char* text)
{
    errorlist_add(inference->errors, nullptr, -3, text);
    return false;
}

int legacyTypeFromCtabType(uint16_t parameterType)
{
    switch (parameterType) {
    case VRASHADER_SYMTYPE_SAMPLER2D: return VRASHADER_SAMPLER_2D;
    case VRASHADER_SYMTYPE_SAMPLER3D: return VRASHADER_SAMPLER_VOLUME;
    case VRASHADER_SYMTYPE_SAMPLERCUBE: return VRASHADER_SAMPLER_CUBE;
    default: return -1;
    }
}

bool legacyInferFromCtab(const VRASHADER_effect* effect, LegacyInference* inference, const LegacyScan& scan,
                         uint32_t version)
{
    const uint8_t* table = scan.ctab;
    const uint32_t size = scan.ctabLength;
    if (size < 28 || legacyWord(table) != 28 || legacyWord(table + 8) != version) {
        return true;
    }
    const uint32_t count = legacyWord(table + 12);
    const uint32_t infoOffset = legacyWord(table + 16);
    if (count > 1000000 || static_cast<uint64_t>(infoOffset) + 20ull * count > size) {
        return true;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* info = table + infoOffset + 20 * i;
        const uint32_t nameOffset = legacyWord(info);
        const uint16_t registerSet = legacyHalf(info + 4);
        const uint16_t registerIndex = legacyHalf(info + 6);
        const uint16_t registerCount = legacyHalf(info + 8);
        const uint32_t typeOffset = legacyWord(info + 12);
        if (registerSet != VRASHADER_SYMREGSET_SAMPLER || nameOffset >= size ||
            std::memchr(table + nameOffset, 0, size - nameOffset) == nullptr) {
            continue;
        }
        if (legacyCallerMaps(*inference, registerIndex)) {
            continue;
        }
        int type = effect_legacy_sampler_type(effect, reinterpret_cast<const char*>(table + nameOffset));
        if (type < 0) {
            if (static_cast<uint64_t>(typeOffset) + 16 > size) {
                continue;
            }
            type = legacyTypeFromCtabType(legacyHalf(table + typeOffset + 2));
            if (type < 0) {
                continue;
            }
        }
        if (registerCount != 1 || registerIndex > legacyMaxStage) {
            return legacyFail(inference, "Legacy sampler inference: sampler arrays or register out of range unsupported.");
        }
        if (!legacyAdd(inference, registerIndex, type)) {
            return legacyFail(inference, "Legacy sampler inference: conflicting texture dimensions.");
        }
    }
    return true;
}

bool legacyPassRunsShader(const VRASHADER_effectPass& pass, uint32_t slot)
{
    for (uint32_t s = 0; s < pass.state_count; ++s) {
        const VRASHADER_effectState& state = pass.states[s];
        if (state.type == legacyPixelShaderState && state.value.value_count == 1 && state.value.valuesI != nullptr &&
            static_cast<uint32_t>(state.value.valuesI[0]) == slot) {
            return true;
        }
    }
    return false;
}

bool legacyInferFromPass(const VRASHADER_effect* effect, LegacyInference* inference, const VRASHADER_effectPass& pass,
                         uint8_t sampledStages)
{
    for (uint32_t s = 0; s < pass.state_count; ++s) {
        const VRASHADER_effectState& state = pass.states[s];
        const int reference = state.parameter_reference;
        if (state.type != legacySamplerState || reference < 0 || reference >= effect->param_count) {
            continue;
        }
        const VRASHADER_effectValue& param = effect->params[reference].value;
        if (param.type.parameter_class != VRASHADER_SYMCLASS_OBJECT || !effect_is_sampler_type(param.type.parameter_type)) {
            continue;
        }
        const int type = effect_legacy_sampler_type(effect, param.name);
        const uint32_t stage = state.index;
        if (type < 0 || legacyCallerMaps(*inference, stage) || stage > legacyMaxStage ||
            (sampledStages & (1u << stage)) == 0) {
            continue;
        }
        if (!legacyAdd(inference, stage, type)) {
            return legacyFail(inference, "Legacy sampler inference: conflicting texture dimensions across passes.");
        }
    }
    return true;
}

bool legacyInferFromPasses(const VRASHADER_effect* effect, LegacyInference* inference, uint32_t slot,
                           uint8_t sampledStages)
{
    for (int t = 0; t < effect->technique_count; ++t) {
        const VRASHADER_effectTechnique& technique = effect->techniques[t];
        for (uint32_t p = 0; p < technique.pass_count; ++p) {
            if (legacyPassRunsShader(technique.passes[p], slot) &&
                !legacyInferFromPass(effect, inference, technique.passes[p], sampledStages)) {
                return false;
            }
        }
    }
    return true;
}

bool isLegacyPixelShader(const uint8_t* bytecode, uint32_t length)
{
    if (length < 4) {
        return false;
    }
    const uint32_t version = legacyWord(bytecode);
    return (version >> 16) == 0xFFFF && ((version >> 8) & 0xFF) == 1;
}

}  // namespace

int effect_legacy_sampler_type(const VRASHADER_effect* effect, const char* samplerName)
{
    if (samplerName == nullptr) {
        return -1;
    }
    for (int i = 0; i < effect->param_count; ++i) {
        const VRASHADER_effectValue& param = effect->params[i].value;
        if (param.type.parameter_class != VRASHADER_SYMCLASS_OBJECT || !effect_is_sampler_type(param.type.parameter_type) ||
            param.name == nullptr || std::strcmp(param.name, samplerName) != 0) {
            continue;
        }
        for (uint32_t s = 0; s < param.value_count; ++s) {
            const VRASHADER_effectSamplerState& state = param.valuesSS[s];
            if (state.type != legacyTextureSamplerState || state.value.value_count != 1) {
                continue;
            }
            const int32_t slot = state.value.valuesI[0];
            if (slot < 0 || slot >= effect->object_count) {
                continue;
            }
            const VRASHADER_effectObject& object = effect->objects[slot];
            if (object.type < VRASHADER_SYMTYPE_TEXTURE || object.type > VRASHADER_SYMTYPE_SAMPLERCUBE ||
                object.mapping.name == nullptr) {
                continue;
            }
            const int texture = effect_find_parameter(effect, object.mapping.name);
            if (texture < 0) {
                return -1;
            }
            switch (effect->params[texture].value.type.parameter_type) {
            case VRASHADER_SYMTYPE_TEXTURE2D: return VRASHADER_SAMPLER_2D;
            case VRASHADER_SYMTYPE_TEXTURE3D: return VRASHADER_SAMPLER_VOLUME;
            case VRASHADER_SYMTYPE_TEXTURECUBE: return VRASHADER_SAMPLER_CUBE;
            default: return -1;
            }
        }
    }
    return -1;
}

bool effect_legacy_sampler_maps(const VRASHADER_effect* effect, uint32_t slot, const uint8_t* bytecode,
                                uint32_t length, const VRASHADER_samplerMap* callerMaps, unsigned int callerCount,
                                ErrorList* errors, VRASHADER_samplerMap** merged, unsigned int* mergedCount)
{
    *merged = nullptr;
    *mergedCount = 0;
    if (!isLegacyPixelShader(bytecode, length)) {
        return true;
    }
    const uint32_t version = legacyWord(bytecode);
    const LegacyScan scan = legacyScanTokens(bytecode, length, version);
    LegacyInference inference{callerMaps, callerCount, {}, 0, errors};
    if (scan.endedNormally && scan.ctab != nullptr && !legacyInferFromCtab(effect, &inference, scan, version)) {
        return false;
    }
    if (effect->technique_count > 0 && !legacyInferFromPasses(effect, &inference, slot, scan.sampledStages)) {
        return false;
    }
    if (inference.inferredCount == 0) {
        return true;
    }
    if (legacyMaxMapCount - inference.inferredCount < callerCount) {
        return legacyFail(&inference, "Legacy sampler map is too large.");
    }
    const unsigned int total = callerCount + inference.inferredCount;
    *merged = static_cast<VRASHADER_samplerMap*>(effect_allocator(effect).array(total, sizeof(VRASHADER_samplerMap)));
    if (*merged == nullptr) {
        return legacyFail(&inference, "Legacy sampler map allocation failed.");
    }
    if (callerCount > 0) {
        std::memcpy(*merged, callerMaps, sizeof(VRASHADER_samplerMap) * callerCount);
    }
    std::memcpy(*merged + callerCount, inference.inferred, sizeof(VRASHADER_samplerMap) * inference.inferredCount);
    *mergedCount = total;
    return true;
}

}  // namespace VRA::Shader
