#pragma once

#include "game/render/UltraTargetRole.h"
#include "game/render/UltraTargetDescription.h"

#include <array>
#include <memory>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class RenderTarget2D;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

// The render targets of the finishing pass, by role and index.
struct UltraFinishTargets {
    using RenderTarget2D = Microsoft::Xna::Framework::Graphics::RenderTarget2D;

    UltraFinishTargets();
    UltraFinishTargets(const UltraFinishTargets&) = delete;
    UltraFinishTargets& operator=(const UltraFinishTargets&) = delete;
    ~UltraFinishTargets();

    // Replaces the target of that role and index; throws a standard exception when
    // the device cannot make it, or makes one it cannot draw into.
    void Make(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const UltraTargetDescription& wanted);
    // Null when not made; glow levels count from 1.
    RenderTarget2D* Find(UltraTargetRole role, int index = 0) const;
    void Release();

    std::unique_ptr<RenderTarget2D> scene;
    std::array<std::unique_ptr<RenderTarget2D>, 4> luminance;
    std::array<std::unique_ptr<RenderTarget2D>, 2> exposure;
    std::array<std::unique_ptr<RenderTarget2D>, 6> glow; // level k at k - 1
    std::unique_ptr<RenderTarget2D> graded;
    std::unique_ptr<RenderTarget2D> geometry;
    std::unique_ptr<RenderTarget2D> occlusion;
    std::unique_ptr<RenderTarget2D> occlusionBlurred;
    std::unique_ptr<RenderTarget2D> occlusionTemp;
    std::unique_ptr<RenderTarget2D> reflection;
    std::unique_ptr<RenderTarget2D> fog;
    std::array<std::unique_ptr<RenderTarget2D>, 2> history;

private:
    std::unique_ptr<RenderTarget2D>& Slot(UltraTargetRole role, int index);
};

} // namespace OmbrixDravlin::Game
