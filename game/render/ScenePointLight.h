#pragma once

#include "framework/math/Vector3.h"

namespace OmbrixDravlin::Game {

// A light of the frame that the scene shaders add to the sun.
struct ScenePointLight {
    Microsoft::Xna::Framework::Vector3 position;
    Microsoft::Xna::Framework::Vector3 colour;
    float radius = 0.0f;
};

} // namespace OmbrixDravlin::Game
