#pragma once

#include <array>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class SkinnedEffect;
}

namespace OmbrixDravlin::Game {

class TerrainRenderer;
struct UltraSceneAssets;

// What the game lends the world renderer for one frame; a null member skips
// the draws that need it.
struct WorldRenderAssets {
    Microsoft::Xna::Framework::Graphics::BasicEffect* skyEffect = nullptr;
    Microsoft::Xna::Framework::Graphics::BasicEffect* terrainEffect = nullptr;
    Microsoft::Xna::Framework::Graphics::BasicEffect* grassEffect = nullptr;
    Microsoft::Xna::Framework::Graphics::BasicEffect* cubeEffect = nullptr;
    Microsoft::Xna::Framework::Graphics::SkinnedEffect* modelEffect = nullptr;
    // One per SceneSheet value, each bound to that sprite sheet.
    std::array<Microsoft::Xna::Framework::Graphics::BasicEffect*, 6> sheetEffects{};
    TerrainRenderer* terrain = nullptr;
    const UltraSceneAssets* ultraAssets = nullptr; // read only when the frame's ultraOn is set
};

} // namespace OmbrixDravlin::Game
