#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// The indices an indexed draw reads from a CPU copy of its index buffer.
struct IndexRange {
    std::span<const std::uint8_t> bytes;
    // Indices of the last upload; the bytes may hold fewer.
    int indexCount = 0;
    // 2 or 4.
    unsigned indexBytes = 2;
};

// Copies count indices from startIndex on, each plus baseVertex, into output at
// outputBytes (2 or 4) per index. A sum outside the output width becomes 0.
// Throws InvalidOperationException when the range passes the buffer's indices:
// drawing with made-up indices would show wrong geometry without a word.
void RebaseIndices(const IndexRange& source, int startIndex, int count, std::int64_t baseVertex,
    unsigned outputBytes, std::vector<std::uint8_t>& output);

}  // namespace VRA::Internal::Renderers::VudoZI
