#include "framework/shader_translator/EffectUpload.h"

#include <algorithm>
#include <cstring>

namespace VRA::Shader {

namespace {

uint64_t laneCount(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value)
{
    return std::min<uint64_t>(4ull * symbol.register_count, value.value_count);
}

bool copiesAsFloats(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value)
{
    return value.type.parameter_type == VRASHADER_SYMTYPE_FLOAT || symbol.register_set == VRASHADER_SYMREGSET_FLOAT4;
}

void copyFloats(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value, float* file, uint64_t fileSize)
{
    const uint64_t start = 4ull * symbol.register_index;
    if (start >= fileSize) {
        return;
    }
    const uint64_t n = std::min(laneCount(symbol, value), fileSize - start);
    if (value.type.parameter_type == VRASHADER_SYMTYPE_FLOAT || value.type.parameter_class == VRASHADER_SYMCLASS_STRUCT) {
        std::memcpy(file + start, value.values, sizeof(float) * n);
        return;
    }
    // Ints and bools reach float registers converted, one row per register.
    for (uint64_t r = 0; r < symbol.register_count; ++r) {
        for (uint64_t c = 0; c < value.type.columns; ++c) {
            const uint64_t lane = 4 * r + c;
            if (lane >= n) {
                return;
            }
            file[start + lane] = static_cast<float>(value.valuesI[lane]);
        }
    }
}

void copyInts(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value, int* file)
{
    const uint64_t start = 4ull * symbol.register_index;
    if (start >= uniformIntCount) {
        return;
    }
    const uint64_t n = std::min(laneCount(symbol, value), uniformIntCount - start);
    std::memcpy(file + start, value.values, sizeof(int) * n);
}

void copyBools(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value, unsigned char* file)
{
    const uint64_t first = symbol.register_index;
    if (first >= uniformBoolCount) {
        return;
    }
    const uint64_t n = std::min(laneCount(symbol, value), uniformBoolCount - first);
    uint64_t written = 0;
    for (uint64_t row = 0;; ++row) {
        for (uint64_t c = 0; c < value.type.columns; ++c) {
            const uint64_t lane = 4 * row + c;
            if (written >= symbol.register_count || written >= n || lane >= value.value_count) {
                return;
            }
            file[first + written] = static_cast<unsigned char>(value.valuesI[lane] & 0xFF);
            ++written;
        }
        if (value.type.columns == 0) {
            return;
        }
    }
}

}  // namespace

void effect_upload_parameter(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value,
                             const UniformFiles& files)
{
    if (copiesAsFloats(symbol, value)) {
        copyFloats(symbol, value, files.floats, uniformFloatCount);
    } else if (symbol.register_set == VRASHADER_SYMREGSET_INT4) {
        copyInts(symbol, value, files.ints);
    } else if (symbol.register_set == VRASHADER_SYMREGSET_BOOL) {
        copyBools(symbol, value, files.bools);
    }
}

void effect_fill_preshader_input(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value,
                                 const VRASHADER_preshader& preshader)
{
    if (copiesAsFloats(symbol, value) && preshader.registers != nullptr) {
        copyFloats(symbol, value, preshader.registers, 4ull * preshader.register_count);
    }
}

}  // namespace VRA::Shader
