// The Ultra finishing pass on Mesa: hand-made scene and geometry targets go
// in, the targets the passes write are read back.

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/Texture2D.h"
#include "framework/math/Color.h"
#include "framework/math/HalfVector4.h"
#include "framework/math/Vector4.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"
#include "game/render/SceneFrame.h"
#include "game/render/UltraExposure.h"
#include "game/render/UltraFinish.h"
#include "game/render/UltraShaderMath.h"
#include "game/render/UltraSun.h"
#include "game/render/UltraTonemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Vector4;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::RenderTarget2D;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using Microsoft::Xna::Framework::Graphics::PackedVector::HalfVector4;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::UltraFinish;
using OmbrixDravlin::Game::UltraSun;
using OmbrixDravlin::Game::UltraTargetRole;

const float kTanHalf = 0.57735027f; // 60 degrees high

// A camera at the origin looking down -z; view space is world space.
SceneFrame CornerFrame(int width, int height)
{
    SceneFrame frame;
    frame.projection = Matrix::CreatePerspectiveFieldOfView(
        1.0471976f, static_cast<float>(width) / static_cast<float>(height), 0.1f, 200.0f);
    frame.cameraTarget = Vector3(0, 0, -10);
    return frame;
}

// The data transfers keep the framework's rows, top row first; the passes
// address GL's rows, bottom row first. The helpers below take and give the
// passes' rows.
std::vector<Vector4> InPassRows(const std::vector<Vector4>& texels, int width, int height)
{
    std::vector<Vector4> flipped;
    for (int y = height - 1; y >= 0; --y)
        flipped.insert(flipped.end(), texels.begin() + static_cast<std::ptrdiff_t>(y) * width,
            texels.begin() + static_cast<std::ptrdiff_t>(y + 1) * width);
    return flipped;
}

std::vector<Vector4> ReadTarget(const RenderTarget2D& target)
{
    const int count = target.getWidthProperty() * target.getHeightProperty();
    std::vector<Vector4> texels;
    if (target.getFormatProperty() == Microsoft::Xna::Framework::Graphics::SurfaceFormat::Color) {
        std::vector<Color> colours(static_cast<std::size_t>(count));
        target.GetData(colours.data(), count);
        for (const Color& c : colours)
            texels.push_back(c.ToVector4());
    } else {
        std::vector<HalfVector4> halves(static_cast<std::size_t>(count));
        target.GetData(halves.data(), count);
        for (const HalfVector4& h : halves)
            texels.push_back(h.ToVector4());
    }
    return InPassRows(texels, target.getWidthProperty(), target.getHeightProperty());
}

// Fills a target the way a pass would have drawn it; a bound target cannot take data.
void FillHdr(GraphicsDevice& device, RenderTarget2D& target, const std::function<Vector4(int x, int y)>& paint)
{
    device.SetRenderTarget(nullptr);
    std::vector<HalfVector4> texels;
    for (int y = target.getHeightProperty() - 1; y >= 0; --y) {
        for (int x = 0; x < target.getWidthProperty(); ++x)
            texels.emplace_back(paint(x, y));
    }
    target.SetData(texels.data(), static_cast<int>(texels.size()));
    device.SetRenderTarget(&target);
}

// A floor one block below the eye meeting a wall six blocks ahead: the
// geometry target's view normal (octahedral), depth and reflection weight.
struct Corner {
    int width;
    int height;
    float wallDepth = 6.0f;
    float floorReflection = 0.0f;

    // The view ray's slope through the centre of texel row y.
    float RayY(int y) const { return ((static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2 - 1) * kTanHalf; }
    // No wall (sky above the floor) when wallDepth is 0.
    bool IsFloor(int y) const { return RayY(y) < 0.0f && (wallDepth <= 0.0f || -1.0f / RayY(y) < wallDepth); }
    Vector4 At(int, int y) const
    {
        if (IsFloor(y))
            return Vector4(0.0f, 1.0f, -1.0f / RayY(y), floorReflection);
        return Vector4(0.0f, 0.0f, wallDepth, 0.0f);
    }
    // The first wall row above the floor.
    int CornerRow() const
    {
        int row = 0;
        while (IsFloor(row))
            ++row;
        return row;
    }
};

class UltraFinishRealGlTest : public testing::Test {
protected:
    UltraFinishRealGlTest() : headless_(kWidth, kHeight), device_(headless_.Device()) {}

    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    // Begins a frame cleared to clear, lets paint fill the scene, ends without geometry.
    void FlatFrame(UltraFinish& ultra, const Color& clear,
        const std::function<void(GraphicsDevice&, RenderTarget2D&)>& paint = {},
        const SceneFrame& frame = CornerFrame(kWidth, kHeight))
    {
        testing::internal::CaptureStdout();
        const bool begun = ultra.Begin(device_, clear, kWidth, kHeight);
        ASSERT_EQ(testing::internal::GetCapturedStdout(), "") << "every program compiles and every target is made";
        ASSERT_TRUE(begun);
        if (paint)
            paint(device_, *ultra.Target(UltraTargetRole::Scene));
        ultra.End(device_, frame, UltraSun{});
    }

    // A geometry pass that drew nothing: sky everywhere, so no fog,
    // reflection or occlusion shows, and the temporal pass runs.
    void SkyGeometry(UltraFinish& ultra)
    {
        const SceneFrame frame = CornerFrame(kWidth, kHeight);
        ultra.Jitter(frame.projection, kWidth, kHeight);
        testing::internal::CaptureStdout();
        ASSERT_TRUE(ultra.BeginGeometry(device_, kWidth, kHeight));
        testing::internal::GetCapturedStdout();
        ASSERT_NE(ultra.EndGeometry(device_, frame, Vector3(0, -1, 0)), nullptr);
    }

    // The geometry pass of the corner; returns the blurred occlusion.
    RenderTarget2D* CornerGeometry(UltraFinish& ultra, const Corner& corner)
    {
        const SceneFrame frame = CornerFrame(kWidth, kHeight);
        ultra.Jitter(frame.projection, kWidth, kHeight);
        testing::internal::CaptureStdout();
        const bool begun = ultra.BeginGeometry(device_, kWidth, kHeight);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        if (!begun)
            return nullptr;
        RenderTarget2D& geometry = *ultra.Target(UltraTargetRole::Geometry);
        std::vector<Vector4> texels;
        for (int y = kHeight - 1; y >= 0; --y) {
            for (int x = 0; x < kWidth; ++x)
                texels.push_back(corner.At(x, y));
        }
        device_.SetRenderTarget(nullptr);
        geometry.SetData(texels.data(), static_cast<int>(texels.size()));
        device_.SetRenderTarget(&geometry);
        // The sun straight overhead.
        return ultra.EndGeometry(device_, frame, Vector3(0, -1, 0));
    }

    float Exposure(const UltraFinish& ultra) const
    {
        return ReadTarget(*ultra.Target(UltraTargetRole::Exposure, ultra.ExposureIndex()))[0].X;
    }

    VraTest::HeadlessGlDevice headless_;
    GraphicsDevice& device_;
};

TEST_F(UltraFinishRealGlTest, TheFirstExposureIsTheTargetOfTheScenesMeanLuminance)
{
    struct Case {
        const char* what;
        Color clear;
        float expected;
    };
    const float grey = 128.0f / 255.0f;
    const std::vector<Case> cases = {
        // The logarithm's floor: the brightest exposure.
        {"black", Color(0, 0, 0), 1.8f},
        {"grey", Color(128, 128, 128),
            OmbrixDravlin::Game::ExposureTarget(
                OmbrixDravlin::Game::Luminance(OmbrixDravlin::Game::Linear(Vector3(grey, grey, grey))))},
        {"white", Color(255, 255, 255), 0.85f},
    };
    for (const Case& c : cases) {
        UltraFinish ultra;
        FlatFrame(ultra, c.clear);
        EXPECT_NEAR(Exposure(ultra), c.expected, 0.005f) << c.what;
    }
}

TEST_F(UltraFinishRealGlTest, TheExposureThenMovesFourPercentOfTheWayPerFrame)
{
    UltraFinish ultra;
    FlatFrame(ultra, Color(255, 255, 255));
    ASSERT_NEAR(Exposure(ultra), 0.85f, 0.005f);
    float expected = 0.85f;
    for (int frame = 0; frame < 3; ++frame) {
        FlatFrame(ultra, Color(0, 0, 0));
        expected = OmbrixDravlin::Game::AdaptExposure(expected, 1.8f, 0.04f);
        EXPECT_NEAR(Exposure(ultra), expected, 0.005f) << "frame " << frame;
    }
}

TEST_F(UltraFinishRealGlTest, OnlyABrightTexelGlowsAndItsGlowSpreads)
{
    struct Case {
        const char* what;
        float value;
        bool glows;
    };
    // Black around sets the exposure to 1.8: white passes the knee, dim grey does not.
    const std::vector<Case> cases = {{"white", 1.0f, true}, {"very bright", 3.0f, true}, {"dim", 0.4f, false}};
    UltraFinish ultra;
    for (const Case& c : cases) {
        FlatFrame(ultra, Color(0, 0, 0));
        FlatFrame(ultra, Color(0, 0, 0), [&c](GraphicsDevice& device, RenderTarget2D& scene) {
            FillHdr(device, scene, [&c](int x, int y) {
                return x >= 30 && x < 34 && y >= 22 && y < 26 ? Vector4(c.value, c.value, c.value, 1) : Vector4(0, 0, 0, 1);
            });
        });
        const RenderTarget2D& level1 = *ultra.Target(UltraTargetRole::Glow, 1);
        ASSERT_EQ(level1.getWidthProperty(), 32);
        const std::vector<Vector4> glow = ReadTarget(level1);
        const auto at = [&](int x, int y) { return glow[static_cast<std::size_t>(y) * 32 + x].X; };
        if (!c.glows) {
            float brightest = 0.0f;
            for (const Vector4& texel : glow)
                brightest = std::max({brightest, texel.X, texel.Y, texel.Z});
            EXPECT_EQ(brightest, 0.0f) << c.what;
            continue;
        }
        // The block covers level-1 texels 15 and 16 of rows 11 and 12.
        const float centre = at(15, 11);
        EXPECT_GT(centre, 0.05f) << c.what;
        EXPECT_GT(at(20, 11), 0.0f) << c.what << ": spreads beyond the block";
        EXPECT_LT(at(20, 11), centre) << c.what;
        EXPECT_LT(at(25, 11), at(20, 11)) << c.what << ": and fades with distance";
    }
}

// A bright block in the middle of a square picture whose glow levels all
// halve exactly: the glow must spread evenly to both sides along each axis,
// not drift towards the picture's origin level by level.
TEST_F(UltraFinishRealGlTest, TheGlowStaysCentredOnItsSource)
{
    constexpr int kSide = 64;
    UltraFinish ultra;
    testing::internal::CaptureStdout();
    const bool begun = ultra.Begin(device_, Color(0, 0, 0), kSide, kSide);
    ASSERT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(begun);
    FillHdr(device_, *ultra.Target(UltraTargetRole::Scene), [](int x, int y) {
        return x >= 30 && x < 34 && y >= 30 && y < 34 ? Vector4(3, 3, 3, 1) : Vector4(0, 0, 0, 1);
    });
    ultra.End(device_, CornerFrame(kSide, kSide), UltraSun{});

    const RenderTarget2D& level1 = *ultra.Target(UltraTargetRole::Glow, 1);
    ASSERT_EQ(level1.getWidthProperty(), kSide / 2);
    const std::vector<Vector4> glow = ReadTarget(level1);
    // The block covers level-1 texels 15 and 16 each way; texel c - d mirrors c + 1 + d.
    const auto at = [&](int across, int along, bool vertical) {
        const int x = vertical ? across : along;
        const int y = vertical ? along : across;
        return glow[static_cast<std::size_t>(y) * (kSide / 2) + x].X;
    };
    for (const bool vertical : {false, true}) {
        for (const int across : {15, 16}) {
            for (int d = 0; d <= 12; ++d) {
                const float low = at(across, 15 - d, vertical);
                const float high = at(across, 16 + d, vertical);
                EXPECT_GT(low, 0.0f);
                EXPECT_NEAR(low, high, 0.01f * std::max(low, high))
                    << (vertical ? "rows " : "columns ") << 15 - d << " and " << 16 + d;
            }
        }
    }
}

TEST_F(UltraFinishRealGlTest, TheConcaveCornerIsDarkerThanTheOpenFloor)
{
    // The same floor rows, once with the wall right behind them and once with it far away.
    UltraFinish ultra;
    const Corner corner{kWidth, kHeight};
    const Corner open{kWidth, kHeight, 60.0f};
    const auto rowMeans = [&](const Corner& scene) {
        RenderTarget2D* occlusion = CornerGeometry(ultra, scene);
        EXPECT_NE(occlusion, nullptr);
        const std::vector<Vector4> ao = occlusion == nullptr ? std::vector<Vector4>() : ReadTarget(*occlusion);
        std::vector<float> means(kHeight, 1.0f);
        for (int y = 0; y < kHeight && !ao.empty(); ++y) {
            float sum = 0;
            for (int x = 8; x < kWidth - 8; ++x)
                sum += ao[static_cast<std::size_t>(y) * kWidth + x].X;
            means[static_cast<std::size_t>(y)] = sum / static_cast<float>(kWidth - 16);
        }
        return means;
    };
    const std::vector<float> withWall = rowMeans(corner);
    const std::vector<float> without = rowMeans(open);
    const int foot = corner.CornerRow();
    EXPECT_LT(withWall[foot], without[foot] - 0.1f) << "the wall's foot, just above the floor";
    EXPECT_LT(withWall[foot + 1], without[foot + 1] - 0.05f);
    EXPECT_LE(withWall[foot - 1], without[foot - 1]) << "the floor before the wall";
    EXPECT_EQ(withWall[kHeight - 4], 1.0f) << "the wall high above the floor is open";
    EXPECT_NEAR(withWall[2], without[2], 0.02f) << "the floor far from the wall";
}

TEST_F(UltraFinishRealGlTest, AFlatFloorReflectsAColouredBlockOnTheWall)
{
    UltraFinish ultra;
    Corner corner{kWidth, kHeight};
    corner.floorReflection = 1.0f;
    ASSERT_NE(CornerGeometry(ultra, corner), nullptr);
    const int cornerRow = corner.CornerRow();
    // Red on the wall's lowest rows of the middle columns, grey elsewhere.
    const auto isBlock = [&](int x, int y) { return y >= cornerRow && y < cornerRow + 6 && x >= 24 && x < 40; };
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ultra.Begin(device_, Color(0, 0, 0), kWidth, kHeight));
    testing::internal::GetCapturedStdout();
    FillHdr(device_, *ultra.Target(UltraTargetRole::Scene), [&](int x, int y) {
        return isBlock(x, y) ? Vector4(1, 0, 0, 1) : Vector4(0.3f, 0.3f, 0.3f, 1);
    });
    ultra.End(device_, CornerFrame(kWidth, kHeight), UltraSun{});

    const std::vector<Vector4> reflection = ReadTarget(*ultra.Target(UltraTargetRole::Reflection));
    const auto at = [&](int x, int y) { return reflection[static_cast<std::size_t>(y) * kWidth + x]; };
    const int belowCorner = cornerRow - 2;
    const Vector4 underBlock = at(32, belowCorner);
    EXPECT_GT(underBlock.W, 0.1f) << "the floor reflects";
    EXPECT_GT(underBlock.X, 0.9f);
    EXPECT_LT(underBlock.Y, 0.1f) << "the red block";
    const Vector4 beside = at(8, belowCorner);
    EXPECT_GT(beside.W, 0.1f);
    EXPECT_NEAR(beside.X, 0.3f, 0.01f) << "the grey wall beside it";
    EXPECT_EQ(at(32, cornerRow + 3), Vector4(0, 0, 0, 0)) << "the wall does not reflect";
}

TEST_F(UltraFinishRealGlTest, HeightFogThickensWithDistanceAndLeavesTheSkyAlone)
{
    UltraFinish ultra;
    const Corner floorUnderSky{kWidth, kHeight, 0.0f};
    ASSERT_NE(CornerGeometry(ultra, floorUnderSky), nullptr);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ultra.Begin(device_, Color(128, 128, 128), kWidth, kHeight));
    testing::internal::GetCapturedStdout();
    SceneFrame frame = CornerFrame(kWidth, kHeight);
    frame.fogColour = Vector3(0.5f, 0.5f, 0.5f);
    ultra.End(device_, frame, UltraSun{});

    const RenderTarget2D& fog = *ultra.Target(UltraTargetRole::Fog);
    ASSERT_EQ(fog.getWidthProperty(), kWidth / 2);
    const std::vector<Vector4> air = ReadTarget(fog);
    const auto at = [&](int row) { return air[static_cast<std::size_t>(row) * (kWidth / 2) + kWidth / 4]; };
    // Half-size row r reads the geometry at full-size row 2r + 1.
    float lastTransmittance = 1.0f;
    float lastScatter = 0.0f;
    int floorRows = 0;
    for (int row = 0; row < kHeight / 2; ++row) {
        const Vector4 texel = at(row);
        if (!floorUnderSky.IsFloor(2 * row + 1)) {
            EXPECT_EQ(texel, Vector4(0, 0, 0, 1)) << "sky row " << row;
            continue;
        }
        ++floorRows;
        // The ray ends at that depth behind the block's centre; the fog is
        // nowhere denser than at the reference height, 3 blocks below the
        // camera's target, and thins above it.
        const float depth = floorUnderSky.At(0, 2 * row + 1).Z;
        EXPECT_GT(texel.W, std::exp(-0.014f * depth * 1.2f)) << "row " << row;
        EXPECT_LT(texel.W, std::exp(-0.014f * std::exp(-0.1f * 3.0f) * depth)) << "row " << row;
        EXPECT_LT(texel.W, lastTransmittance) << "row " << row;
        EXPECT_GT(texel.X, lastScatter) << "row " << row;
        lastTransmittance = texel.W;
        lastScatter = texel.X;
    }
    EXPECT_GT(floorRows, 4);
    EXPECT_LT(lastTransmittance, 0.9f) << "the farthest floor is well hazed";
}

TEST_F(UltraFinishRealGlTest, TheSunLightsTheFogOnlyWhereTheShadowMapsSeeIt)
{
    // Packed depth 0 hides every point below the light; all ones hides none.
    Texture2D hidden(device_, 4, 4);
    Texture2D open(device_, 4, 4);
    const std::vector<Color> zero(16, Color(0, 0, 0, 0));
    const std::vector<Color> full(16, Color(255, 255, 255, 255));
    hidden.SetData(zero.data(), 16);
    open.SetData(full.data(), 16);
    // A light straight above, its box wide enough for every fog sample.
    const Matrix light = Matrix::CreateLookAt(Vector3(0, 100, 0), Vector3(0, 0, 0), Vector3(0, 0, -1)) *
        Matrix::CreateOrthographic(400, 400, 0, 1000);
    struct Case {
        const char* what;
        bool shadowsOn;
        Texture2D* nearMap;
        Texture2D* farMap;
        bool lit;
    };
    const std::vector<Case> cases = {
        {"no shadows", false, nullptr, nullptr, true},
        {"maps that see every point", true, &open, &open, true},
        {"maps that see none", true, &hidden, &hidden, false},
        {"the far map missing", true, &hidden, nullptr, true},
        {"the near cascade decides where it reaches", true, &hidden, &open, false},
    };
    UltraFinish ultra;
    const Corner floorUnderSky{kWidth, kHeight, 0.0f};
    std::vector<float> litScatter;
    for (const Case& c : cases) {
        ASSERT_NE(CornerGeometry(ultra, floorUnderSky), nullptr) << c.what;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(ultra.Begin(device_, Color(128, 128, 128), kWidth, kHeight));
        testing::internal::GetCapturedStdout();
        // A black sky: no haze lights the fog, only the sun at a tenth.
        SceneFrame frame = CornerFrame(kWidth, kHeight);
        UltraSun sun;
        sun.shadowsOn = c.shadowsOn;
        sun.nearShadowMap = c.nearMap;
        sun.farShadowMap = c.farMap;
        sun.nearLight = light;
        sun.farLight = light;
        ultra.End(device_, frame, sun);
        const std::vector<Vector4> air = ReadTarget(*ultra.Target(UltraTargetRole::Fog));
        const Vector4 far = air[static_cast<std::size_t>(10) * (kWidth / 2) + kWidth / 4];
        EXPECT_LT(far.W, 0.9f) << c.what << ": the air is as thick either way";
        if (c.lit) {
            EXPECT_GT(far.X, 0.001f) << c.what;
            litScatter.push_back(far.X);
        } else {
            EXPECT_EQ(far.X, 0.0f) << c.what;
        }
    }
    ASSERT_EQ(litScatter.size(), 3u);
    EXPECT_NEAR(litScatter[1], litScatter[0], litScatter[0] * 0.15f) << "seen by the maps is lit as without them";
}

TEST_F(UltraFinishRealGlTest, BothEndingsShowTheTonemappedSceneOnTheBackBuffer)
{
    // A flat grey scene: the temporal pass and the lens change nothing but a grain of noise.
    const float grey = 128.0f / 255.0f;
    const Vector3 linear = OmbrixDravlin::Game::Linear(Vector3(grey, grey, grey));
    const float exposure = OmbrixDravlin::Game::ExposureTarget(OmbrixDravlin::Game::Luminance(linear));
    const Vector3 display = OmbrixDravlin::Game::TonemapToDisplay(
        OmbrixDravlin::Game::ExposedHdr(linear, exposure, Vector3(0, 0, 0), 0.12f));
    const int expected = static_cast<int>(std::lround(display.X * 255.0f));
    UltraFinish ultra;
    for (bool geometry : {false, true}) {
        if (geometry)
            SkyGeometry(ultra);
        FlatFrame(ultra, Color(128, 128, 128));
        std::vector<Color> shown(static_cast<std::size_t>(kWidth) * kHeight);
        device_.GetBackBufferData(shown.data(), static_cast<int>(shown.size()));
        const Color centre = shown[static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2];
        const Color corner = shown[0];
        // The grade's mild contrast curve leaves mid-grey nearly where it was.
        EXPECT_NEAR(centre.getRProperty(), expected, 8) << "geometry " << geometry;
        EXPECT_NEAR(centre.getGProperty(), centre.getRProperty(), 4) << "geometry " << geometry;
        // The vignette darkens the corners to about 0.825.
        EXPECT_NEAR(corner.getRProperty(), centre.getRProperty() * 0.825, 8) << "geometry " << geometry;
        EXPECT_EQ(ultra.HistoryValid(), geometry);
    }
}

TEST_F(UltraFinishRealGlTest, ASmallerInternalPictureFillsTheWholeBackBuffer)
{
    UltraFinish ultra;
    for (bool geometry : {false, true}) {
        const SceneFrame frame = CornerFrame(kWidth, kHeight);
        device_.SetRenderTarget(nullptr);
        device_.Clear(Color(0, 0, 0));
        testing::internal::CaptureStdout();
        if (geometry) {
            ultra.Jitter(frame.projection, kWidth / 2, kHeight / 2);
            ASSERT_TRUE(ultra.BeginGeometry(device_, kWidth / 2, kHeight / 2));
            ASSERT_NE(ultra.EndGeometry(device_, frame, Vector3(0, -1, 0)), nullptr);
        }
        ASSERT_TRUE(ultra.Begin(device_, Color(128, 128, 128), kWidth / 2, kHeight / 2));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(ultra.Width(), kWidth / 2);
        ultra.End(device_, frame, UltraSun{});
        std::vector<Color> shown(static_cast<std::size_t>(kWidth) * kHeight);
        device_.GetBackBufferData(shown.data(), static_cast<int>(shown.size()));
        int darkest = 255;
        for (const Color& pixel : shown)
            darkest = std::min(darkest, static_cast<int>(pixel.getRProperty()));
        // Grey, vignetted at the corners: no part of the back buffer is left unpainted.
        EXPECT_GT(darkest, 90) << "geometry " << geometry;
    }
}

TEST_F(UltraFinishRealGlTest, TheHistoryIsClampedToTheCurrentNeighbourhood)
{
    struct Case {
        const char* what;
        bool cut;
    };
    // A grey frame, then black left and white right: away from the seam the
    // grey history lies outside the flat neighbourhood and is clamped away;
    // at the seam it lies inside and keeps 88 % weight, unless the view jumped.
    UltraFinish ultra;
    for (const Case& c : std::vector<Case>{{"steady", false}, {"camera cut", true}}) {
        SkyGeometry(ultra);
        FlatFrame(ultra, Color(128, 128, 128));
        SkyGeometry(ultra);
        SceneFrame frame = CornerFrame(kWidth, kHeight);
        frame.historyCameraCut = c.cut;
        FlatFrame(
            ultra, Color(0, 0, 0),
            [](GraphicsDevice& device, RenderTarget2D& scene) {
                FillHdr(device, scene, [](int x, int) { return x < 32 ? Vector4(0, 0, 0, 1) : Vector4(1, 1, 1, 1); });
            },
            frame);
        const std::vector<Vector4> resolved = ReadTarget(*ultra.Target(UltraTargetRole::History, 0));
        const std::vector<Vector4> current = ReadTarget(*ultra.Target(UltraTargetRole::Graded));
        const auto at = [](const std::vector<Vector4>& texels, int x) {
            return texels[static_cast<std::size_t>(24) * kWidth + x].X;
        };
        for (int x : {10, 20, 40, 50})
            EXPECT_NEAR(at(resolved, x), at(current, x), 1.0f / 255) << c.what << ": no ghost at " << x;
        if (c.cut) {
            EXPECT_NEAR(at(resolved, 32), at(current, 32), 1.0f / 255) << c.what << ": only this frame shows";
        } else {
            EXPECT_LT(at(resolved, 32), at(current, 32) - 0.2f) << c.what << ": the seam keeps the grey history";
            EXPECT_GT(at(resolved, 32), 0.3f) << c.what;
        }
    }
}

TEST(UltraFinishRealGlEsTest, ProgramsCompileForGlslEsAndAFrameIsDrawn)
{
    VraTest::HeadlessGlDevice headless(16, 12, VraTest::HeadlessGlDevice::GlProfile::OpenGLES30);
    GraphicsDevice& device = headless.Device();
    UltraFinish ultra;
    const SceneFrame frame = CornerFrame(16, 12);
    testing::internal::CaptureStdout();
    const bool geometry = ultra.BeginGeometry(device, 0, 0);
    if (geometry)
        ultra.EndGeometry(device, frame, Vector3(0, -1, 0));
    const bool begun = ultra.Begin(device, Color(128, 128, 128), 0, 0);
    if (begun)
        ultra.End(device, frame, UltraSun{});
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "");
    EXPECT_TRUE(geometry);
    EXPECT_TRUE(begun);
    std::vector<Color> shown(16 * 12);
    device.GetBackBufferData(shown.data(), static_cast<int>(shown.size()));
    EXPECT_GT(shown[6 * 16 + 8].getRProperty(), 64);
}

} // namespace
