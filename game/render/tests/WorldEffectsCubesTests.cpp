#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"
#include "game/render/tests/WorldEffectsFixture.h"

#include <gtest/gtest.h>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::SceneCube;
using OmbrixDravlin::Game::SceneMovingCube;

class WorldEffectsCubesTest : public GameRenderTest::WorldEffectsFixture {
protected:
    static SceneCube Cube(const Vector3& centre, int visibleFaces)
    {
        SceneCube cube;
        cube.centre = centre;
        cube.size = Vector3(2, 4, 2);
        for (int face = 0; face < visibleFaces; ++face)
            cube.faces[static_cast<std::size_t>(face)] = {true, {0, 0, 0.5f, 0.5f}};
        return cube;
    }

    static SceneMovingCube Moving(const Vector3& at)
    {
        SceneMovingCube moving;
        moving.world = Matrix::CreateTranslation(at);
        moving.uv = {0.25f, 0.25f, 0.5f, 0.5f};
        return moving;
    }
};

TEST_F(WorldEffectsCubesTest, StaticCubesAreOneBatchAndEachMovingCubeItsOwnDrawOnItsWorld)
{
    using namespace Microsoft::Xna::Framework::Graphics;
    // Cubes set no state: they draw under whatever the caller left.
    device->setBlendStateProperty(BlendState::AlphaBlend);
    device->setDepthStencilStateProperty(DepthStencilState::DepthRead);
    device->setRasterizerStateProperty(RasterizerState::CullNone);
    frame.cubes = {Cube(Vector3(5, 0, 0), 6), Cube(Vector3(-5, 0, 0), 1)};
    frame.movingCubes = {Moving(Vector3(0, 3, 0)), Moving(Vector3(0, 6, 0))};
    effects->DrawCubes(*device, frame, assets, *shaders, false);

    ASSERT_EQ(Draws().size(), 3u);
    EXPECT_EQ(Draws()[0].primitiveCount, 14) << "seven visible faces of two cubes";
    EXPECT_EQ(Draws()[0].world, Matrix::getIdentityProperty());
    EXPECT_EQ(Draws()[0].view, frame.view);
    EXPECT_EQ(Draws()[0].projection, frame.projection);
    EXPECT_EQ(Draws()[0].params.texture0, RendererOf(*cubeTexture));
    // The box spans centre -+ half its size: x of the first cube's first vertex is 4 or 6.
    const float x = VertexFloat(Draws()[0], 32, 0, 0);
    EXPECT_TRUE(x == 4.0f || x == 6.0f) << x;
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(Draws()[i].primitiveCount, 12) << "all six faces";
        EXPECT_EQ(Draws()[i].world, frame.movingCubes[i - 1].world);
        EXPECT_EQ(Draws()[i].view, frame.view);
        // Every corner of a moving cube is half a unit from its centre.
        for (std::size_t v = 0; v < VertexCount(Draws()[i], 32); ++v)
            EXPECT_EQ(std::abs(VertexFloat(Draws()[i], 32, static_cast<int>(v), 0)), 0.5f);
    }
    EXPECT_EQ(cubeEffect->getWorldProperty(), Matrix::getIdentityProperty()) << "the moving cubes' world is undone";
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"draw AlphaBlend DepthRead None", "draw AlphaBlend DepthRead None",
                              "draw AlphaBlend DepthRead None", "end AlphaBlend DepthRead None"}));
}

TEST_F(WorldEffectsCubesTest, AFrameWithoutStaticCubesKeepsTheOldBatchUndrawn)
{
    frame.cubes = {Cube(Vector3(), 6)};
    effects->DrawCubes(*device, frame, assets, *shaders, false);
    ASSERT_EQ(effects->Cubes().CubeMesh().PrimitiveCount(), 12);

    frame.cubes = {Cube(Vector3(), 0)};
    frame.movingCubes = {Moving(Vector3(1, 2, 3))};
    renderer().draws.clear();
    effects->DrawCubes(*device, frame, assets, *shaders, false);
    ASSERT_EQ(Draws().size(), 1u) << "only the moving cube";
    EXPECT_EQ(Draws()[0].world, frame.movingCubes[0].world);
    EXPECT_EQ(effects->Cubes().CubeMesh().PrimitiveCount(), 12);
}

TEST_F(WorldEffectsCubesTest, WithoutACubeEffectNothingIsBuilt)
{
    assets.cubeEffect = nullptr;
    frame.cubes = {Cube(Vector3(), 6)};
    frame.movingCubes = {Moving(Vector3())};
    effects->DrawCubes(*device, frame, assets, *shaders, false);
    EXPECT_TRUE(Draws().empty());
    EXPECT_FALSE(effects->Cubes().CubeMesh().IsDrawable());
}

TEST_F(WorldEffectsCubesTest, ModelShadersDrawEveryCubeWithTheLitProgramAndTheCubeTexture)
{
    PrepareShaders(false);
    frame.cubes = {Cube(Vector3(), 6)};
    frame.movingCubes = {Moving(Vector3(0, 3, 0))};
    effects->DrawCubes(*device, frame, assets, *shaders, true);

    ASSERT_EQ(Draws().size(), 2u);
    for (const auto& draw : Draws())
        EXPECT_EQ(draw.params.shaderProgram, ProgramOf(shaders->LitWith(nullptr, Matrix::getIdentityProperty())));
    EXPECT_EQ(RecordOf(*shaders->Relief()).textures.at(0), RendererOf(*cubeTexture));
    EXPECT_EQ(Draws()[0].world, Matrix::getIdentityProperty());
    EXPECT_EQ(Draws()[1].world, frame.movingCubes[0].world);
}

} // namespace
