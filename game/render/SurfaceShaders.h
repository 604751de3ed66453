#pragma once

#include <memory>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class GraphicsDevice;
class ShaderEffect;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

struct SceneFrame;
struct UltraSceneAssets;

// The water and lava shaders of the terrain in two tiers: a standard pair,
// and Ultra's pair that also reflects the sky picture. Each pair is compiled
// once, on the first frame that asks for it, and never again, also after a
// failure, so a broken shader is reported once.
class SurfaceShaders {
public:
    using ShaderEffect = Microsoft::Xna::Framework::Graphics::ShaderEffect;
    using BasicEffect = Microsoft::Xna::Framework::Graphics::BasicEffect;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;

    SurfaceShaders();
    SurfaceShaders(const SurfaceShaders&) = delete;
    SurfaceShaders& operator=(const SurfaceShaders&) = delete;
    ~SurfaceShaders();

    // True when the standard water or lava shader exists.
    bool Prepare(GraphicsDevice& device);
    // Chooses this frame's pair and sets its uniforms; ultra is null unless the frame is at Ultra.
    void Update(
        GraphicsDevice& device, const BasicEffect& effect, const SceneFrame& frame, const UltraSceneAssets* ultra);
    // Matrices, atlas and the uniforms that all four shaders share.
    static void SetCommon(ShaderEffect& shader, const BasicEffect& effect, const SceneFrame& frame);
    // Binds the active pair's textures again right before the transparent pass.
    void BindTextures(const BasicEffect& effect, const UltraSceneAssets* ultra);

    bool UltraActive() const { return ultraActive_; }
    // The active pair; either may be null, and the terrain then draws that surface with its stock effect.
    ShaderEffect* Water() const;
    ShaderEffect* Lava() const;

private:
    void UpdateUltra(const BasicEffect& effect, const SceneFrame& frame, const UltraSceneAssets& ultra);

    // Declared so that destruction frees Ultra's lava, Ultra's water, lava, water.
    bool prepared_ = false;
    std::unique_ptr<ShaderEffect> water_;
    std::unique_ptr<ShaderEffect> lava_;
    bool ultraPrepared_ = false;
    bool ultraActive_ = false;
    std::unique_ptr<ShaderEffect> ultraWater_;
    std::unique_ptr<ShaderEffect> ultraLava_;
};

} // namespace OmbrixDravlin::Game
