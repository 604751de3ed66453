#pragma once

#include "engine/BoxFaceStyle.h"
#include "framework/math/Vector3.h"

namespace OmbrixDravlin::Game {

// A textured box of the frame, batched with the other cubes.
struct SceneCube {
    Microsoft::Xna::Framework::Vector3 centre;
    Microsoft::Xna::Framework::Vector3 size;
    VraEngine::Graphics::BoxFaceStyles faces{};
};

} // namespace OmbrixDravlin::Game
