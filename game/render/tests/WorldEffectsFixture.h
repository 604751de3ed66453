#pragma once

// A world-effects test bench: a recording device whose GLSL programs record
// their uniforms, six textured sprite-sheet effects, a cube effect, and a
// frame seen from above the origin.

#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/Texture2D.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneShaders.h"
#include "game/render/UltraSceneAssets.h"
#include "game/render/WorldEffects.h"
#include "game/render/WorldRenderAssets.h"
#include "game/render/tests/ShaderDeviceFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace GameRenderTest {

class WorldEffectsFixture : public ShaderDeviceFixture {
protected:
    using BasicEffect = Microsoft::Xna::Framework::Graphics::BasicEffect;
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using SceneQuad = OmbrixDravlin::Game::SceneQuad;
    using Texture2D = Microsoft::Xna::Framework::Graphics::Texture2D;
    using Vector2 = Microsoft::Xna::Framework::Vector2;
    using Vector3 = Microsoft::Xna::Framework::Vector3;

    // The Ultra particle program is the last one the scene programs compile.
    static constexpr std::size_t UltraParticleCompileIndex = 18;

    void SetUp() override
    {
        ShaderDeviceFixture::SetUp();
        environment.Unset("OMBRIX_EFFECTS_DEBUG");
        for (std::size_t sheet = 0; sheet < sheetEffects.size(); ++sheet) {
            sheetTextures[sheet] = std::make_unique<Texture2D>(*device, 2, 2);
            sheetEffects[sheet] = TexturedEffect(sheetTextures[sheet].get());
            assets.sheetEffects[sheet] = sheetEffects[sheet].get();
        }
        cubeTexture = std::make_unique<Texture2D>(*device, 2, 2);
        cubeEffect = TexturedEffect(cubeTexture.get());
        assets.cubeEffect = cubeEffect.get();
        frame.hasWorld = true;
        frame.cameraPosition = Vector3(0, 10, 20);
        frame.cameraTarget = Vector3(0, 0, 0);
        frame.fieldOfView = 1.0f;
        frame.aspectRatio = 800.0f / 480.0f;
        frame.view = Matrix::CreateLookAt(frame.cameraPosition, frame.cameraTarget, Vector3(0, 1, 0));
        frame.projection = Matrix::CreatePerspectiveFieldOfView(1.0f, frame.aspectRatio, 0.1f, 500.0f);
        renderer().clearCalls();
        renderer().draws.clear();
    }

    void TearDown() override
    {
        effects.reset();
        shaders.reset();
        for (auto& effect : sheetEffects)
            effect.reset();
        cubeEffect.reset();
        for (auto& texture : sheetTextures)
            texture.reset();
        cubeTexture.reset();
        ShaderDeviceFixture::TearDown();
    }

    std::unique_ptr<BasicEffect> TexturedEffect(Texture2D* texture)
    {
        auto effect = std::make_unique<BasicEffect>(*device);
        effect->setTextureEnabledProperty(true);
        effect->setTextureProperty(texture);
        return effect;
    }

    // Compiles the scene programs; with `mapsValid` a shadow frame with both
    // cascades has run, so the programs sample the maps; with `ultra` the frame
    // is an Ultra frame and its Ultra programs are active when they compiled.
    void PrepareShaders(bool mapsValid, bool ultra = false)
    {
        frame.ultraOn = ultra;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(shaders->Prepare(*device));
        testing::internal::GetCapturedStdout();
        if (mapsValid) {
            shaders->BeginShadowPass(*device, frame, 0);
            shaders->BeginShadowPass(*device, frame, 1);
            shaders->EndShadowPass(*device);
        }
        BasicEffect terrain(*device);
        testing::internal::CaptureStdout();
        shaders->SetFrame(*device, frame, terrain, ultra ? &ultraAssets : nullptr);
        testing::internal::GetCapturedStdout();
        renderer().clearCalls();
        renderer().draws.clear();
    }

    static SceneQuad Quad(const Vector3& position, float glow = 1.0f)
    {
        SceneQuad quad;
        quad.position = position;
        quad.size = Vector2(1, 1);
        quad.right = Vector3(1, 0, 0);
        quad.up = Vector3(0, 1, 0);
        quad.uv = {0, 0, 1, 1};
        quad.glow = glow;
        return quad;
    }

    const VRA::Internal::Renderers::ITextureRenderer* RendererOf(const Texture2D& texture) const
    {
        return texture.GetTextureRendererInternal().get();
    }

    const VRA::Internal::Renderers::IEffectRenderer* ProgramOf(
        const Microsoft::Xna::Framework::Graphics::ShaderEffect* effect) const
    {
        return effect == nullptr ? nullptr : effect->GetEffectRendererPtr();
    }

    // Each draw with the blend, depth and cull states it ran under, render
    // target changes as "target <count>", and last the states left behind
    // ("end ..."). States start at the device's defaults.
    std::vector<std::string> Timeline() const
    {
        std::vector<std::string> events;
        std::string blend = "Opaque", depth = "Default", cull = "CounterClockwise";
        for (const std::string& call : renderer_->calls) {
            std::istringstream words(call);
            std::string name;
            words >> name;
            if (name == "ApplyBlendState") {
                int colourSource = 0, alphaSource = 0, colourDestination = 0;
                words >> colourSource >> alphaSource >> colourDestination;
                blend = BlendName(colourSource, colourDestination);
            } else if (name == "ApplyDepthStencilState") {
                int enable = 0, write = 0;
                words >> enable >> write;
                depth = !enable ? "None" : write ? "Default" : "DepthRead";
            } else if (name == "ApplyRasterizerState") {
                int mode = 0;
                words >> mode;
                cull = mode == 0 ? "None" : mode == 1 ? "Clockwise" : "CounterClockwise";
            } else if (name == "SetRenderTargets") {
                int count = 0;
                words >> count;
                events.push_back("target " + std::to_string(count));
            } else if (name.rfind("Draw", 0) == 0) {
                events.push_back("draw " + blend + " " + depth + " " + cull);
            }
        }
        events.push_back("end " + blend + " " + depth + " " + cull);
        return events;
    }

    static std::string BlendName(int source, int destination)
    {
        if (source == 0 && destination == 1)
            return "Opaque";
        if (source == 0 && destination == 5)
            return "AlphaBlend";
        if (source == 4 && destination == 5)
            return "NonPremultiplied";
        return std::to_string(source) + "/" + std::to_string(destination);
    }

    // Float `index` of vertex `vertex` of a draw's uploaded bytes.
    static float VertexFloat(const VRA::Testing::RecordedDraw& draw, int stride, int vertex, int index)
    {
        float value = 0;
        std::memcpy(&value, draw.vertexBytes.data() + vertex * stride + 4 * index, sizeof value);
        return value;
    }

    static std::size_t VertexCount(const VRA::Testing::RecordedDraw& draw, int stride)
    {
        return draw.vertexBytes.size() / static_cast<std::size_t>(stride);
    }

    const std::vector<VRA::Testing::RecordedDraw>& Draws() const { return renderer_->draws; }

    std::array<std::unique_ptr<Texture2D>, 6> sheetTextures;
    std::array<std::unique_ptr<BasicEffect>, 6> sheetEffects;
    std::unique_ptr<Texture2D> cubeTexture;
    std::unique_ptr<BasicEffect> cubeEffect;
    OmbrixDravlin::Game::WorldRenderAssets assets;
    OmbrixDravlin::Game::UltraSceneAssets ultraAssets;
    OmbrixDravlin::Game::SceneFrame frame;
    std::unique_ptr<OmbrixDravlin::Game::SceneShaders> shaders = std::make_unique<OmbrixDravlin::Game::SceneShaders>();
    std::unique_ptr<OmbrixDravlin::Game::WorldEffects> effects = std::make_unique<OmbrixDravlin::Game::WorldEffects>();
};

} // namespace GameRenderTest
