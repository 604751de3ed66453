#include "game/terrain/RenderChunkGrid.h"

#include "game/worlds/WorldCells.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

RenderChunkGrid::RenderChunkGrid(int blocksPerAxis)
    : blocksPerAxis_(std::max(blocksPerAxis, 0))
    , chunksPerAxis_((blocksPerAxis_ + kChunkEdge - 1) >> 5)
{
}

RenderChunkGrid::BlockBounds RenderChunkGrid::Bounds(int cx, int cy, int cz) const
{
    BlockBounds bounds;
    const std::array<int, 3> chunk{cx, cy, cz};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (chunk[axis] < 0 || chunk[axis] >= chunksPerAxis_) {
            return {};
        }
        bounds.begin[axis] = kChunkEdge * chunk[axis];
        bounds.end[axis] = std::min(blocksPerAxis_, bounds.begin[axis] + kChunkEdge);
    }
    return bounds;
}

RenderChunkGrid::ChunkCoordinates RenderChunkGrid::ChunkOfPosition(const Microsoft::Xna::Framework::Vector3& p)
{
    return {WorldCells::CellOf(p.X) / kChunkEdge, WorldCells::Rnd(p.Y) / kChunkEdge,
            WorldCells::CellOf(p.Z) / kChunkEdge};
}

std::uint32_t RenderChunkGrid::CellKey(int x, int y, int z)
{
    return static_cast<std::uint32_t>(x) << 20 | static_cast<std::uint32_t>(y) << 10 | static_cast<std::uint32_t>(z);
}

} // namespace OmbrixDravlin::Game
