#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace VraEngine::Graphics {

// Bytes of vertexCount vertices of the given stride, or nothing when that
// does not fit the signed 32-bit sizes of vertex buffers. Formed in 64 bits
// so that a large mesh cannot wrap around to a small size.
inline std::optional<std::int32_t> VertexByteSize(std::uint64_t vertexCount, std::int32_t stride)
{
    constexpr std::uint64_t kLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (stride < 0 || vertexCount > kLimit) {
        return std::nullopt;
    }
    const std::uint64_t bytes = vertexCount * static_cast<std::uint64_t>(stride);
    if (bytes > kLimit) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(bytes);
}

}  // namespace VraEngine::Graphics
