#pragma once

#include "game/render/SceneProgramText.h"

namespace OmbrixDravlin::Game {

// The Ultra scene programs, each joined from its pieces.
SceneProgramText UltraTerrainProgram();
SceneProgramText UltraReliefProgram();
SceneProgramText UltraModelProgram();
SceneProgramText UltraSpriteProgram();
SceneProgramText UltraParticleProgram();

// The geometry pass's programs.
SceneProgramText GeometrySolidProgram();
SceneProgramText GeometryCutoutProgram();
SceneProgramText GeometryModelProgram();
SceneProgramText GeometryTerrainProgram();
SceneProgramText GeometryReliefProgram();
SceneProgramText GeometryWaterProgram();

} // namespace OmbrixDravlin::Game
