#pragma once

#include "framework/math/Vector3.h"

#include <array>
#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {
class Texture2D;
}

namespace OmbrixDravlin::Game {

// What an Ultra frame borrows from the game; every texture may be null.
struct UltraSceneAssets {
    Microsoft::Xna::Framework::Graphics::Texture2D* skyPicture = nullptr;
    std::int32_t skyLevelCount = 0;
    // Second-order spherical harmonics: 1, y, z, x, xy, yz, 3z^2 - 1, xz, x^2 - y^2.
    std::array<Microsoft::Xna::Framework::Vector3, 9> skyIrradiance{};
    Microsoft::Xna::Framework::Graphics::Texture2D* terrainColourSheet = nullptr;
    // Red roughness, green metalness, blue cavity.
    Microsoft::Xna::Framework::Graphics::Texture2D* terrainSurfaceMap = nullptr;
    Microsoft::Xna::Framework::Graphics::Texture2D* terrainNormalMap = nullptr;
    // This frame's: red ambient occlusion, green contact shadow.
    Microsoft::Xna::Framework::Graphics::Texture2D* screenOcclusion = nullptr;
};

} // namespace OmbrixDravlin::Game
