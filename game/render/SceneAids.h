#pragma once

#include "engine/UvRect.h"
#include "framework/math/Color.h"
#include "framework/math/Vector3.h"
#include "game/render/SceneSheet.h"

namespace OmbrixDravlin::Game {

// Debug aids drawn over the world after the post-process.
struct SceneAidBox {
    Microsoft::Xna::Framework::Vector3 centre;
    Microsoft::Xna::Framework::Vector3 size;
    Microsoft::Xna::Framework::Color color;
};

struct SceneAidLine {
    Microsoft::Xna::Framework::Vector3 from;
    Microsoft::Xna::Framework::Vector3 to;
    Microsoft::Xna::Framework::Color color;
};

struct SceneAidMarker {
    Microsoft::Xna::Framework::Vector3 position;
    Microsoft::Xna::Framework::Color color;
    SceneSheet sheet = 0;
    VraEngine::Graphics::UvRect uv;
};

} // namespace OmbrixDravlin::Game
