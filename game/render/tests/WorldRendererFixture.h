#pragma once

// A world renderer over a device whose programs record what they are given,
// with stock effects, a one-chunk terrain and a camera at the origin looking
// down -Z; models are one-bone skinned models whose parts are triangles.

#include "engine/VertexLayout.h"
#include "framework/graphics/AnimationClipEXT.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/SkinnedModelEXT.h"
#include <numbers>
#include "game/render/SceneFrame.h"
#include "game/render/WorldRenderAssets.h"
#include "game/render/WorldRenderer.h"
#include "game/render/tests/ShaderDeviceFixture.h"
#include "game/terrain/TerrainRenderer.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace GameRenderTest {

// The device's states at one draw.
struct DrawState {
    std::string blend;
    std::string depth;
    int cull = 0;
    float depthBias = 0.0f;
    float slopeBias = 0.0f;
};

class WorldRendererFixture : public ShaderDeviceFixture {
protected:
    using BasicEffect = Microsoft::Xna::Framework::Graphics::BasicEffect;
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using SkinnedEffect = Microsoft::Xna::Framework::Graphics::SkinnedEffect;
    using SkinnedModelEXT = Microsoft::Xna::Framework::Graphics::SkinnedModelEXT;
    using Texture2D = Microsoft::Xna::Framework::Graphics::Texture2D;
    using Vector3 = Microsoft::Xna::Framework::Vector3;

    void SetUp() override
    {
        ShaderDeviceFixture::SetUp();
        environment.Unset("OMBRIX_EFFECTS_DEBUG");
        for (auto* slot : {&sky, &terrainEffect, &grass, &cubes})
            *slot = std::make_unique<BasicEffect>(*device);
        models = std::make_unique<SkinnedEffect>(*device);
        for (auto& sheet : sheets)
            sheet = std::make_unique<BasicEffect>(*device);
        world = std::make_unique<OmbrixDravlin::Worlds::World>(1);
        terrain = std::make_unique<OmbrixDravlin::Game::TerrainRenderer>(*device, *world, atlas, coverage, false,
            std::vector<std::uint16_t>{}, nullptr, false, nullptr);

        assets.skyEffect = sky.get();
        assets.terrainEffect = terrainEffect.get();
        assets.grassEffect = grass.get();
        assets.cubeEffect = cubes.get();
        assets.modelEffect = models.get();
        for (std::size_t i = 0; i < sheets.size(); ++i)
            assets.sheetEffects[i] = sheets[i].get();
        assets.terrain = terrain.get();

        frame.hasWorld = true;
        frame.drawTerrain = true;
        LookFrom(Vector3(0, 0, 0), Vector3(0, 0, -1), std::numbers::pi_v<float> / 2.0f, 1.0f);
        renderer().duringDraw = [this] { states.push_back(StateNow()); };
    }

    void TearDown() override
    {
        renderer().duringDraw = nullptr;
        modelsMade.clear();
        terrain.reset();
        sheets = {};
        models.reset();
        sky.reset();
        terrainEffect.reset();
        grass.reset();
        cubes.reset();
        ShaderDeviceFixture::TearDown();
    }

    void LookFrom(const Vector3& eye, const Vector3& target, float fieldOfView, float aspect)
    {
        frame.cameraPosition = eye;
        frame.cameraTarget = target;
        frame.fieldOfView = fieldOfView;
        frame.aspectRatio = aspect;
        frame.view = Matrix::CreateLookAt(eye, target, Vector3::Up);
        frame.projection = Matrix::CreatePerspectiveFieldOfView(fieldOfView, aspect, 0.1f, 2000.0f);
        frame.reliefCentre = target;
    }

    // A model whose parts have the given names, each drawing `triangles` triangles.
    SkinnedModelEXT& MakeModel(const std::vector<std::string>& partNames, int triangles = 1)
    {
        auto model = std::make_unique<SkinnedModelEXT>();
        model->BoneCount = 1;
        model->SkeletonHierarchy = {-1};
        model->BindPose = {Matrix::getIdentityProperty()};
        model->InverseBindPose = {Matrix::getIdentityProperty()};
        Microsoft::Xna::Framework::Graphics::AnimationClipEXT clip;
        clip.Duration = System::TimeSpan::FromSeconds(1.0);
        model->Clips["idle"] = clip;
        for (const std::string& name : partNames) {
            auto vertices = std::make_unique<Microsoft::Xna::Framework::Graphics::VertexBuffer>(*device,
                VraEngine::Graphics::VertexLayout::PositionNormalTextureSkinned().Declaration(), 3,
                Microsoft::Xna::Framework::Graphics::BufferUsage::None);
            auto indices = std::make_unique<Microsoft::Xna::Framework::Graphics::IndexBuffer>(*device, 3 * triangles);
            auto part = std::make_unique<Microsoft::Xna::Framework::Graphics::ModelMeshPart>(
                vertices.get(), indices.get(), 3, triangles, 0, 0);
            model->AddPartEXT(name, std::move(vertices), std::move(indices), std::move(part), Texture2D(*device, 2, 2));
        }
        modelsMade.push_back(std::move(model));
        return *modelsMade.back();
    }

    // An instance 10 units ahead of the camera.
    static OmbrixDravlin::Game::SceneModel Instance(SkinnedModelEXT& model)
    {
        OmbrixDravlin::Game::SceneModel instance;
        instance.model = &model;
        instance.clip = "idle";
        instance.world = Matrix::CreateTranslation(0, 0, -10);
        instance.cullCentre = Vector3(0, 0, -10);
        instance.cullRadius = 1.0f;
        instance.counted = true;
        return instance;
    }

    std::string DrawQuietly(OmbrixDravlin::Game::WorldRenderer& renderer)
    {
        testing::internal::CaptureStdout();
        try {
            renderer.Draw(*device, frame, assets, {});
        } catch (const std::exception& error) {
            testing::internal::GetCapturedStdout();
            ADD_FAILURE() << "Draw threw: " << error.what();
            return {};
        }
        return testing::internal::GetCapturedStdout();
    }

    DrawState StateNow() const
    {
        using namespace Microsoft::Xna::Framework::Graphics;
        DrawState state;
        const BlendState& blend = device->getBlendStateProperty();
        state.blend = blend.SharesSettingsWith(BlendState::Opaque)           ? "Opaque"
            : blend.SharesSettingsWith(BlendState::AlphaBlend)               ? "AlphaBlend"
            : blend.SharesSettingsWith(BlendState::NonPremultiplied)         ? "NonPremultiplied"
                                                                             : "other";
        const DepthStencilState& depth = device->getDepthStencilStateProperty();
        state.depth = depth.SharesSettingsWith(DepthStencilState::Default) ? "Default"
            : depth.SharesSettingsWith(DepthStencilState::DepthRead)       ? "DepthRead"
                                                                           : "other";
        const RasterizerState& rasterizer = device->getRasterizerStateProperty();
        state.cull = static_cast<int>(rasterizer.getCullModeProperty());
        state.depthBias = rasterizer.getDepthBiasProperty();
        state.slopeBias = rasterizer.getSlopeScaleDepthBiasProperty();
        return state;
    }

    std::unique_ptr<BasicEffect> sky;
    std::unique_ptr<BasicEffect> terrainEffect;
    std::unique_ptr<BasicEffect> grass;
    std::unique_ptr<BasicEffect> cubes;
    std::unique_ptr<SkinnedEffect> models;
    std::array<std::unique_ptr<BasicEffect>, 6> sheets;
    std::unique_ptr<OmbrixDravlin::Worlds::World> world;
    OmbrixDravlin::Game::TileAtlas atlas;
    OmbrixDravlin::Game::TileCoverageTable coverage =
        OmbrixDravlin::Game::TileCoverageTable(441, OmbrixDravlin::Game::kCoverageOpaque);
    std::unique_ptr<OmbrixDravlin::Game::TerrainRenderer> terrain;
    std::vector<std::unique_ptr<SkinnedModelEXT>> modelsMade;

    OmbrixDravlin::Game::WorldRenderAssets assets;
    OmbrixDravlin::Game::SceneFrame frame;
    std::vector<DrawState> states;
};

} // namespace GameRenderTest
