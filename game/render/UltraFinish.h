#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "game/render/UltraFinishPreparation.h"
#include "game/render/UltraFinishPrograms.h"
#include "game/render/UltraFinishTargets.h"

#include <cstdint>
#include <memory>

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

struct SceneFrame;
struct UltraSun;

// The Ultra level's high-range pipeline: the world is drawn into an HDR
// target, a geometry pass gives normals, depths and reflection weights, and
// End turns it all into the back buffer through occlusion, reflections, fog,
// exposure, glow, tonemapping, grading and a temporal resolve with a lens
// pass (or edge smoothing without geometry). A program or target that cannot
// be made switches it off for the rest of the run; the level is then drawn
// as High.
class UltraFinish {
public:
    using Color = Microsoft::Xna::Framework::Color;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using RenderTarget2D = Microsoft::Xna::Framework::Graphics::RenderTarget2D;
    using ShaderEffect = Microsoft::Xna::Framework::Graphics::ShaderEffect;
    using SpriteBatch = Microsoft::Xna::Framework::Graphics::SpriteBatch;
    using Texture2D = Microsoft::Xna::Framework::Graphics::Texture2D;
    using Vector3 = Microsoft::Xna::Framework::Vector3;

    UltraFinish();
    UltraFinish(const UltraFinish&) = delete;
    UltraFinish& operator=(const UltraFinish&) = delete;
    ~UltraFinish();

    // Programs once, targets whenever the size changes; false for good after a failure.
    bool Prepare(GraphicsDevice& device, std::int32_t width, std::int32_t height);
    // True when the world is now drawn into the HDR scene; width or height
    // <= 0 take the viewport's size. On false the frame is drawn as High.
    bool Begin(GraphicsDevice& device, const Color& clearColour, std::int32_t width, std::int32_t height);
    // True when the geometry pass may now draw into the geometry target.
    bool BeginGeometry(GraphicsDevice& device, std::int32_t width, std::int32_t height);
    // The blurred screen occlusion for the world pass (red ambient, green
    // contact light); null without a begun geometry pass.
    RenderTarget2D* EndGeometry(GraphicsDevice& device, const SceneFrame& frame, const Vector3& sunDirection);
    // Everything from the HDR scene to the back buffer; nothing without a begun frame.
    void End(GraphicsDevice& device, const SceneFrame& frame, const UltraSun& sun);
    // Stores the projection and returns it moved by this frame's sub-pixel offset.
    Matrix Jitter(const Matrix& projection, std::int32_t width, std::int32_t height);

    // One full-screen quad of source through program; a null target is the back buffer.
    void Pass(GraphicsDevice& device, RenderTarget2D* target, const Texture2D& source, ShaderEffect& program,
        std::int32_t width, std::int32_t height, bool additive = false);
    void SetCamera(ShaderEffect& program, const SceneFrame& frame) const;
    void Exposure(GraphicsDevice& device);
    void Bloom(GraphicsDevice& device);
    void UpdateGrade(GraphicsDevice& device, const Vector3& fogColour);

    bool Disabled() const { return preparation_.Disabled(); }
    std::int32_t Width() const { return preparation_.Width(); }
    std::int32_t Height() const { return preparation_.Height(); }
    std::int32_t FrameIndex() const { return frameIndex_; }
    std::int32_t ExposureIndex() const { return exposureIndex_; }
    bool SnapExposure() const { return snapExposure_; }
    bool HistoryValid() const { return historyValid_; }
    bool GeometryReady() const { return geometryReady_; }
    const Texture2D* GradeTexture() const { return gradeTexture_.get(); }
    // Null before the targets are made; glow levels count from 1.
    RenderTarget2D* Target(UltraTargetRole role, int index = 0) const { return targets_.Find(role, index); }

private:
    void reflections(GraphicsDevice& device, const SceneFrame& frame);
    void fog(GraphicsDevice& device, const SceneFrame& frame, const UltraSun& sun);
    void tonemap(GraphicsDevice& device);
    void temporalResolve(GraphicsDevice& device, const SceneFrame& frame, const Matrix& inverseView);
    void lens(GraphicsDevice& device, const SceneFrame& frame, const Matrix& inverseView);
    void edgeSmoothing(GraphicsDevice& device);
    // The last pass: the internal size scaled onto the viewport, filtered by the sampler.
    void drawToBackBuffer(const Texture2D& source, ShaderEffect& program);
    void clearTarget(GraphicsDevice& device, RenderTarget2D& target, const Color& colour);

    UltraFinishPreparation preparation_;
    std::int32_t outputWidth_ = 0;
    std::int32_t outputHeight_ = 0;
    std::int32_t exposureIndex_ = 0;
    bool snapExposure_ = false;
    bool gradeValid_ = false;
    bool geometryReady_ = false;
    bool historyValid_ = false;
    bool haveLastTime_ = false;
    std::int32_t historyIndex_ = 0;
    Matrix projection_;
    Matrix previousViewProjection_;
    std::int64_t lastTime_ = 0;
    std::int32_t frameIndex_ = 0;
    Vector3 gradeKey_;
    // Set by a successful BeginGeometry or Begin, cleared by their ends:
    // an end without its begin draws nothing.
    bool geometryBegun_ = false;
    bool frameBegun_ = false;
    // Declared so that destruction releases the batch, the programs, the grade, then the targets.
    UltraFinishTargets targets_;
    std::unique_ptr<Texture2D> gradeTexture_;
    UltraFinishPrograms programs_;
    std::unique_ptr<SpriteBatch> batch_;
};

} // namespace OmbrixDravlin::Game
