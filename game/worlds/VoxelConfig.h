#pragma once

#include <cstddef>
#include <cstdint>

namespace OmbrixDravlin::Worlds {

struct VoxelConfig {
    static constexpr std::uint8_t ChunkEdge = 10;
    static constexpr std::size_t BlocksPerChunk = 1000;
    static constexpr std::uint8_t MaxWorldChunksPerAxis = 10;
    static constexpr std::size_t MaxPaletteEntries = 256;
};

}  // namespace OmbrixDravlin::Worlds
