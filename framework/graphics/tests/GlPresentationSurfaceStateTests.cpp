#include "framework/graphics/GlPresentationSurfaceState.h"

#include "framework/graphics/tests/PresentationSurfaceFixture.h"

#include <gtest/gtest.h>

using VRA::Internal::Renderers::GlPresentationSurfaceState;
using VRA::Internal::Renderers::IGraphicsRenderer;

using VraTest::MakePresentationSurface;

namespace {

struct Rect {
    int x, y, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rect& r)
    {
        return out << '(' << r.x << ',' << r.y << ',' << r.width << ',' << r.height << ')';
    }
};

struct ViewportCase {
    const char* name;
    int pixelWidth, pixelHeight, virtualWidth, virtualHeight, mode;
    Rect expected;
};

class DefaultViewportRect : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(DefaultViewportRect, LetterboxesCropsOrFills)
{
    const ViewportCase& c = GetParam();
    Rect r{};
    MakePresentationSurface(c.pixelWidth, c.pixelHeight, c.virtualWidth, c.virtualHeight, c.mode)
        .GetDefaultViewportRect(r.x, r.y, r.width, r.height);
    EXPECT_EQ(r, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, DefaultViewportRect,
    ::testing::Values(ViewportCase{"FitPillarbox", 1280, 720, 800, 480, 0, {40, 0, 1200, 720}},
        ViewportCase{"FitLetterbox", 800, 800, 800, 480, 0, {0, 160, 800, 480}},
        ViewportCase{"FillCropsWithNegativeOrigin", 1280, 720, 800, 480, 1, {0, -24, 1280, 768}},
        ViewportCase{"FitFullHd", 1920, 1080, 800, 480, 0, {60, 0, 1800, 1080}},
        ViewportCase{"FillFullHd", 1920, 1080, 800, 480, 1, {0, -36, 1920, 1152}},
        ViewportCase{"StretchFullHd", 1920, 1080, 800, 480, 2, {0, 0, 1920, 1080}},
        ViewportCase{"Stretch", 1280, 720, 800, 480, 2, {0, 0, 1280, 720}},
        ViewportCase{"Window", 1280, 720, 800, 480, 3, {0, 0, 1280, 720}},
        ViewportCase{"FixedHeight", 1280, 720, 800, 480, 4, {0, 0, 1280, 720}},
        ViewportCase{"UnknownModeFits", 1280, 720, 800, 480, 9, {40, 0, 1200, 720}},
        ViewportCase{"NoVirtualSize", 1280, 720, 0, 480, 0, {0, 0, 1280, 720}},
        ViewportCase{"NegativeSurfaceClampsToZero", -5, 720, 800, 480, 0, {0, 0, 0, 720}},
        // 1001 - 800 * 1.25 leaves half a pixel: it rounds away from zero.
        ViewportCase{"HalfPixelRoundsAway", 1001, 600, 800, 480, 0, {1, 0, 1000, 600}}),
    [](const auto& info) { return info.param.name; });

struct LogicalCase {
    const char* name;
    int pixelWidth, pixelHeight, virtualWidth, virtualHeight, mode;
    float scale;
    int width, height;
};

class LogicalSize : public ::testing::TestWithParam<LogicalCase> {};

TEST_P(LogicalSize, FollowsModeAndVirtualSize)
{
    const LogicalCase& c = GetParam();
    int width = -1, height = -1;
    MakePresentationSurface(c.pixelWidth, c.pixelHeight, c.virtualWidth, c.virtualHeight, c.mode, c.scale)
        .GetLogicalSize(width, height);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Modes, LogicalSize,
    ::testing::Values(LogicalCase{"VirtualSizeWins", 1280, 720, 800, 480, 0, 1.0f, 800, 480},
        LogicalCase{"WindowModeUsesScaledWindow", 2560, 1440, 800, 480, 3, 2.0f, 1280, 720},
        LogicalCase{"NoVirtualHeightUsesWindow", 1280, 720, 800, 0, 0, 1.0f, 1280, 720},
        LogicalCase{"FixedHeightFollowsAspect", 1280, 720, 800, 480, 4, 1.0f, 853, 480},
        LogicalCase{"FixedHeightWideWindow", 1000, 500, 800, 480, 4, 1.0f, 960, 480},
        LogicalCase{"NoVirtualWidthUsesWindowWidth", 1280, 720, 0, 480, 0, 1.0f, 1280, 480},
        LogicalCase{"NonPositiveScaleCountsAsOne", 1280, 720, 0, 0, 0, 0.0f, 1280, 720}),
    [](const auto& info) { return info.param.name; });

TEST(GlPresentationSurfaceState, KeepsTheSurfaceRecord)
{
    const GlPresentationSurfaceState state = MakePresentationSurface(640, 360, 320, 180, 2, -3.0f);
    EXPECT_EQ(state.getWindowIdProperty(), 1u);
    EXPECT_EQ(state.getScaleProperty(), 1.0f);
    EXPECT_EQ(state.getPresentationModeProperty(), 2);
}

}  // namespace
