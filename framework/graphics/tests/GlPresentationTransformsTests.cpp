#include "framework/graphics/GlPresentationTransforms.h"

#include "framework/graphics/tests/PresentationSurfaceFixture.h"

#include <gtest/gtest.h>

using VRA::Internal::Renderers::GlPresentationSurfaceState;
using VRA::Internal::Renderers::GlPresentationTransforms;
using VRA::Internal::Renderers::IGraphicsRenderer;

using VraTest::MakePresentationSurface;

namespace {

struct TransformCase {
    const char* name;
    int pixelWidth, pixelHeight, virtualWidth, virtualHeight, mode;
    float scale;
    float logicalX, logicalY;
    float windowX, windowY;
};

class PresentationTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(PresentationTransform, MapsBothWaysThroughTheViewport)
{
    const TransformCase& c = GetParam();
    const GlPresentationSurfaceState surface
        = MakePresentationSurface(c.pixelWidth, c.pixelHeight, c.virtualWidth, c.virtualHeight, c.mode, c.scale);
    const GlPresentationTransforms transforms(surface);
    float x = -1.0f;
    float y = -1.0f;
    ASSERT_TRUE(transforms.LogicalToWindow(c.logicalX, c.logicalY, x, y));
    EXPECT_FLOAT_EQ(x, c.windowX);
    EXPECT_FLOAT_EQ(y, c.windowY);
    ASSERT_TRUE(transforms.WindowToLogical(c.windowX, c.windowY, x, y));
    EXPECT_FLOAT_EQ(x, c.logicalX);
    EXPECT_FLOAT_EQ(y, c.logicalY);
}

INSTANTIATE_TEST_SUITE_P(Modes, PresentationTransform,
    ::testing::Values(
        // 1800 x 1080 pillarboxed at x = 60: logical 400 is window 60 + 900.
        TransformCase{"FitPillarbox", 1920, 1080, 800, 480, 0, 1.0f, 400.0f, 240.0f, 960.0f, 540.0f},
        TransformCase{"FillCropsAbove", 1920, 1080, 800, 480, 1, 1.0f, 0.0f, 16.0f, 0.0f, 2.4f},
        TransformCase{"Stretch", 1920, 1080, 800, 480, 2, 1.0f, 200.0f, 120.0f, 480.0f, 270.0f},
        // Window units are drawable pixels over the scale.
        TransformCase{"FitOnScale2", 1920, 1080, 800, 480, 0, 2.0f, 400.0f, 240.0f, 480.0f, 270.0f},
        TransformCase{"WindowModeIsIdentityInWindowUnits", 2560, 1440, 800, 480, 3, 2.0f, 100.0f, 50.0f, 100.0f,
            50.0f}),
    [](const auto& info) { return info.param.name; });

TEST(PresentationTransformEdges, PointInALetterboxBarConvertsButIsOutside)
{
    const GlPresentationSurfaceState surface = MakePresentationSurface(1920, 1080, 800, 480, 0, 1.0f);
    const GlPresentationTransforms transforms(surface);
    float x = 0.0f;
    float y = 0.0f;
    EXPECT_FALSE(transforms.WindowToLogical(30.0f, 540.0f, x, y));
    EXPECT_FLOAT_EQ(x, -30.0f * 800.0f / 1800.0f);
    EXPECT_FLOAT_EQ(y, 240.0f);
    EXPECT_FALSE(transforms.WindowToLogical(1860.0f, 540.0f, x, y)) << "the right edge is outside";
    EXPECT_TRUE(transforms.WindowToLogical(60.0f, 0.0f, x, y)) << "the top-left edge is inside";
}

TEST(PresentationTransformEdges, EmptySurfaceLeavesOutputsUntouched)
{
    const GlPresentationSurfaceState surface = MakePresentationSurface(0, 1080, 800, 480, 0, 1.0f);
    const GlPresentationTransforms transforms(surface);
    float x = 7.0f;
    float y = 8.0f;
    EXPECT_FALSE(transforms.LogicalToWindow(1.0f, 1.0f, x, y));
    EXPECT_FALSE(transforms.WindowToLogical(1.0f, 1.0f, x, y));
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);
}

}  // namespace
