#include "framework/input/Mouse.h"
#include "framework/input/SystemInputOwnership.h"
#include "framework/input/WindowCoordinateMapping.h"
#include "framework/input/tests/FakeInputPlatform.h"
#include "framework/platform/PlatformNotSupportedException.h"
#include "framework/platform/tests/FakeWindow.h"

#include <gtest/gtest.h>

using namespace Microsoft::Xna::Framework::Input;
using VRA::Internal::Input::IWindowCoordinateMapping;

namespace {

constexpr ButtonState P = ButtonState::Pressed;
constexpr ButtonState R = ButtonState::Released;

TEST(MouseStateTest, TextListsPressedButtonsInXnaOrder)
{
    EXPECT_EQ(MouseState(10, -3, 240, P, R, R, R, P).ToString(), "{X:10 Y:-3 Buttons:Left XButton2 Wheel:240}");
    EXPECT_EQ(MouseState().ToString(), "{X:0 Y:0 Buttons:None Wheel:0}");
    // Constructor order is left, middle, right; the text lists right before middle.
    EXPECT_EQ(MouseState(0, 0, 0, P, P, P, P, P).ToString(),
        "{X:0 Y:0 Buttons:Left Right Middle XButton1 XButton2 Wheel:0}");
    EXPECT_EQ(MouseState(0, 0, 0, R, P, R, R, R).getMiddleButtonProperty(), P);
    EXPECT_EQ(MouseState(0, 0, 0, R, P, R, R, R).getRightButtonProperty(), R);
    EXPECT_EQ(MouseState(0, 0, -2147483647 - 1, R, R, R, R, R).ToString(),
        "{X:0 Y:0 Buttons:None Wheel:-2147483648}");
}

TEST(MouseStateTest, HorizontalWheelTakesNoPartInEqualityOrHash)
{
    const MouseState withWheel(1, 2, 3, P, R, R, R, R, 50);
    const MouseState without(1, 2, 3, P, R, R, R, R);
    EXPECT_EQ(withWheel, without);
    EXPECT_EQ(withWheel.GetHashCode(), without.GetHashCode());
    EXPECT_EQ(withWheel.getHorizontalScrollWheelValueEXTProperty(), 50);
    EXPECT_EQ(without.GetHashCode(), 1 ^ 2 ^ 3 ^ 1);
    EXPECT_NE(withWheel, MouseState(1, 2, 4, P, R, R, R, R));
    EXPECT_TRUE(withWheel.Equals(std::any(without)));
    EXPECT_FALSE(withWheel.Equals(std::any(1)));
}

// Doubles window coordinates into the back buffer; refuses points left of 0.
class HalfScaleMapping : public IWindowCoordinateMapping {
public:
    bool TransformWindowToLogical(float x, float y, float& logicalX, float& logicalY) const override
    {
        if (x < 0.0f) {
            return false;
        }
        logicalX = x / 2.0f + 0.45f;
        logicalY = y / 2.0f - 0.7f;
        return true;
    }
    bool TransformLogicalToWindow(float x, float y, float& windowX, float& windowY) const override
    {
        windowX = x * 2.0f + 0.5f;
        windowY = y * 2.0f;
        return true;
    }
};

class MouseTest : public VRA::Input::Testing::InputPlatformTest {
protected:
    void SetUp() override
    {
        InputPlatformTest::SetUp();
        Mouse::ResetForTests();
        VRA::Internal::Input::ResetSystemInputOwnershipForTests();
    }
    void TearDown() override
    {
        VRA::Internal::Input::windowCoordinateMappings().clear();
        VRA::Internal::Input::ResetSystemInputOwnershipForTests();
        Mouse::ResetForTests();
        InputPlatformTest::TearDown();
    }

    VRA::Platform::MouseSnapshot& snapshot() { return platform.mouse.snapshot; }
    HalfScaleMapping mapping;
};

TEST_F(MouseTest, WithoutAMouseServiceEverythingIsNeutral)
{
    platform.hasMouse = false;
    EXPECT_EQ(Mouse::GetState(), MouseState());
    EXPECT_EQ(VRA::Internal::Input::systemMouseState(), MouseState());
    EXPECT_FALSE(Mouse::SetCaptureEXT(true));
    EXPECT_FALSE(Mouse::WarpGlobalEXT(1, 2));
    EXPECT_FALSE(Mouse::getIsRelativeMouseModeEXTProperty());
    std::int32_t x = 5;
    std::int32_t y = 5;
    Mouse::GetGlobalPositionEXT(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_NO_THROW(Mouse::SetPosition(1, 1));
}

TEST_F(MouseTest, ReportsTheSnapshotWithButtonBitsAndWheels)
{
    snapshot() = {3, 40, 50, -120, 240, 0x1 | 0x4 | 0x10};
    const MouseState state = Mouse::GetState();
    EXPECT_EQ(state, MouseState(40, 50, 240, P, R, P, R, P));
    EXPECT_EQ(state.getHorizontalScrollWheelValueEXTProperty(), -120);
}

TEST_F(MouseTest, PositionsGoThroughTheWindowsRendererWhenItConverts)
{
    VRA::Internal::Input::windowCoordinateMappings()[3] = &mapping;
    snapshot() = {3, 25, 1, 0, 0, 0};
    // (12.5 + 0.45, 0.5 - 0.7) truncates toward zero.
    EXPECT_EQ(Mouse::GetState().getXProperty(), 12);
    EXPECT_EQ(Mouse::GetState().getYProperty(), 0);
    snapshot().x = -4;
    EXPECT_EQ(Mouse::GetState().getXProperty(), -4);
    snapshot() = {9, 25, 1, 0, 0, 0};
    EXPECT_EQ(Mouse::GetState().getXProperty(), 25);
    // The window the device set wins over the snapshot's.
    Mouse::INTERNAL_setWindow(1234, 3);
    EXPECT_EQ(Mouse::GetState().getXProperty(), 12);
    EXPECT_EQ(VRA::Internal::Input::systemMouseState().getXProperty(), 25);
}

TEST_F(MouseTest, RelativeModeReportsConsumedMotion)
{
    platform.mouse.relativeMode = true;
    snapshot() = {3, 100, 200, 0, 0, 0};
    platform.mouse.pendingRelative = {4, -2};
    EXPECT_EQ(VRA::Internal::Input::systemMouseState().getXProperty(), 100);
    const MouseState first = Mouse::GetState();
    EXPECT_EQ(first.getXProperty(), 4);
    EXPECT_EQ(first.getYProperty(), -2);
    const MouseState second = Mouse::GetState();
    EXPECT_EQ(second.getXProperty(), 0);
    EXPECT_EQ(second.getYProperty(), 0);
    Mouse::SetPosition(5, 5);
    EXPECT_TRUE(platform.mouse.calls.empty());
}

TEST_F(MouseTest, SystemOwnershipHidesButtonsButNotPositionsOrWheels)
{
    snapshot() = {3, 7, 8, 0, 360, 0x3};
    VRA::Internal::Input::changeSystemInputOwnership(true, {});
    EXPECT_EQ(Mouse::GetState(), MouseState(7, 8, 360, R, R, R, R, R));
    EXPECT_EQ(VRA::Internal::Input::systemMouseState(), MouseState(7, 8, 360, P, P, R, R, R));
}

TEST_F(MouseTest, SetPositionConvertsBackToTheWindow)
{
    snapshot().windowId = 3;
    Mouse::SetPosition(10, 20);
    VRA::Internal::Input::windowCoordinateMappings()[3] = &mapping;
    Mouse::SetPosition(10, 20);
    EXPECT_EQ(platform.mouse.calls, (std::vector<std::string>{"SetPosition 3 10 20", "SetPosition 3 20 40"}));
    platform.mouse.failure = std::make_exception_ptr(VRA::Platform::PlatformException("Mouse::SetPosition", "x"));
    EXPECT_THROW(Mouse::SetPosition(1, 1), VRA::Platform::PlatformException);
}

TEST_F(MouseTest, SetCursorMapsKindsAndPassesCustomImages)
{
    struct KindCase {
        MouseCursor cursor;
        int expected;
    };
    const KindCase cases[] = {{MouseCursor::Arrow(), 0}, {MouseCursor::Crosshair(), 3}, {MouseCursor::Hand(), 6},
        {MouseCursor::IBeam(), 1}, {MouseCursor::No(), 5}, {MouseCursor::SizeAll(), 4}, {MouseCursor::SizeNESW(), 9},
        {MouseCursor::SizeNS(), 11}, {MouseCursor::SizeNWSE(), 8}, {MouseCursor::SizeWE(), 10},
        {MouseCursor::Wait(), 2}, {MouseCursor::WaitArrow(), 7}};
    for (auto c : cases) {
        platform.mouse.calls.clear();
        Mouse::SetCursor(c.cursor);
        EXPECT_EQ(platform.mouse.calls, std::vector<std::string>{"SetCursor " + std::to_string(c.expected)});
    }
    platform.mouse.calls.clear();
    MouseCursor unknown = MouseCursor::FromKind(12);
    Mouse::SetCursor(unknown);
    MouseCursor disposed = MouseCursor::Hand();
    disposed.Dispose();
    Mouse::SetCursor(disposed);
    EXPECT_TRUE(platform.mouse.calls.empty());
    MouseCursor custom = MouseCursor::FromPixels(std::vector<std::uint32_t>(6, 0xFF0000FFu), 3, 2, 1, 1);
    Mouse::SetCursor(custom);
    EXPECT_EQ(platform.mouse.calls, std::vector<std::string>{"SetCursorImage 3x2 hot 1,1 pixels 6"});
}

TEST_F(MouseTest, WindowHandleAdoptionFindsTheIdOrLeavesItZero)
{
    Mouse::INTERNAL_setWindow(0, 7);
    Mouse::setIsRelativeMouseModeEXTProperty(true);
    EXPECT_TRUE(platform.mouse.calls.empty());

    platform.adoptHandle = [](std::uint64_t) { return std::make_unique<VRA::Platform::Testing::FakeWindow>(); };
    Mouse::setWindowHandleProperty(555);
    EXPECT_EQ(Mouse::getWindowHandleProperty(), 555u);
    Mouse::setIsRelativeMouseModeEXTProperty(true);
    EXPECT_EQ(platform.mouse.calls, std::vector<std::string>{"SetRelativeMode 77 on"});
    EXPECT_TRUE(Mouse::getIsRelativeMouseModeEXTProperty());

    platform.mouse.calls.clear();
    platform.adoptHandle = [](std::uint64_t) -> std::unique_ptr<VRA::Platform::IPlatformWindow> {
        throw VRA::Platform::PlatformException("AdoptWindowHandle", "unknown");
    };
    EXPECT_NO_THROW(Mouse::setWindowHandleProperty(556));
    Mouse::setIsRelativeMouseModeEXTProperty(false);
    EXPECT_TRUE(platform.mouse.calls.empty());
}

TEST_F(MouseTest, GlobalPositionCaptureAndClicks)
{
    platform.mouse.globalX = 12.9f;
    platform.mouse.globalY = -0.7f;
    std::int32_t x = 0;
    std::int32_t y = 0;
    Mouse::GetGlobalPositionEXT(x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 0);
    platform.mouse.haveGlobalPosition = false;
    Mouse::GetGlobalPositionEXT(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(Mouse::SetCaptureEXT(true));
    EXPECT_TRUE(Mouse::WarpGlobalEXT(3, 4));
    EXPECT_EQ(platform.mouse.calls, (std::vector<std::string>{"SetCapture on", "SetGlobalPosition 3 4"}));

    std::vector<int> clicks;
    Mouse::ClickedEXT.Add([&](int button) { clicks.push_back(button); });
    Mouse::INTERNAL_onClicked(6);
    Mouse::ResetForTests();
    Mouse::INTERNAL_onClicked(0);
    EXPECT_EQ(clicks, std::vector<int>{6});
}

TEST(WindowCoordinateMappingTest, TruncationSaturatesInsteadOfOverflowing)
{
    using VRA::Internal::Input::TruncateToInt32;
    EXPECT_EQ(TruncateToInt32(12.9f), 12);
    EXPECT_EQ(TruncateToInt32(-0.7f), 0);
    EXPECT_EQ(TruncateToInt32(-3.5f), -3);
    EXPECT_EQ(TruncateToInt32(3e9f), 2147483647);
    EXPECT_EQ(TruncateToInt32(-3e9f), -2147483647 - 1);
    EXPECT_EQ(TruncateToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
