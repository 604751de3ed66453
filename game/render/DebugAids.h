#pragma once

#include "engine/DebugDraw.h"
#include "game/render/OnceNotice.h"

#include <memory>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class GraphicsDevice;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

struct SceneFrame;
struct WorldRenderAssets;

// The frame's aid boxes, lines and marker sprites, drawn over the finished
// picture without depth; the device's states are put back afterwards.
class DebugAids {
public:
    DebugAids();
    DebugAids(const DebugAids&) = delete;
    DebugAids& operator=(const DebugAids&) = delete;
    ~DebugAids();

    void Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets);

    // This frame's lines, the markers' diamonds included.
    const VraEngine::Graphics::DebugDraw& Lines() const { return debugDraw_; }

private:
    bool AimCamera(VraEngine::Graphics::Camera& camera, const SceneFrame& frame);
    void DrawMarkers(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets);

    VraEngine::Graphics::DebugDraw debugDraw_;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::BasicEffect> aidsEffect_;
    // A run of frames without a usable camera is logged once.
    OnceNotice cameraNotice_;
};

} // namespace OmbrixDravlin::Game
