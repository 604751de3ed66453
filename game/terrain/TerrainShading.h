#pragma once

#include "framework/math/Vector3.h"

#include <functional>

namespace Microsoft::Xna::Framework::Graphics {
class Effect;
class Texture2D;
}

namespace OmbrixDravlin::Game {

// The programs the world renderer chooses for one frame's terrain passes; a
// null program falls back to the pass's BasicEffect. Nothing is owned.
struct TerrainShading {
    // Opaque chunk parts and relief flat parts; only with baked light.
    Microsoft::Xna::Framework::Graphics::Effect* terrain = nullptr;
    // Lit relief meshes near the camera.
    Microsoft::Xna::Framework::Graphics::Effect* relief = nullptr;
    // Alpha-tested parts; null uses the renderer's own AlphaTestEffect.
    Microsoft::Xna::Framework::Graphics::Effect* cutout = nullptr;
    Microsoft::Xna::Framework::Graphics::Effect* lava = nullptr;
    Microsoft::Xna::Framework::Graphics::Effect* water = nullptr;
    // Called before each relief chunk's lit mesh with its light texture and
    // box corner, then once with (null, zero) after the last.
    std::function<void(Microsoft::Xna::Framework::Graphics::Texture2D*, const Microsoft::Xna::Framework::Vector3&)>
        reliefGi;
};

} // namespace OmbrixDravlin::Game
