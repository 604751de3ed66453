#pragma once

#include "game/terrain/ReliefCell.h"
#include "game/terrain/ReliefMeshData.h"
#include "game/terrain/TerrainReliefTable.h"
#include "game/terrain/TileAtlas.h"

#include <vector>

namespace OmbrixDravlin::Game {

// Meshes one relief chunk's cells. Touches nothing but its arguments, so it
// runs on worker threads; cells whose icon has no relief are skipped. With
// `overhang` reliefs reach across every edge, open or not.
ReliefMeshData BuildReliefMesh(const TerrainReliefTable& table, const TileAtlas& atlas, bool overhang,
                               const std::vector<ReliefCell>& cells);

} // namespace OmbrixDravlin::Game
