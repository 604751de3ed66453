#pragma once

// The caller's allocator pair and the checked way of calling it. The pair's
// allocate function takes a signed 32-bit size, so a request that does not fit
// fails instead of being narrowed into a smaller block.

#include "framework/shader_translator/vrashader.h"

#include <cstddef>

namespace VRA::Shader {

struct AllocatorPair {
    VRASHADER_malloc allocate = nullptr;
    VRASHADER_free release = nullptr;
    void* data = nullptr;

    // Null when bytes exceed what the pair can be asked for, or it has none.
    void* bytes(size_t count) const;
    // Null on overflow of count * size as well.
    void* array(size_t count, size_t size) const;
    void free(void* block) const { release(block, data); }
};

// The largest byte count the allocate function can be asked for.
inline constexpr size_t maxAllocationBytes = 0x7FFFFFFF;

// How many records of size bytes one allocation can hold.
constexpr size_t maxRecords(size_t size) { return maxAllocationBytes / size; }

}  // namespace VRA::Shader
