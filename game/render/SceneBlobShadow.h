#pragma once

#include "framework/math/Vector3.h"

namespace OmbrixDravlin::Game {

// A soft round shadow under an object where there is no shadow map.
struct SceneBlobShadow {
    Microsoft::Xna::Framework::Vector3 position;
    float radius = 0.0f;
    float strength = 0.0f; // 0 to 1
};

} // namespace OmbrixDravlin::Game
