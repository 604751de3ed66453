#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Platform.h"
#include "framework/platform/Sdl3SurfacePresenter.h"
#include "framework/platform/Sdl3Window.h"
#include "framework/platform/SurfaceFrameValidation.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlSurface.h"
#include "framework/platform/sdl3compat/SdlVideo.h"
#include "framework/platform/tests/FakeWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

const std::uint32_t somePixels[16] = {};

TEST(ValidateSurfaceFrame, AnswersTheStrideOrNamesTheFault)
{
    EXPECT_EQ(Common::ValidateSurfaceFrame(SurfaceFrame{somePixels, 3, 2, 0}, "Op"), 12);
    EXPECT_EQ(Common::ValidateSurfaceFrame(SurfaceFrame{somePixels, 3, 2, 16}, "Op"), 16);
    struct Case {
        SurfaceFrame frame;
        const char* detail;
    };
    const Case cases[] = {
        {{nullptr, 3, 2, 0}, "the frame has no pixels"},
        {{somePixels, 0, 2, 0}, "the frame has a non-positive size"},
        {{somePixels, 3, -1, 0}, "the frame has a non-positive size"},
        {{somePixels, 536870912, 1, -5}, "the packed row size does not fit in an int"},
        {{somePixels, 3, 2, -4}, "the frame has a negative row stride"},
        {{somePixels, 3, 2, 11}, "the row stride is shorter than one RGBA row"},
        {{somePixels, 0x1FFFFFFF, 0x7FFFFFFF, 0}, "the frame has too many pixels to process safely"},
    };
    for (const Case& c : cases) {
        try {
            Common::ValidateSurfaceFrame(c.frame, "SurfacePresenter::Present");
            FAIL() << c.detail;
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.GetOperation(), "SurfacePresenter::Present");
            EXPECT_EQ(e.GetDetail(), c.detail);
        }
    }
}

TEST(SurfacePlacement, ScaleModes)
{
    struct Case {
        PresentScaleMode mode;
        int x, y, w, h;
    };
    const Case cases[] = {
        {PresentScaleMode::Fit, 80, 0, 640, 480},
        {PresentScaleMode::Fill, 0, -60, 800, 600},
        {PresentScaleMode::Center, 200, 90, 400, 300},
        {PresentScaleMode::Stretch, 0, 0, 800, 480},
        {PresentScaleMode::TopLeft, 0, 0, 400, 300},
        {static_cast<PresentScaleMode>(9), 80, 0, 640, 480},
    };
    for (const Case& c : cases) {
        const Sdl::Rect rect = Sdl3SurfacePresenter::Placement(c.mode, 800, 480, 400, 300);
        EXPECT_EQ(rect.x, c.x) << static_cast<int>(c.mode);
        EXPECT_EQ(rect.y, c.y) << static_cast<int>(c.mode);
        EXPECT_EQ(rect.w, c.w) << static_cast<int>(c.mode);
        EXPECT_EQ(rect.h, c.h) << static_cast<int>(c.mode);
    }
    // A larger frame is cut on both sides; halving truncates toward zero.
    const Sdl::Rect large = Sdl3SurfacePresenter::Placement(PresentScaleMode::Center, 100, 100, 103, 101);
    EXPECT_EQ(large.x, -1);
    EXPECT_EQ(large.y, 0);
    // Halves of a scaled size round away from zero.
    const Sdl::Rect fit = Sdl3SurfacePresenter::Placement(PresentScaleMode::Fit, 3, 100, 2, 1);
    EXPECT_EQ(fit.w, 3);
    EXPECT_EQ(fit.h, 2);
}

class Sdl3SurfacePresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_.AcquireSubsystem(PlatformSubsystem::Video);
        Sdl::Window* raw = Sdl::CreateWindow("present", 8, 4, 0);
        ASSERT_NE(raw, nullptr);
        window_ = std::make_unique<Sdl3Window>(raw, true, nullptr);
    }

    std::array<std::uint8_t, 4> pixelAt(int x, int y)
    {
        std::array<std::uint8_t, 4> rgba{};
        Sdl::Surface* surface = Sdl::GetWindowSurface(window_->GetSdlWindow());
        EXPECT_TRUE(Sdl::ReadSurfacePixel(surface, x, y, &rgba[0], &rgba[1], &rgba[2], &rgba[3]));
        rgba[3] = 255;  // the window surface has no alpha
        return rgba;
    }

    Sdl3Platform platform_;
    std::unique_ptr<Sdl3Window> window_;
};

using Rgba = std::array<std::uint8_t, 4>;

// Two pixels: red, green.
const std::uint8_t kRedGreen[8] = {255, 0, 0, 255, 0, 255, 0, 255};

TEST_F(Sdl3SurfacePresenterTest, FitLetterboxesWithBlack)
{
    auto presenter = platform_.CreateSurfacePresenter(*window_);
    std::int32_t width = 0;
    std::int32_t height = 0;
    presenter->GetTargetSize(width, height);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 4);

    presenter->Present(SurfaceFrame{kRedGreen, 2, 1, 0});  // fit: 8 x 4 at (0, 0)
    EXPECT_EQ(pixelAt(0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(7, 3), (Rgba{0, 255, 0, 255}));

    presenter->SetScaleMode(PresentScaleMode::Center, PresentFilter::Nearest);
    presenter->Present(SurfaceFrame{kRedGreen, 2, 1, 0});  // 2 x 1 at (3, 1)
    EXPECT_EQ(pixelAt(0, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(3, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(4, 1), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(5, 1), (Rgba{0, 0, 0, 255}));
}

TEST_F(Sdl3SurfacePresenterTest, LinearFilterBlendsAndStaysInside)
{
    auto presenter = platform_.CreateSurfacePresenter(*window_);
    presenter->SetScaleMode(PresentScaleMode::Fill, PresentFilter::Linear);
    presenter->Present(SurfaceFrame{kRedGreen, 2, 1, 0});  // 8 x 4: exact fit
    const Rgba left = pixelAt(0, 0);
    const Rgba right = pixelAt(7, 0);
    EXPECT_GT(left[0], left[1]);
    EXPECT_GT(right[1], right[0]);
    presenter->SetScaleMode(PresentScaleMode::Fill, PresentFilter::Linear);
    const std::uint8_t square[4] = {10, 20, 30, 255};
    presenter->Present(SurfaceFrame{square, 1, 1, 0});  // 8 x 8 at (0, -2): cut above and below
    EXPECT_EQ(pixelAt(4, 3), (Rgba{10, 20, 30, 255}));
}

TEST_F(Sdl3SurfacePresenterTest, RegionsOffTheSurfaceOrPartialOnHeadlessAreNotDrawn)
{
    auto presenter = platform_.CreateSurfacePresenter(*window_);
    const std::uint8_t blue[4] = {0, 0, 255, 255};
    const SurfaceFrame frame{blue, 1, 1, 0};
    presenter->Present(SurfaceFrame{kRedGreen, 2, 1, 0});

    EXPECT_TRUE(presenter->PresentRegion(frame, SurfaceDestination{-10, 0, 5, 4}));
    EXPECT_EQ(pixelAt(0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_FALSE(presenter->PresentRegion(frame, SurfaceDestination{1, 1, 2, 2}));  // "offscreen" driver
    EXPECT_EQ(pixelAt(1, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(presenter->PresentRegion(frame, SurfaceDestination{-1, -1, 10, 6}));
    EXPECT_EQ(pixelAt(1, 1), (Rgba{0, 0, 255, 255}));

    try {
        presenter->PresentRegion(frame, SurfaceDestination{0, 0, 0, 4});
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "SurfacePresenter::PresentRegion");
        EXPECT_EQ(e.GetDetail(), "destination extent must be positive");
    }
    EXPECT_FALSE(presenter->SetVSync(true));  // SDL2 has no surface vsync
}

TEST_F(Sdl3SurfacePresenterTest, CreationRestoresTheAccelerationHint)
{
    Sdl::ResetHint("SDL_FRAMEBUFFER_ACCELERATION");
    platform_.CreateSurfacePresenter(*window_);
    EXPECT_EQ(Sdl::GetHint("SDL_FRAMEBUFFER_ACCELERATION"), nullptr);
    ASSERT_TRUE(Sdl::SetHint("SDL_FRAMEBUFFER_ACCELERATION", "software"));
    platform_.CreateSurfacePresenter(*window_);
    EXPECT_STREQ(Sdl::GetHint("SDL_FRAMEBUFFER_ACCELERATION"), "software");
    Sdl::ResetHint("SDL_FRAMEBUFFER_ACCELERATION");
}

TEST_F(Sdl3SurfacePresenterTest, WindowsWithRenderersOrOfOtherKindsAreRefused)
{
    Testing::FakeWindow foreign;
    try {
        platform_.CreateSurfacePresenter(foreign);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetDetail(), "window was not created by the SDL3 platform");
    }
    SDL_Renderer* renderer = Sdl::CreateSoftwareRenderer(window_->GetSdlWindow());
    ASSERT_NE(renderer, nullptr) << Sdl::GetError();
    try {
        platform_.CreateSurfacePresenter(*window_);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "CreateSurfacePresenter");
        EXPECT_EQ(e.GetDetail(), "the window already has a renderer");
    }
    Sdl::DestroyRenderer(renderer);
}

}  // namespace
