#include "framework/graphics/RasterizerState.h"
#include "game/render/BlobShadows.h"
#include "game/render/tests/WorldEffectsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::BlobShadows;
using OmbrixDravlin::Game::SceneBlobShadow;

// Position, colour, texture coordinate.
constexpr int BlobStride = 24;

class WorldEffectsBlobShadowsTest : public GameRenderTest::WorldEffectsFixture {
protected:
    static SceneBlobShadow Blob(const Vector3& position, float radius, float strength)
    {
        SceneBlobShadow blob;
        blob.position = position;
        blob.radius = radius;
        blob.strength = strength;
        return blob;
    }

    static std::uint8_t AlphaOf(const VRA::Testing::RecordedDraw& draw, int vertex)
    {
        return draw.vertexBytes[static_cast<std::size_t>(vertex * BlobStride + 15)];
    }
};

TEST_F(WorldEffectsBlobShadowsTest, ThePictureIsDarkInsideTheInnerRadiusAndClearAtTheCorners)
{
    const std::vector<Color> picture = BlobShadows::Picture();
    ASSERT_EQ(picture.size(), 64u * 64u);
    const auto at = [&picture](int row, int column) { return picture[static_cast<std::size_t>(row * 64 + column)]; };
    EXPECT_EQ(at(32, 32), Color(0, 0, 0, 255));
    EXPECT_EQ(at(31, 31).getAProperty(), 255);
    // Column 45 of row 32 lies 0.422 of the half-width out, inside 0.45; column 47 lies 0.484 out.
    EXPECT_EQ(at(32, 45).getAProperty(), 255);
    EXPECT_LT(at(32, 47).getAProperty(), 255);
    EXPECT_GT(at(32, 47).getAProperty(), 0);
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{0, 63}, std::pair{63, 0}, std::pair{63, 63}})
        EXPECT_EQ(at(row, column), Color(0, 0, 0, 0)) << row << "," << column;
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column)
            ASSERT_EQ(at(row, column), at(63 - row, column)) << "symmetric";
    }
}

TEST_F(WorldEffectsBlobShadowsTest, BlobsLieFlatJustAboveTheGroundWithTheirStrengthClampedIntoAlpha)
{
    device->setRasterizerStateProperty(Microsoft::Xna::Framework::Graphics::RasterizerState::CullNone);
    frame.blobShadows = {Blob(Vector3(1, 2, 3), 0.5f, 1.5f), Blob(Vector3(), 1, -0.2f), Blob(Vector3(), 1, 0.5f),
        Blob(Vector3(), 1, std::numeric_limits<float>::quiet_NaN())};
    effects->DrawShadows(*device, frame, *shaders);

    ASSERT_EQ(Draws().size(), 1u);
    const auto& draw = Draws()[0];
    EXPECT_EQ(draw.primitiveCount, 8);
    EXPECT_TRUE(draw.params.vertexColorEnabled);
    EXPECT_EQ(draw.params.texture0, RendererOf(*effects->Blobs().Texture()));
    EXPECT_EQ(draw.view, frame.view);
    const std::uint8_t alphas[4] = {255, 0, 128, 0};
    for (int blob = 0; blob < 4; ++blob) {
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(AlphaOf(draw, 4 * blob + corner), alphas[blob]) << blob;
    }
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(VertexFloat(draw, BlobStride, corner, 1), 2.015f);
        EXPECT_EQ(std::abs(VertexFloat(draw, BlobStride, corner, 0) - 1.0f), 0.5f);
        EXPECT_EQ(std::abs(VertexFloat(draw, BlobStride, corner, 2) - 3.0f), 0.5f);
    }
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"draw NonPremultiplied DepthRead CounterClockwise",
                              "end Opaque Default CounterClockwise"}));
}

TEST_F(WorldEffectsBlobShadowsTest, ValidSunShadowMapsDrawNoBlobsAndKeepTheLastMesh)
{
    frame.blobShadows = {Blob(Vector3(), 1, 1)};
    effects->DrawShadows(*device, frame, *shaders);
    ASSERT_EQ(effects->Blobs().Mesh().PrimitiveCount(), 2);

    PrepareShaders(true);
    frame.blobShadows = {Blob(Vector3(), 1, 1), Blob(Vector3(), 1, 1)};
    effects->DrawShadows(*device, frame, *shaders);
    EXPECT_TRUE(renderer().calls.empty());
    EXPECT_EQ(effects->Blobs().Mesh().PrimitiveCount(), 2);
}

TEST_F(WorldEffectsBlobShadowsTest, ThePictureIsMadeOnlyForAFrameWithBlobsAndThenKept)
{
    effects->DrawShadows(*device, frame, *shaders);
    EXPECT_EQ(effects->Blobs().Texture(), nullptr);
    EXPECT_TRUE(renderer().calls.empty());

    PrepareShaders(true);
    frame.blobShadows = {Blob(Vector3(), 1, 1)};
    effects->DrawShadows(*device, frame, *shaders);
    Texture2D* picture = effects->Blobs().Texture();
    ASSERT_NE(picture, nullptr) << "made even when the sun's maps draw the shadows";
    std::vector<Color> texels(64 * 64);
    picture->GetData(texels.data(), static_cast<int>(texels.size()));
    EXPECT_EQ(texels, BlobShadows::Picture());

    shaders = std::make_unique<OmbrixDravlin::Game::SceneShaders>();
    effects->DrawShadows(*device, frame, *shaders);
    EXPECT_EQ(effects->Blobs().Texture(), picture);
}

} // namespace
