#include "game/render/BlobShadows.h"

#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/Texture2D.h"
#include "game/render/FrameCamera.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneMeshes.h"
#include "game/render/SceneShaders.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using VraEngine::Graphics::VertexLayout;

// Lifted off the ground so that the blob does not fight the surface under it for depth.
constexpr float BlobLift = 0.015f;

// NaN counts as 0.
int ByteOf(float unit)
{
    const float clamped = unit > 0.0f ? std::min(unit, 1.0f) : 0.0f;
    return static_cast<int>(std::round(clamped * 255.0f));
}

} // namespace

BlobShadows::BlobShadows() = default;

BlobShadows::~BlobShadows() = default;

std::vector<Color> BlobShadows::Picture()
{
    std::vector<Color> texels;
    texels.reserve(PictureSize * PictureSize);
    for (int i = 0; i < PictureSize; ++i) {
        for (int j = 0; j < PictureSize; ++j) {
            const float x = 2.0f * (static_cast<float>(j) + 0.5f) / PictureSize - 1.0f;
            const float y = 2.0f * (static_cast<float>(i) + 0.5f) / PictureSize - 1.0f;
            const float d = std::sqrt(x * x + y * y);
            const float t = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
            texels.emplace_back(0, 0, 0, ByteOf(1.0f - t * t * (3.0f - 2.0f * t)));
        }
    }
    return texels;
}

void BlobShadows::MakePicture(GraphicsDevice& device)
{
    const std::vector<Color> texels = Picture();
    auto texture = std::make_unique<Microsoft::Xna::Framework::Graphics::Texture2D>(device, PictureSize, PictureSize);
    texture->SetData(texels.data(), static_cast<int>(texels.size()));
    auto effect = std::make_unique<BasicEffect>(device);
    effect->setVertexColorEnabledProperty(true);
    effect->setTextureEnabledProperty(true);
    effect->setTextureProperty(texture.get());
    blobTexture_ = std::move(texture);
    blobEffect_ = std::move(effect);
}

void BlobShadows::Draw(GraphicsDevice& device, const SceneFrame& frame, const SceneShaders& shaders)
{
    using namespace Microsoft::Xna::Framework::Graphics;
    if (frame.blobShadows.empty())
        return;
    if (!blobTexture_)
        MakePicture(device);
    // The sun's shadow map draws these shadows itself.
    if (shaders.ShadowMapsValid())
        return;
    const VertexLayout& layout = VertexLayout::PositionColorTexture();
    VraEngine::Graphics::MeshBuilder builder(layout.Attributes());
    for (const SceneBlobShadow& blob : frame.blobShadows) {
        builder.color = Color(255, 255, 255, ByteOf(blob.strength));
        builder.AddBillboard(blob.position + Vector3(0.0f, BlobLift, 0.0f), Vector2(2.0f * blob.radius),
            Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f), {0.0f, 0.0f, 1.0f, 1.0f}, Vector2(0.5f, 0.5f),
            0.0f);
    }
    UploadSceneMesh(device, blobMesh_, builder.Mesh(), layout);
    GiveFrameCamera(*blobEffect_, frame);
    device.setBlendStateProperty(BlendState::NonPremultiplied);
    device.setDepthStencilStateProperty(DepthStencilState::DepthRead);
    device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
    blobMesh_.Draw(device, *blobEffect_);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
    device.setBlendStateProperty(BlendState::Opaque);
}

} // namespace OmbrixDravlin::Game
