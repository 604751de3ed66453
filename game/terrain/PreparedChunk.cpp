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

// Room for every run's data at once: appending run after run would copy the
// data held so far again and again.
void ReserveStreams(VraEngine::Graphics::MeshData& into, const std::vector<PreparedChunk>& runs,
                    VraEngine::Graphics::MeshData PreparedChunk::*mesh)
{
    std::size_t positions = 0;
    std::size_t normals = 0;
    std::size_t colors = 0;
    std::size_t texCoords = 0;
    std::size_t indices = 0;
    for (const PreparedChunk& run : runs) {
        const VraEngine::Graphics::MeshData& part = run.*mesh;
        positions += part.positions.size();
        normals += part.normals.size();
        colors += part.colors.size();
        texCoords += part.texCoords0.size();
        indices += part.indices.size();
    }
    into.positions.reserve(positions);
    into.normals.reserve(normals);
    into.colors.reserve(colors);
    into.texCoords0.reserve(texCoords);
    into.indices.reserve(indices);
}

} // namespace

PreparedChunk PreparedChunk::JoinRows(std::vector<PreparedChunk> runs)
{
    if (runs.empty()) {
        return {};
    }
    PreparedChunk chunk = std::move(runs.front());
    for (VraEngine::Graphics::MeshData PreparedChunk::*mesh :
         {&PreparedChunk::opaque, &PreparedChunk::cutout, &PreparedChunk::transparent, &PreparedChunk::grass}) {
        ReserveStreams(chunk.*mesh, runs, mesh);
    }
    for (std::size_t i = 1; i < runs.size(); ++i) {
        chunk.AppendRows(runs[i]);
    }
    return chunk;
}

void PreparedChunk::AppendRows(PreparedChunk& rows)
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
