#pragma once

#include "engine/GpuMesh.h"
#include "engine/MeshData.h"
#include "framework/graphics/GraphicsProfile.h"

#include <optional>
#include <span>

namespace OmbrixDravlin::Game {

// One run of rows of a chunk's mesh and its upload readied apart (null when
// it could not be readied).
struct PreparedRow {
    const VraEngine::Graphics::MeshData* mesh = nullptr;
    const VraEngine::Graphics::GpuMesh::PreparedUpload* upload = nullptr;
};

// The upload that readying the runs' meshes joined in order gives, made by
// joining the runs' packed bytes and indices instead of packing again. Empty
// whenever that result is not certain to be byte for byte the same (a run not
// readied, a cut at the part size, index widths a profile refuses, bounds
// whose order of comparison could matter): the caller then joins the meshes.
std::optional<VraEngine::Graphics::GpuMesh::PreparedUpload> JoinPreparedRows(
    std::span<const PreparedRow> rows, Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);

} // namespace OmbrixDravlin::Game
