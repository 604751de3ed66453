#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Microsoft::Xna::Framework {
class Color;
}

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class RenderTarget2D;
class ShaderEffect;
class SpriteBatch;
class Texture2D;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

// The screen pass below Ultra: the world is drawn into an offscreen target,
// optionally given a glow at quarter size, and copied to the back buffer
// through edge smoothing. A program or target that cannot be made switches
// it off for the rest of the run; the game then draws straight to the back
// buffer.
class PostProcess {
public:
    using Color = Microsoft::Xna::Framework::Color;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using RenderTarget2D = Microsoft::Xna::Framework::Graphics::RenderTarget2D;
    using ShaderEffect = Microsoft::Xna::Framework::Graphics::ShaderEffect;
    using SpriteBatch = Microsoft::Xna::Framework::Graphics::SpriteBatch;
    using Texture2D = Microsoft::Xna::Framework::Graphics::Texture2D;

    PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;
    ~PostProcess();

    // True when the world is now drawn into the scene target; width or height
    // <= 0 take the viewport's size. On false the caller skips End.
    bool Begin(GraphicsDevice& device, const Color& clearColour, std::int32_t width, std::int32_t height);
    // Finishes the frame into the back buffer; does nothing without a begun frame.
    void End(GraphicsDevice& device, bool glow);
    // Programs once, targets whenever the size changes.
    bool Prepare(GraphicsDevice& device, std::int32_t width, std::int32_t height);
    // One full-screen sprite of source through program; a null target is the back buffer.
    void Pass(GraphicsDevice& device, RenderTarget2D* target, const Texture2D& source, ShaderEffect& program,
        std::int32_t width, std::int32_t height);

    // The shared texts, also for the Ultra finishing pass.
    static std::string PostVertexSource();
    static std::string FxaaFragmentSource();
    // A side of the glow targets: a quarter, and one texel for sides below 8.
    static std::int32_t GlowSide(std::int32_t fullSide);

    bool Disabled() const { return disabled_; }
    std::int32_t TargetWidth() const { return targetWidth_; }
    std::int32_t TargetHeight() const { return targetHeight_; }
    RenderTarget2D* SceneTarget() const { return sceneTarget_.get(); }

private:
    bool preparePrograms(GraphicsDevice& device);
    bool prepareTargets(GraphicsDevice& device, std::int32_t width, std::int32_t height);
    void releaseTargets();
    // The picture the edge smoothing reads: scene plus glow.
    const Texture2D& composeGlow(GraphicsDevice& device);

    // Declared so that destruction releases the batch, the programs, then the targets.
    bool disabled_ = false;
    std::int32_t targetWidth_ = 0;
    std::int32_t targetHeight_ = 0;
    std::int32_t viewportWidth_ = 0;
    std::int32_t viewportHeight_ = 0;
    std::unique_ptr<RenderTarget2D> sceneTarget_;
    std::unique_ptr<RenderTarget2D> glowA_;
    std::unique_ptr<RenderTarget2D> glowB_;
    std::unique_ptr<RenderTarget2D> compositeTarget_;
    std::unique_ptr<ShaderEffect> brightPass_;
    std::unique_ptr<ShaderEffect> blur_;
    std::unique_ptr<ShaderEffect> composite_;
    std::unique_ptr<ShaderEffect> fxaa_;
    std::unique_ptr<SpriteBatch> spriteBatch_;
    // Set by a successful Begin, cleared by End: an End without its Begin draws nothing.
    bool frameBegun_ = false;
};

} // namespace OmbrixDravlin::Game
