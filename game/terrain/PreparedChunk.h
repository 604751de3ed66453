#pragma once

#include "engine/MeshData.h"
#include "framework/graphics/GraphicsProfile.h"
#include "game/terrain/ChunkBuild.h"
#include "game/terrain/MeshStoragePool.h"
#include "game/terrain/PreparedMeshParts.h"
#include "game/terrain/PreparedRelief.h"

#include <cstddef>
#include <vector>

namespace OmbrixDravlin::Game {

// One render chunk meshed and lit, with nothing on the device yet: the four
// meshes are taken out of the build's builders (and the opaque and cut-out
// ones baked when the renderer bakes light); the lists and counters stay in
// the build. The relief regions are prepared alike, in the build's order.
// PrepareUpload then turns each mesh into the parts its upload makes, so that
// the device's thread only makes buffers.
struct PreparedChunk {
    // The lists PrepareUpload readies: the four meshes in upload order, then the relief regions.
    static constexpr std::size_t kOpaqueList = 0;
    static constexpr std::size_t kCutoutList = 1;
    static constexpr std::size_t kTransparentList = 2;
    static constexpr std::size_t kGrassList = 3;
    static constexpr std::size_t kReliefList = 4;
    static constexpr std::size_t kUploadLists = 5;

    ChunkBuild build;
    VraEngine::Graphics::MeshData opaque;
    VraEngine::Graphics::MeshData cutout;
    VraEngine::Graphics::MeshData transparent;
    VraEngine::Graphics::MeshData grass;
    std::vector<PreparedRelief> reliefs;
    PreparedMeshParts opaqueUpload;
    PreparedMeshParts cutoutUpload;
    PreparedMeshParts transparentUpload;
    PreparedMeshParts grassUpload;
    // Where meshes go once used up, for later chunks' builders; null frees them.
    MeshStoragePool* storage = nullptr;

    // Readies one list for the device (any thread; lists apart may be readied
    // at once): its meshes become prepared parts and are emptied, so a list
    // readied already is left as it is. A mesh without triangles gives none.
    void PrepareUpload(std::size_t list, bool bakeLight, Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);
    void PrepareUploads(bool bakeLight, Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);
    // The prepared parts of mesh list `list` (below kReliefList).
    PreparedMeshParts& MeshUpload(std::size_t list);
    // Puts mesh list `list` (below 4) of every run into the first run, as
    // JoinRows would; lists apart may be joined at once.
    static void JoinMeshRows(std::vector<PreparedChunk>& runs, std::size_t list);

    // Readies this run's opaque mesh for the device on its own and keeps the
    // mesh, so that JoinOpaqueRows can join packed bytes instead of packing
    // the joined mesh again.
    void PrepareRowOpaque(bool bakeLight, Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);
    // JoinMeshRows and PrepareUpload of the opaque list, into the first run,
    // from what PrepareRowOpaque readied where that gives the same bytes.
    static void JoinOpaqueRows(std::vector<PreparedChunk>& runs, bool bakeLight,
                               Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);

    // Runs of rows of one chunk meshed (and baked) apart, put back together
    // in order: the result is that of meshing all the rows at once, since no
    // vertex, triangle or relief region spans two runs. Of the uploads
    // readied already, the first run's (as JoinOpaqueRows leaves them) and
    // the relief regions' are kept; the other runs' must have none.
    static PreparedChunk JoinRows(std::vector<PreparedChunk> runs);

private:
    void AppendRows(PreparedChunk& rows);
};

} // namespace OmbrixDravlin::Game
