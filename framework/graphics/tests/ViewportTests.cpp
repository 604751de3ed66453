#include "framework/graphics/Viewport.h"


#include <gtest/gtest.h>

#include <cmath>

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::Viewport;

namespace {

TEST(Viewport, TextAndAspectRatio)
{
    const Viewport viewport(0, 0, 800, 480);
    EXPECT_EQ(viewport.ToString(), "{X:0 Y:0 Width:800 Height:480 MinDepth:0 MaxDepth:1}");
    EXPECT_FLOAT_EQ(viewport.getAspectRatioProperty(), 1.6666666f);

    Viewport depths(-5, 7, 1, 2);
    depths.setMinDepthProperty(1e-08f);
    depths.setMaxDepthProperty(0.5f);
    EXPECT_EQ(depths.ToString(), "{X:-5 Y:7 Width:1 Height:2 MinDepth:1e-08 MaxDepth:0.5}");
}

TEST(Viewport, DefaultHasNoDepthRangeAndNoAspect)
{
    const Viewport viewport;
    EXPECT_EQ(viewport.getMaxDepthProperty(), 0.0f);
    EXPECT_EQ(viewport.getAspectRatioProperty(), 0.0f);
    EXPECT_EQ(Viewport(0, 0, 800, 0).getAspectRatioProperty(), 0.0f);
}

TEST(Viewport, BoundsKeepTheDepthRange)
{
    Viewport viewport(Rectangle(1, 2, 3, 4));
    viewport.setMinDepthProperty(0.25f);
    viewport.setBoundsProperty(Rectangle(10, 20, 30, 40));
    EXPECT_EQ(viewport.getBoundsProperty(), Rectangle(10, 20, 30, 40));
    EXPECT_EQ(viewport.getTitleSafeAreaProperty(), Rectangle(10, 20, 30, 40));
    EXPECT_EQ(viewport.getMinDepthProperty(), 0.25f);
    EXPECT_EQ(viewport.getMaxDepthProperty(), 1.0f);
}

TEST(Viewport, ProjectsTheOriginToTheCentreAndBack)
{
    const Viewport viewport(0, 0, 800, 480);
    const Matrix identity = Matrix::getIdentityProperty();
    const Vector3 projected = viewport.Project(Vector3(0, 0, 0), identity, identity, identity);
    EXPECT_EQ(projected, Vector3(400, 240, 0));
    const Vector3 back = viewport.Unproject(Vector3(400, 240, 0), identity, identity, identity);
    EXPECT_EQ(back, Vector3(0, 0, 0));
}

TEST(Viewport, PerspectiveRoundTripDividesByW)
{
    const Viewport viewport(10, 20, 1280, 720);
    const Matrix projection = Matrix::CreatePerspectiveFieldOfView(0.785398163f, 16.0f / 9.0f, 0.5f, 100.0f);
    const Matrix view = Matrix::CreateLookAt(Vector3(3, 4, 10), Vector3(0, 0, 0), Vector3(0, 1, 0));
    const Matrix world = Matrix::CreateTranslation(1, -2, 0.5f);
    const Vector3 source(0.75f, 1.5f, -2.0f);

    const Vector3 screen = viewport.Project(source, projection, view, world);
    EXPECT_GT(screen.Z, 0.0f);
    EXPECT_LT(screen.Z, 1.0f);
    const Vector3 back = viewport.Unproject(screen, projection, view, world);
    EXPECT_NEAR(back.X, source.X, 1e-3);
    EXPECT_NEAR(back.Y, source.Y, 1e-3);
    EXPECT_NEAR(back.Z, source.Z, 1e-3);
}

TEST(Viewport, ZeroSizeGivesNonFiniteUnprojection)
{
    const Viewport viewport;
    const Matrix identity = Matrix::getIdentityProperty();
    const Vector3 back = viewport.Unproject(Vector3(1, 1, 0), identity, identity, identity);
    EXPECT_FALSE(std::isfinite(back.X));
}

}  // namespace
