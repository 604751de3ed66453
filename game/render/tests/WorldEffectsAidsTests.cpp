#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"
#include "game/render/tests/WorldEffectsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::SceneAidBox;
using OmbrixDravlin::Game::SceneAidLine;
using OmbrixDravlin::Game::SceneAidMarker;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::SceneSheet;

// Seen from the origin down -z, so a marker's depth is minus its z.
class WorldEffectsAidsTest : public GameRenderTest::WorldEffectsFixture {
protected:
    void SetUp() override
    {
        WorldEffectsFixture::SetUp();
        frame.cameraPosition = Vector3();
        frame.view = Matrix::CreateLookAt(Vector3(), Vector3(0, 0, -1), Vector3(0, 1, 0));
    }

    static SceneAidMarker Marker(SceneSheet sheet, float depth)
    {
        SceneAidMarker marker;
        marker.position = Vector3(0, 0, -depth);
        marker.color = Color(200, 100, 50, 255);
        marker.sheet = sheet;
        marker.uv = {0, 0, 0.5f, 0.5f};
        return marker;
    }

    std::string DrawQuietly()
    {
        testing::internal::CaptureStdout();
        effects->DrawAids(*device, frame, assets);
        return testing::internal::GetCapturedStdout();
    }

    std::size_t LineCount() const { return effects->Aids().Lines().Vertices().size() / 2; }
};

TEST_F(WorldEffectsAidsTest, MarkersOfSheetsZeroAndOneDrawInFrontOfTheEyeWithTheirDiamonds)
{
    frame.aidMarkers = {Marker(1, 20), Marker(0, 0.05f), Marker(0, 0.06f), Marker(2, 10), Marker(7, 10)};
    effects->DrawAids(*device, frame, assets);

    ASSERT_EQ(Draws().size(), 3u) << "sheet 0's marker, sheet 1's marker, then the lines";
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*sheetTextures[0]));
    EXPECT_EQ(Draws()[1].params.texture0, RendererOf(*sheetTextures[1]));
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(Draws()[i].primitiveCount, 2);
        EXPECT_TRUE(Draws()[i].params.textureEnabled);
        EXPECT_FALSE(Draws()[i].params.fogEnabled);
        EXPECT_FALSE(Draws()[i].params.lightingEnabled);
    }
    // 0.06 in front: 24 pixels are far less than the smallest marker.
    EXPECT_NEAR(std::abs(VertexFloat(Draws()[0], 20, 0, 0)), 0.325f, 1e-6f);
    // 20 in front: 24 pixels of 480 at a vertical field of view of 1 radian.
    const float size = 20.0f * (2.0f * std::tan(0.5f) / 480.0f) * 24.0f;
    ASSERT_GT(size, 0.65f);
    EXPECT_NEAR(std::abs(VertexFloat(Draws()[1], 20, 0, 0)), size / 2, 1e-5f);

    ASSERT_EQ(LineCount(), 8u) << "two diamonds; the skipped markers have none";
    const auto& lines = effects->Aids().Lines().Vertices();
    EXPECT_EQ(lines[0].Position, Vector3(0, 0.75f * 0.65f, -0.06f));
    EXPECT_EQ(lines[1].Position, Vector3(0.75f * 0.65f, 0, -0.06f));
    EXPECT_EQ(lines[7].Position, Vector3(0, 0.75f * 0.65f, -0.06f)) << "a closed loop";
    EXPECT_EQ(lines[0].Color, Color(200, 100, 50, 255));
}

TEST_F(WorldEffectsAidsTest, BoxesAndLinesDrawOverEverythingAndTheCallersStatesComeBack)
{
    using namespace Microsoft::Xna::Framework::Graphics;
    device->setBlendStateProperty(BlendState::AlphaBlend);
    device->setRasterizerStateProperty(RasterizerState::CullClockwise);
    frame.aidBoxes = {SceneAidBox{Vector3(0, 0, -5), Vector3(1, 1, 1), Color(255, 0, 0, 255)}};
    frame.aidLines = {SceneAidLine{Vector3(), Vector3(0, 0, -9), Color(0, 255, 0, 255)}};
    frame.aidMarkers = {Marker(0, 3)};
    effects->DrawAids(*device, frame, assets);

    EXPECT_EQ(LineCount(), 12u + 1u + 4u);
    EXPECT_EQ(Timeline(), (std::vector<std::string>{
                              "draw NonPremultiplied None None", // the marker
                              "draw AlphaBlend None None",       // the lines, with the line drawer's own blend
                              "end AlphaBlend Default Clockwise",
                          }));

    frame.aidBoxes.clear();
    frame.aidMarkers.clear();
    renderer().draws.clear();
    effects->DrawAids(*device, frame, assets);
    EXPECT_EQ(LineCount(), 1u) << "each frame starts a new list";
    EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(WorldEffectsAidsTest, NoAidsDrawNothing)
{
    effects->DrawAids(*device, frame, assets);
    EXPECT_TRUE(renderer().calls.empty());

    assets.sheetEffects[0] = nullptr;
    frame.aidMarkers = {Marker(0, 3)};
    effects->DrawAids(*device, frame, assets);
    ASSERT_EQ(Draws().size(), 1u) << "a marker without its sheet still has its diamond";
    EXPECT_EQ(LineCount(), 4u);
}

TEST_F(WorldEffectsAidsTest, AFrameWhoseCameraCannotBeMadeSkipsTheAidsAndSaysSoOncePerRun)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(SceneFrame&)> spoil;
    };
    const Case cases[] = {
        {"view NaN", [nan](SceneFrame& f) { f.view.M41 = nan; }},
        {"projection infinite", [infinity](SceneFrame& f) { f.projection.M11 = infinity; }},
        {"projection singular", [](SceneFrame& f) { f.projection = Matrix(); }},
        {"eye NaN", [nan](SceneFrame& f) { f.cameraPosition.Y = nan; }},
        {"field of view infinite", [infinity](SceneFrame& f) { f.fieldOfView = infinity; }},
    };
    frame.aidLines = {SceneAidLine{Vector3(), Vector3(0, 0, -9), Color(0, 255, 0, 255)}};
    frame.aidMarkers = {Marker(0, 3)};
    const SceneFrame good = frame;
    for (const Case& c : cases) {
        frame = good;
        c.spoil(frame);
        renderer().clearCalls();
        std::string log;
        ASSERT_NO_THROW(log = DrawQuietly()) << c.name;
        EXPECT_EQ(log,
            "OmbrixDravlinVRA: debug aids not drawn: the frame's camera is not finite or not invertible.\n")
            << c.name;
        EXPECT_TRUE(renderer().calls.empty()) << c.name;
        EXPECT_EQ(DrawQuietly(), "") << c.name << ": a second bad frame in a row is not logged again";

        frame = good;
        renderer().draws.clear();
        EXPECT_EQ(DrawQuietly(), "");
        EXPECT_EQ(Draws().size(), 2u) << "a good frame draws again";
    }
}

} // namespace
