#include "framework/platform/PlatformException.h"
#include "framework/platform/PlatformNotSupportedException.h"
#include "framework/platform/RelativeMotion.h"
#include "framework/platform/Sdl3Mouse.h"
#include "framework/platform/VirtualMouseWarp.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <gtest/gtest.h>

#include <limits>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

PlatformEvent wheel(std::uint32_t windowId, float x, float y)
{
    return MouseWheelEvent{windowId, x, y};
}

TEST(Sdl3MouseWheel, NotchesCountOneHundredTwentyAndFractionsCarry)
{
    Sdl3Mouse mouse;
    mouse.ObserveEvent(wheel(3, 0.0f, 0.5f));
    mouse.ObserveEvent(wheel(3, 0.0f, 0.5f));
    EXPECT_EQ(mouse.GetSnapshot().verticalWheel, 120);
    EXPECT_EQ(mouse.GetSnapshot().windowId, 3u);

    Sdl3Mouse precise;
    precise.ObserveEvent(wheel(1, 1.0f / 240.0f, 0.0f));
    EXPECT_EQ(precise.GetSnapshot().horizontalWheel, 1);  // halves round up
    precise.ObserveEvent(wheel(1, 1.0f / 240.0f, 0.0f));
    EXPECT_EQ(precise.GetSnapshot().horizontalWheel, 1);  // the remainder carried
    precise.ObserveEvent(wheel(1, -1.0f, 0.0f));
    EXPECT_EQ(precise.GetSnapshot().horizontalWheel, -119);
}

TEST(Sdl3MouseWheel, NonFiniteAmountsAreIgnoredButTheWindowIsKept)
{
    Sdl3Mouse mouse;
    mouse.ObserveEvent(wheel(1, 0.0f, 1.0f));
    mouse.ObserveEvent(wheel(8, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(mouse.GetSnapshot().windowId, 8u);
    EXPECT_EQ(mouse.GetSnapshot().verticalWheel, 120);
    EXPECT_EQ(mouse.GetSnapshot().horizontalWheel, 0);
    // The remainder is not poisoned either.
    mouse.ObserveEvent(wheel(8, 0.0f, 1.0f));
    EXPECT_EQ(mouse.GetSnapshot().verticalWheel, 240);
}

TEST(Sdl3MouseWheel, TotalsSaturateInsteadOfWrapping)
{
    Sdl3Mouse mouse;
    mouse.ObserveEvent(wheel(1, -3.0e38f, 3.0e38f));
    mouse.ObserveEvent(wheel(1, -3.0e38f, 3.0e38f));
    EXPECT_EQ(mouse.GetSnapshot().verticalWheel, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(mouse.GetSnapshot().horizontalWheel, std::numeric_limits<std::int32_t>::min());
    mouse.ObserveEvent(wheel(1, 1.0f, -1.0f));
    EXPECT_EQ(mouse.GetSnapshot().verticalWheel, std::numeric_limits<std::int32_t>::max() - 120);
}

TEST(Sdl3Mouse, OtherEventsLeaveTheSnapshotAlone)
{
    Sdl3Mouse mouse;
    mouse.ObserveEvent(MouseMotionEvent{9, 10.0f, 20.0f, 1.0f, 1.0f, false});
    mouse.ObserveEvent(KeyEvent{});
    EXPECT_EQ(mouse.GetSnapshot().windowId, 0u);
    EXPECT_EQ(mouse.GetSnapshot().x, 0);
}

TEST(RelativeMotion, WholeUnitsLeaveAndFractionsStay)
{
    Sdl3::Detail::RelativeMotion motion;
    motion.Add(2.75f, -1.5f);
    EXPECT_EQ(motion.ConsumeWholeUnits(), (std::pair<std::int32_t, std::int32_t>{2, -1}));
    motion.Add(0.25f, -0.5f);
    EXPECT_EQ(motion.ConsumeWholeUnits(), (std::pair<std::int32_t, std::int32_t>{1, -1}));
    EXPECT_EQ(motion.ConsumeWholeUnits(), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    motion.Add(0.5f, 0.5f);
    motion.Clear();
    motion.Add(0.5f, 0.5f);
    EXPECT_EQ(motion.ConsumeWholeUnits(), (std::pair<std::int32_t, std::int32_t>{0, 0}));
}

TEST(VirtualMouseWarp, ReportsTheRequestedSpotAndFollowsThePointer)
{
    Sdl3::Detail::VirtualMouseWarp warp;
    std::int32_t x = 0;
    std::int32_t y = 0;
    warp.Apply(15.9f, -2.9f, x, y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, -2);

    warp.Anchor(10.0f, 20.0f, 100, 50);
    ASSERT_TRUE(warp.IsActive());
    warp.Apply(15.0f, 18.0f, x, y);
    EXPECT_EQ(x, 105);
    EXPECT_EQ(y, 48);

    warp.Apply(std::numeric_limits<float>::quiet_NaN(), 3.0e38f, x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, std::numeric_limits<std::int32_t>::max());

    warp.Reset();
    warp.Apply(std::numeric_limits<float>::infinity(), -3.0e38f, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, std::numeric_limits<std::int32_t>::min());
}

TEST(Sdl3Mouse, OutsideRelativeModeNothingIsConsumed)
{
    Sdl3Mouse mouse;
    EXPECT_EQ(mouse.ConsumeRelativeDelta(), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    EXPECT_FALSE(mouse.IsRelativeMode());
}

TEST(Sdl3Mouse, GlobalPositionNeedsVideo)
{
    Sdl3Mouse mouse;
    float x = -7.0f;
    float y = -8.0f;
    EXPECT_FALSE(mouse.TryGetGlobalPosition(x, y));
    EXPECT_EQ(x, -7.0f);
    EXPECT_EQ(y, -8.0f);
}

TEST(Sdl3Mouse, CustomCursorsAreCheckedBeforeSdlIsAsked)
{
    // Without video no driver counts as headless, so the checks are reached.
    const std::uint32_t pixels[4] = {};
    struct Case {
        CursorImage image;
        const char* detail;
    };
    const Case cases[] = {
        {CursorImage{0, 1, 0, 0, pixels, 0}, "custom cursor dimensions are invalid"},
        {CursorImage{1, 0, 0, 0, pixels, 0}, "custom cursor dimensions are invalid"},
        {CursorImage{0x20000000, 1, 0, 0, pixels, 0x20000000}, "custom cursor dimensions are invalid"},
        {CursorImage{2, 2, 2, 0, pixels, 4}, "custom cursor pixels or hot spot are invalid"},
        {CursorImage{2, 2, 0, -1, pixels, 4}, "custom cursor pixels or hot spot are invalid"},
        {CursorImage{2, 2, 0, 0, nullptr, 4}, "custom cursor pixels or hot spot are invalid"},
        {CursorImage{2, 2, 1, 1, pixels, 3}, "custom cursor pixel count is invalid"},
    };
    Sdl3Mouse mouse;
    for (const Case& c : cases) {
        try {
            mouse.SetCursor(c.image);
            FAIL() << c.detail;
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.GetOperation(), "Mouse::SetCursor");
            EXPECT_EQ(e.GetDetail(), c.detail);
        }
    }
}

class Sdl3MouseWithVideo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO));
        window_ = Sdl::CreateWindow("mouse", 200, 100, 0);
        ASSERT_NE(window_, nullptr);
    }

    void TearDown() override
    {
        Sdl::DestroyWindow(window_);
        Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
    }

    Sdl::Window* window_ = nullptr;
};

TEST_F(Sdl3MouseWithVideo, HeadlessDriverRefusesShapesAndRelativeMode)
{
    Sdl3Mouse mouse;
    const std::uint32_t pixel = 0xFFFFFFFFu;
    EXPECT_THROW(mouse.SetCursor(SystemCursor::Hand), PlatformNotSupportedException);
    try {
        mouse.SetCursor(CursorImage{1, 1, 0, 0, &pixel, 1});
        FAIL();
    } catch (const PlatformNotSupportedException& e) {
        EXPECT_EQ(e.GetCapability(), PlatformCapability::CursorShapes);
    }
    try {
        mouse.SetRelativeMode(Sdl::GetWindowID(window_), true);
        FAIL();
    } catch (const PlatformNotSupportedException& e) {
        EXPECT_EQ(e.GetCapability(), PlatformCapability::RelativeMouse);
        EXPECT_STREQ(e.what(), "VRA::Platform: SDL3 does not support RelativeMouse");
    }
    EXPECT_NO_THROW(mouse.SetRelativeMode(Sdl::GetWindowID(window_), false));
    EXPECT_FALSE(mouse.IsRelativeMode());
}

TEST_F(Sdl3MouseWithVideo, SetPositionStoresAtOnceAndChecksTheWindow)
{
    Sdl3Mouse mouse;
    EXPECT_NO_THROW(mouse.SetPosition(0, 11, 12));
    EXPECT_EQ(mouse.GetSnapshot().x, 11);
    EXPECT_EQ(mouse.GetSnapshot().y, 12);

    try {
        mouse.SetPosition(9999, 1, 2);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "Mouse::SetPosition");
        EXPECT_EQ(e.GetDetail(), "window id is not owned by SDL3");
    }
    EXPECT_EQ(mouse.GetSnapshot().windowId, 9999u);  // stored before the check

    const std::uint32_t id = Sdl::GetWindowID(window_);
    mouse.SetPosition(id, 30, 40);
    mouse.Update();
    EXPECT_EQ(mouse.GetSnapshot().windowId, id);
    EXPECT_EQ(mouse.GetSnapshot().x, 30);
    EXPECT_EQ(mouse.GetSnapshot().y, 40);
    EXPECT_EQ(mouse.GetSnapshot().buttons, 0);
}

TEST_F(Sdl3MouseWithVideo, GlobalPositionIsReadWhileVideoRuns)
{
    Sdl3Mouse mouse;
    float x = -1.0f;
    float y = -1.0f;
    EXPECT_TRUE(mouse.TryGetGlobalPosition(x, y));
    EXPECT_GE(x, 0.0f);
    EXPECT_GE(y, 0.0f);
}

}  // namespace
