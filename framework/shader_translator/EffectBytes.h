#pragma once

// Little-endian reading over the effect body: a word read past the end is 0
// and exhausts the cursor.

#include "framework/shader_translator/Allocator.h"

#include <cstdint>

namespace VRA::Shader {

struct EffectCursor {
    const uint8_t* at;
    uint32_t left;

    uint32_t word();
    void skip(uint32_t bytes);
};

uint32_t effect_word_at(const uint8_t* at);

// The length-prefixed text at offset of the body with a NUL added; null for
// an empty or unreadable one, and on allocation failure (*failed set then).
char* effect_read_string(const uint8_t* body, uint32_t bodyLength, uint32_t offset, const AllocatorPair& allocator,
                         bool* failed);

// A copy of the bytes with a NUL added, or null when allocation fails.
char* effect_copy_text(const uint8_t* bytes, size_t length, const AllocatorPair& allocator);

}  // namespace VRA::Shader
