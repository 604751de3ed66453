#pragma once

#include "engine/MeshData.h"
#include "game/terrain/ChunkBuild.h"
#include "game/terrain/PreparedRelief.h"

#include <vector>

namespace OmbrixDravlin::Game {

// One render chunk meshed and lit, with nothing on the device yet: the four
// meshes are taken out of the build's builders (and the opaque and cut-out
// ones baked when the renderer bakes light); the lists and counters stay in
// the build. The relief regions are prepared alike, in the build's order.
struct PreparedChunk {
    ChunkBuild build;
    VraEngine::Graphics::MeshData opaque;
    VraEngine::Graphics::MeshData cutout;
    VraEngine::Graphics::MeshData transparent;
    VraEngine::Graphics::MeshData grass;
    std::vector<PreparedRelief> reliefs;

    // Runs of rows of one chunk meshed (and baked) apart, put back together
    // in order: the result is that of meshing all the rows at once, since no
    // vertex, triangle or relief region spans two runs.
    static PreparedChunk JoinRows(std::vector<PreparedChunk> runs);

private:
    void AppendRows(PreparedChunk& rows);
};

} // namespace OmbrixDravlin::Game
