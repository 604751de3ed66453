#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

namespace Microsoft::Xna::Framework::Graphics {
class Texture2D;
}

namespace OmbrixDravlin::Game {

// The sun as the finishing pass's fog sees it, copied from the scene shaders.
struct UltraSun {
    Microsoft::Xna::Framework::Graphics::Texture2D* nearShadowMap = nullptr; // not owned
    Microsoft::Xna::Framework::Graphics::Texture2D* farShadowMap = nullptr;  // not owned
    Microsoft::Xna::Framework::Matrix nearLight;                             // light view × projection
    Microsoft::Xna::Framework::Matrix farLight;
    // The maps may be sampled this frame.
    bool shadowsOn = false;
    // The way sunlight travels, world space, unit length.
    Microsoft::Xna::Framework::Vector3 sunDirection{0.0f, -1.0f, 0.0f};
};

} // namespace OmbrixDravlin::Game
