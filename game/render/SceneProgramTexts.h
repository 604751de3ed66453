#pragma once

#include "game/render/SceneProgramText.h"

namespace OmbrixDravlin::Game {

// The eight standard scene programs, each joined from its pieces.
SceneProgramText ShadowSolidProgram();
SceneProgramText ShadowCutoutProgram();
SceneProgramText ShadowModelProgram();
SceneProgramText TerrainProgram();
SceneProgramText ReliefProgram();
SceneProgramText CutoutProgram();
SceneProgramText ModelProgram();
SceneProgramText SpriteProgram();

} // namespace OmbrixDravlin::Game
