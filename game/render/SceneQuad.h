#pragma once

#include "engine/UvRect.h"
#include "framework/math/Color.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

namespace OmbrixDravlin::Game {

// A camera-facing textured quad of the frame.
struct SceneQuad {
    Microsoft::Xna::Framework::Vector3 position;
    Microsoft::Xna::Framework::Vector2 size;
    Microsoft::Xna::Framework::Vector3 right;
    Microsoft::Xna::Framework::Vector3 up;
    VraEngine::Graphics::UvRect uv;
    float rotation = 0.0f;
    Microsoft::Xna::Framework::Color color{255, 255, 255, 255};
    float glow = 1.0f;
    Microsoft::Xna::Framework::Vector3 light{1.0f, 1.0f, 1.0f};
};

} // namespace OmbrixDravlin::Game
