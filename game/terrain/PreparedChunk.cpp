#include "game/terrain/PreparedChunk.h"

#include <iterator>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

template <typename T>
void MoveAppend(std::vector<T>& into, std::vector<T>& from)
{
    into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

} // namespace

void PreparedChunk::AppendRows(PreparedChunk&& rows)
{
    opaque.Append(rows.opaque);
    cutout.Append(rows.cutout);
    transparent.Append(rows.transparent);
    grass.Append(rows.grass);
    MoveAppend(reliefs, rows.reliefs);

    ChunkBuild& more = rows.build;
    MoveAppend(build.reliefBuilds, more.reliefBuilds);
    MoveAppend(build.grassBlocks, more.grassBlocks);
    MoveAppend(build.waterBlocks, more.waterBlocks);
    MoveAppend(build.lavaBlocks, more.lavaBlocks);
    MoveAppend(build.blitzBlocks, more.blitzBlocks);
    MoveAppend(build.animatedBlocks, more.animatedBlocks);
    MoveAppend(build.modelCells, more.modelCells);
    build.blockCount += more.blockCount;
    build.raggedBrickCount += more.raggedBrickCount;
    // Sums of whole coordinates: exact in any grouping.
    for (std::size_t axis = 0; axis < build.positionSum.size(); ++axis) {
        build.positionSum[axis] += more.positionSum[axis];
    }
}

} // namespace OmbrixDravlin::Game
