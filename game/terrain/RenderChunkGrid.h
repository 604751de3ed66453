#pragma once

#include "framework/math/Vector3.h"

#include <array>
#include <cstdint>

namespace OmbrixDravlin::Game {

// The terrain's render chunks: cubes of 32 blocks per axis over the world,
// cut short at the far edges. Block (x, y, z) is drawn centred at its play
// position (x and z shifted by the world grid offset).
class RenderChunkGrid {
public:
    static constexpr int kChunkEdge = 32;

    struct ChunkCoordinates {
        int x = 0;
        int y = 0;
        int z = 0;
        friend bool operator==(const ChunkCoordinates&, const ChunkCoordinates&) = default;
    };
    // Half-open block ranges [begin, end) per axis; empty for a chunk outside
    // the grid.
    struct BlockBounds {
        std::array<int, 3> begin{};
        std::array<int, 3> end{};
        bool Empty() const { return begin[0] >= end[0] || begin[1] >= end[1] || begin[2] >= end[2]; }
    };

    explicit RenderChunkGrid(int blocksPerAxis);

    int BlocksPerAxis() const { return blocksPerAxis_; }
    int ChunksPerAxis() const { return chunksPerAxis_; }
    int ChunkCount() const { return chunksPerAxis_ * chunksPerAxis_ * chunksPerAxis_; }
    // y varies slowest, x fastest; no range check.
    int ChunkIndex(int x, int y, int z) const { return x + chunksPerAxis_ * (z + chunksPerAxis_ * y); }
    // The inverse of ChunkIndex.
    ChunkCoordinates CoordinatesOf(int index) const
    {
        const int n = chunksPerAxis_;
        return {index % n, index / (n * n), (index / n) % n};
    }
    BlockBounds Bounds(int cx, int cy, int cz) const;

    static ChunkCoordinates ChunkOfPosition(const Microsoft::Xna::Framework::Vector3& position);
    // 10 bits per coordinate.
    static std::uint32_t CellKey(int x, int y, int z);

private:
    int blocksPerAxis_;
    int chunksPerAxis_;
};

} // namespace OmbrixDravlin::Game
