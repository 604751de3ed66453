#pragma once

#include "engine/MeshData.h"
#include "game/terrain/TerrainBlockWindow.h"
#include "game/terrain/TerrainGiSettings.h"
#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

namespace OmbrixDravlin::Game {

// Replaces the colour stream with one grey level per vertex: corners of
// axis-aligned faces darken with the number of occluding cells in front of
// them. Positions are play positions, offset from block indices in x and z.
void BakeAmbientOcclusion(VraEngine::Graphics::MeshData& mesh, const Worlds::World& world,
                          const TileCoverageTable& coverage);
// The same over a window of the world, which should hold the cells one
// beyond the mesh's vertices (others are asked of the world).
void BakeAmbientOcclusion(VraEngine::Graphics::MeshData& mesh, const TerrainBlockWindow& cells);

// Occlusion into alpha, half of the indirect light into red, green and blue,
// averaged at face corners over the open cells that share them. Throws
// std::invalid_argument when the settings carry no indirect light routine.
void BakeGlobalIllumination(VraEngine::Graphics::MeshData& mesh, const Worlds::World& world,
                            const TileCoverageTable& coverage, const TerrainGiSettings& settings);

} // namespace OmbrixDravlin::Game
