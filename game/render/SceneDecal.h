#pragma once

#include "game/render/SceneQuad.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class Texture2D;
}

namespace OmbrixDravlin::Game {

// Quads laid on surfaces with one texture.
struct SceneDecal {
    Microsoft::Xna::Framework::Graphics::Texture2D* texture = nullptr;
    std::vector<SceneQuad> quads;
};

} // namespace OmbrixDravlin::Game
