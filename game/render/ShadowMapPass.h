#pragma once

#include "engine/GpuMesh.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class Texture2D;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

class SceneShaders;
struct SceneFrame;
struct WorldRenderAssets;

// Fills the sun's two shadow-map cascades with the frame's casters: terrain,
// cubes, sprites standing up to face the sun, and skinned models near enough
// to the camera target. The near cascade is redrawn every frame, the far one
// every third frame, on a camera cut and whenever the maps were not valid.
class ShadowMapPass {
public:
    static constexpr float NearModelReach = 32.0f;
    static constexpr float FarModelReach = 110.0f;

    // Leaves the back buffer bound, the viewport as it was and CullCounterClockwise.
    // `bones` is scratch for the models' bone palettes.
    void Render(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets, SceneShaders& shaders, std::vector<Microsoft::Xna::Framework::Matrix>& bones);

    // Shadow frames without a camera cut, wrapping around.
    std::uint32_t FrameCounter() const { return shadowFrameCounter_; }

    // Horizontal and at right angles to the sunlight; (1, 0, 0) under a sun straight overhead.
    static Microsoft::Xna::Framework::Vector3 SpriteAxis(const Microsoft::Xna::Framework::Vector3& sun);

    // What casts into both cascades. Kept from frame to frame so that a
    // steady frame refills the buffers instead of making new ones.
    struct Casters {
        bool terrain = false;
        VraEngine::Graphics::GpuMesh cubes;
        // sprites[i] is drawn with spriteTextures[i]; meshes past the textures' count are spare.
        std::vector<VraEngine::Graphics::GpuMesh> sprites;
        std::vector<Microsoft::Xna::Framework::Graphics::Texture2D*> spriteTextures;
    };

private:
    std::uint32_t shadowFrameCounter_ = 0;
    Casters casters_;
};

} // namespace OmbrixDravlin::Game
