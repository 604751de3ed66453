#pragma once

#include "engine/GpuMesh.h"
#include "framework/math/Color.h"

#include <memory>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class GraphicsDevice;
class Texture2D;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

class SceneShaders;
struct SceneFrame;

// Soft round shadows laid flat on the ground under objects, on frames that
// have no sun shadow map.
class BlobShadows {
public:
    static constexpr int PictureSize = 64;

    BlobShadows();
    BlobShadows(const BlobShadows&) = delete;
    BlobShadows& operator=(const BlobShadows&) = delete;
    ~BlobShadows();

    // Leaves depth Default, blend Opaque and rasterizer CullCounterClockwise
    // when it draws; touches nothing when it does not.
    void Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const SceneShaders& shaders);

    // Black, opaque inside 0.45 of the half-width and fading to nothing at the rim; rows top down.
    static std::vector<Microsoft::Xna::Framework::Color> Picture();

    Microsoft::Xna::Framework::Graphics::Texture2D* Texture() const { return blobTexture_.get(); }
    // The quads of the latest frame that drew any.
    const VraEngine::Graphics::GpuMesh& Mesh() const { return blobMesh_; }

private:
    void MakePicture(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device);

    std::unique_ptr<Microsoft::Xna::Framework::Graphics::BasicEffect> blobEffect_;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::Texture2D> blobTexture_;
    VraEngine::Graphics::GpuMesh blobMesh_;
};

} // namespace OmbrixDravlin::Game
