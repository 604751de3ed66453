#pragma once

// The effect reader's parts, shared by the files that read, compile and
// release an effect.

#include "framework/shader_translator/EffectBytes.h"
#include "framework/shader_translator/ErrorList.h"
#include "framework/shader_translator/vrashader_effects.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace VRA::Shader {

struct EffectBody {
    const uint8_t* bytes;
    uint32_t length;
};

AllocatorPair effect_allocator(const VRASHADER_effect* effect);

// False when the value is malformed or cannot be allocated; what was read
// stays in target for the caller to release.
bool effect_read_value(const EffectBody& body, uint32_t typeOffset, uint32_t valueOffset,
                       VRASHADER_effectValue* target, VRASHADER_effectObject* objects, uint32_t objectCount,
                       uint32_t depth, const AllocatorPair& allocator);
bool effect_read_annotations(const EffectBody& body, EffectCursor* cursor, uint32_t* count,
                             VRASHADER_effectValue** annotations, VRASHADER_effectObject* objects,
                             uint32_t objectCount, const AllocatorPair& allocator);

struct EffectObjectReading {
    VRASHADER_effect* effect;
    EffectBody body;
    ErrorList* errors;
    uint8_t* seen;
    bool firstSweep;
    const VRASHADER_swizzle* swizzles;
    unsigned int swizzleCount;
    const VRASHADER_samplerMap* samplerMaps;
    unsigned int samplerMapCount;
};

// Returns where the large objects start.
EffectCursor effect_read_small_objects(EffectObjectReading* reading, EffectCursor cursor, uint32_t count);
void effect_read_large_objects(EffectObjectReading* reading, EffectCursor cursor, uint32_t smallCount,
                               uint32_t largeCount);

// The index of the parameter with that name, or -1. Unnamed parameters never match.
int effect_find_parameter(const VRASHADER_effect* effect, const char* name);

void effect_compile_shader(VRASHADER_effect* effect, uint32_t slot, const uint8_t* bytecode, uint32_t length,
                           const VRASHADER_swizzle* swizzles, unsigned int swizzleCount,
                           const VRASHADER_samplerMap* samplerMaps, unsigned int samplerMapCount,
                           ErrorList* errors);

// The sampler type (0 2-D, 1 cube, 2 volume) a sampler parameter's texture
// state gives, or -1.
int effect_legacy_sampler_type(const VRASHADER_effect* effect, const char* samplerName);
// For a shader model 1 pixel shader, the caller's maps followed by the sampler
// dimensions inferred from the effect; merged stays null when nothing was
// inferred. False after adding an error.
bool effect_legacy_sampler_maps(const VRASHADER_effect* effect, uint32_t slot, const uint8_t* bytecode,
                                uint32_t length, const VRASHADER_samplerMap* callerMaps, unsigned int callerCount,
                                ErrorList* errors, VRASHADER_samplerMap** merged, unsigned int* mergedCount);

// Reports the stage shaders' sampler registers in the effect's state changes;
// a stage without a shader is left as it is.
void effect_report_samplers(VRASHADER_effect* effect, const VRASHADER_effectShader* vertex,
                            const VRASHADER_effectShader* pixel);

// A copy of count records, or null for a null source; false when it cannot be had.
template <typename T>
bool effect_clone_array(const T* source, size_t count, const AllocatorPair& allocator, T** target)
{
    *target = nullptr;
    if (source == nullptr) {
        return true;
    }
    *target = static_cast<T*>(allocator.array(count, sizeof(T)));
    if (*target == nullptr) {
        return false;
    }
    if (count != 0) {
        std::memcpy(*target, source, count * sizeof(T));
    }
    return true;
}

// Zeroed records, or null for none; false when they cannot be had.
template <typename T>
bool effect_clone_zeroed(size_t count, const AllocatorPair& allocator, T** target)
{
    *target = nullptr;
    if (count == 0) {
        return true;
    }
    *target = static_cast<T*>(allocator.array(count, sizeof(T)));
    if (*target == nullptr) {
        return false;
    }
    std::memset(static_cast<void*>(*target), 0, count * sizeof(T));
    return true;
}

bool effect_clone_text(const char* source, const AllocatorPair& allocator, const char** target);
// Members are copied deeply; a partial copy stays releasable.
bool effect_clone_type_info(const VRASHADER_symbolTypeInfo& source, const AllocatorPair& allocator,
                            VRASHADER_symbolTypeInfo* target);
// An independent copy through the allocator; null when memory runs out.
const VRASHADER_preshader* effect_clone_preshader(const VRASHADER_preshader& source, const AllocatorPair& allocator);

void effect_free_value(VRASHADER_effectValue* value, const AllocatorPair& allocator);
void effect_free_annotations(VRASHADER_effectValue* annotations, uint32_t count, const AllocatorPair& allocator);

bool effect_is_sampler_type(uint32_t type);
bool effect_is_texture_or_sampler_type(uint32_t type);

}  // namespace VRA::Shader
