#pragma once

#include "game/render/SceneQuad.h"
#include "game/render/SceneSheet.h"

#include <vector>

namespace OmbrixDravlin::Game {

// Quads drawn together from one sprite sheet.
struct SceneBillboardBatch {
    SceneSheet sheet = 0;
    float alpha = 1.0f;
    std::vector<SceneQuad> quads;
};

} // namespace OmbrixDravlin::Game
