#pragma once

#include "engine/UvRect.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

namespace OmbrixDravlin::Game {

// The sky backdrop's camera-facing quad and the part of the sky picture it shows.
struct SkyQuad {
    Microsoft::Xna::Framework::Vector3 centre;
    Microsoft::Xna::Framework::Vector2 size;
    Microsoft::Xna::Framework::Vector3 right;
    Microsoft::Xna::Framework::Vector3 up;
    VraEngine::Graphics::UvRect uv;
};

} // namespace OmbrixDravlin::Game
