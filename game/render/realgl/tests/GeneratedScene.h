#pragma once

#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/SkinnedModelEXT.h"
#include "framework/graphics/Texture2D.h"
#include "framework/math/Color.h"
#include "game/render/SceneFrame.h"
#include "game/render/UltraSceneAssets.h"
#include "game/render/WorldRenderAssets.h"
#include "game/terrain/TerrainRenderer.h"
#include "game/terrain/TileAtlas.h"
#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace OmbrixDravlin::Game {
class PostProcess;
class UltraFinish;
class WorldRenderer;
} // namespace OmbrixDravlin::Game

namespace GameRenderTest {

// A small generated world with everything the world renderer draws: lit
// terrain of stone and grass with a water pool, a lava pool and glass, a
// tower that casts a shadow, skinned box models, a cube, billboards, particles
// and blob shadows, seen from above one side. Everything is made in code and
// seeded, so every run builds the same frame. The device must outlive it.
class GeneratedScene {
public:
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;

    enum class Level { Low, Medium, High };

    // How much the scene holds; the defaults make the small scene of the
    // reference pictures. Larger counts scatter more of each kind over the
    // floor in front of the camera.
    struct Contents {
        // Ten blocks each way per chunk; the floor covers the whole world.
        std::uint8_t chunksPerAxis = 3;
        int models = 3;
        // Signs and loose billboards together.
        int billboards = 3;
        // At least this many particles: the fountain's, then still sparks.
        int particles = 0;
    };

    GeneratedScene(GraphicsDevice& device, int width, int height);
    GeneratedScene(GraphicsDevice& device, int width, int height, const Contents& contents);
    GeneratedScene(const GeneratedScene&) = delete;
    GeneratedScene& operator=(const GeneratedScene&) = delete;
    ~GeneratedScene();

    // The game's back buffer has a depth buffer; the bare headless device's has none.
    static GraphicsDevice& WithDepthBuffer(GraphicsDevice& device);

    // The frame at an effects level, with the switches the game sets for it.
    OmbrixDravlin::Game::SceneFrame Frame(Level level) const;
    // That frame drawn in the game's order: the shadow map, the screen pass
    // around the world, the aids. Nothing is presented.
    void Draw(GraphicsDevice& device, OmbrixDravlin::Game::WorldRenderer& renderer,
        OmbrixDravlin::Game::PostProcess& post, Level level, const Microsoft::Xna::Framework::Color& clear) const;
    const OmbrixDravlin::Game::WorldRenderAssets& Assets() const { return assets_; }
    // The High frame drawn through the Ultra pipeline.
    OmbrixDravlin::Game::SceneFrame UltraFrame() const;
    // That frame drawn in the game's order: the jitter, the shadow map, the
    // geometry pass with its screen occlusion, the world into the finishing
    // pass, the aids. False when the finishing pass declined and the frame
    // was drawn as High. Nothing is presented.
    bool DrawUltra(GraphicsDevice& device, OmbrixDravlin::Game::WorldRenderer& renderer,
        OmbrixDravlin::Game::PostProcess& post, OmbrixDravlin::Game::UltraFinish& ultra,
        const Microsoft::Xna::Framework::Color& clear);
    // The same with a changed Ultra frame; the High fallback draws the scene's own.
    bool DrawUltra(GraphicsDevice& device, OmbrixDravlin::Game::WorldRenderer& renderer,
        OmbrixDravlin::Game::PostProcess& post, OmbrixDravlin::Game::UltraFinish& ultra,
        const Microsoft::Xna::Framework::Color& clear, OmbrixDravlin::Game::SceneFrame frame);
    // Lent to the renderer through Assets(); the frame's screen occlusion is set here.
    OmbrixDravlin::Game::UltraSceneAssets& Ultra() { return ultra_; }
    OmbrixDravlin::Game::TerrainRenderer& Terrain() { return *terrain_; }

private:
    using BasicEffect = Microsoft::Xna::Framework::Graphics::BasicEffect;
    using SkinnedEffect = Microsoft::Xna::Framework::Graphics::SkinnedEffect;
    using SkinnedModelEXT = Microsoft::Xna::Framework::Graphics::SkinnedModelEXT;
    using Texture2D = Microsoft::Xna::Framework::Graphics::Texture2D;

    void BuildTerrain(GraphicsDevice& device);
    void BuildEffects(GraphicsDevice& device);
    void BuildModels(GraphicsDevice& device);
    void BuildFrame();
    void BuildUltraAssets(GraphicsDevice& device);
    void Scatter();

    int width_;
    int height_;
    Contents contents_;
    OmbrixDravlin::Game::TileAtlas atlas_;
    OmbrixDravlin::Game::TileCoverageTable coverage_;
    std::unique_ptr<OmbrixDravlin::Worlds::World> world_;
    std::unique_ptr<OmbrixDravlin::Game::TerrainRenderer> terrain_;
    std::vector<std::unique_ptr<Texture2D>> textures_;
    std::vector<std::unique_ptr<BasicEffect>> basicEffects_;
    std::unique_ptr<SkinnedEffect> modelEffect_;
    std::vector<std::unique_ptr<SkinnedModelEXT>> models_;
    OmbrixDravlin::Game::WorldRenderAssets assets_;
    OmbrixDravlin::Game::UltraSceneAssets ultra_;
    // Everything but the level switches.
    OmbrixDravlin::Game::SceneFrame base_;
};

} // namespace GameRenderTest
