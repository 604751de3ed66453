#pragma once

#include "game/render/SceneProgramText.h"

namespace OmbrixDravlin::Game {

// The water and lava shaders of the terrain: the standard pair and Ultra's.
SceneProgramText WaterProgram();
SceneProgramText LavaProgram();
SceneProgramText UltraWaterProgram();
SceneProgramText UltraLavaProgram();

} // namespace OmbrixDravlin::Game
