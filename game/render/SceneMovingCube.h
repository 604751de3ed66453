#pragma once

#include "engine/UvRect.h"
#include "framework/math/Matrix.h"

namespace OmbrixDravlin::Game {

// A unit cube placed by its own world matrix.
struct SceneMovingCube {
    Microsoft::Xna::Framework::Matrix world = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    VraEngine::Graphics::UvRect uv;
};

} // namespace OmbrixDravlin::Game
