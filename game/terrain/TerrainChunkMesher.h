#pragma once

#include "game/terrain/ChunkBuild.h"
#include "game/terrain/ChunkBuildInputs.h"
#include "game/terrain/RenderChunkGrid.h"
#include "game/terrain/TerrainBlockWindow.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <unordered_set>

namespace OmbrixDravlin::Game {

// Turns the blocks of one render chunk into geometry: each visible face of a
// static block goes to the mesh of its coverage, animated blocks and water to
// the lists meshed per animation frame. A face is left out only when the
// neighbour across it is a block that hides it.
class TerrainChunkMesher {
public:
    // A pure function of its inputs: safe to run for several chunks at once.
    // A chunk outside the grid yields an empty build.
    static ChunkBuild BuildChunk(const ChunkBuildInputs& inputs, int cx, int cy, int cz);
    // The same, reading the blocks through `cells`: a window of the inputs'
    // world and coverage, best the chunk's own window.
    static ChunkBuild BuildChunk(const ChunkBuildInputs& inputs, int cx, int cy, int cz,
                                 const TerrainBlockWindow& cells);
    // The chunk's cells and a border of one: all the mesher reads but the
    // far lines of directional blocks, and all the occlusion bake of the
    // chunk's cube faces samples.
    static TerrainBlockWindow ChunkWindow(const ChunkBuildInputs& inputs, int cx, int cy, int cz);

    // Only the chunk's rows y in [yBegin, yEnd) (world rows, cut to the
    // chunk). The builds of consecutive runs of rows, appended in order, are
    // the chunk's build, as long as no run splits a relief region (8 rows).
    static ChunkBuild BuildChunkRows(const ChunkBuildInputs& inputs, int cx, int cy, int cz, int yBegin, int yEnd,
                                     const TerrainBlockWindow& cells);
    // The same into `build`, which must be empty; its builders may hold
    // storage kept from earlier meshes.
    static void BuildChunkRows(const ChunkBuildInputs& inputs, int cx, int cy, int cz, int yBegin, int yEnd,
                               const TerrainBlockWindow& cells, ChunkBuild& build);
    // ChunkWindow for those rows.
    static TerrainBlockWindow RowsWindow(const ChunkBuildInputs& inputs, int cx, int cy, int cz, int yBegin,
                                         int yEnd);

    // Cell keys of the plates the world's metadata turns.
    static std::unordered_set<std::uint32_t> RotatedPlates(const Worlds::World& world);

private:
    static void RequireInputs(const ChunkBuildInputs& inputs);
    static RenderChunkGrid::BlockBounds RowBounds(const ChunkBuildInputs& inputs, int cx, int cy, int cz, int yBegin,
                                                  int yEnd);
};

} // namespace OmbrixDravlin::Game
