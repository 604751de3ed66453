#include "framework/input/InputDevices.h"
#include "framework/input/Joysticks.h"
#include "framework/input/tests/FakeInputPlatform.h"

#include <gtest/gtest.h>

using namespace VRA::Input;
using VRA::Platform::InputDeviceKind;
using VRA::Platform::JoystickHat;
using VRA::Platform::JoystickPowerState;

namespace {

class JoysticksTest : public VRA::Input::Testing::InputPlatformTest {
protected:
    void TearDown() override
    {
        Joysticks::ResetForTests();
        InputDevices::ResetForTests();
        InputPlatformTest::TearDown();
    }
};

TEST_F(JoysticksTest, WithoutServicesEverythingIsEmptyOrDefault)
{
    platform.hasJoystick = false;
    platform.hasInputDevices = false;
    EXPECT_TRUE(Joysticks::GetJoysticksEXT().empty());
    const JoystickStateEXT state = Joysticks::GetStateEXT(5);
    EXPECT_TRUE(state.axes.empty() && state.buttons.empty() && state.hats.empty() && state.balls.empty());
    const JoystickCapabilitiesEXT capabilities = Joysticks::GetCapabilitiesEXT(5);
    EXPECT_FALSE(capabilities.connected);
    EXPECT_EQ(capabilities.powerState, 1);
    EXPECT_EQ(capabilities.powerPercent, -1);
    EXPECT_TRUE(InputDevices::GetMiceEXT().empty());
    EXPECT_TRUE(InputDevices::GetTouchDevicesEXT().empty());
}

TEST_F(JoysticksTest, ListSkipsWideIdsAndNormalisesTypes)
{
    platform.joystick.joysticks = {{3, "throttle", 9}, {4, "odd", 10}, {0x100000000ull, "wide", 1}, {6, "pad", -2}};
    const auto joysticks = Joysticks::GetJoysticksEXT();
    ASSERT_EQ(joysticks.size(), 3u);
    EXPECT_EQ(joysticks[0].id, 3u);
    EXPECT_EQ(joysticks[0].name, "throttle");
    EXPECT_EQ(joysticks[0].type, 9);
    EXPECT_EQ(joysticks[1].type, 0);
    EXPECT_EQ(joysticks[2].id, 6u);
    EXPECT_EQ(joysticks[2].type, 0);
}

TEST_F(JoysticksTest, CapabilitiesNormalisePowerStates)
{
    struct PowerCase {
        JoystickPowerState platform;
        int expected;
    };
    for (const auto [state, expected] : {PowerCase{JoystickPowerState::Error, 0}, PowerCase{JoystickPowerState::Charged, 5},
             PowerCase{JoystickPowerState::OnBattery, 2}, PowerCase{static_cast<JoystickPowerState>(6), 0}}) {
        VRA::Platform::JoystickCapabilities capabilities;
        capabilities.connected = true;
        capabilities.axisCount = 4;
        capabilities.buttonCount = 12;
        capabilities.type = 2;
        capabilities.name = "stick";
        capabilities.guid = "abcd";
        capabilities.powerState = state;
        capabilities.powerPercent = 80;
        platform.joystick.capabilities[7] = capabilities;
        const JoystickCapabilitiesEXT read = Joysticks::GetCapabilitiesEXT(7);
        EXPECT_EQ(read.powerState, expected);
        EXPECT_TRUE(read.connected);
        EXPECT_EQ(read.axisCount, 4);
        EXPECT_EQ(read.buttonCount, 12);
        EXPECT_EQ(read.type, 2);
        EXPECT_EQ(read.guid, "abcd");
        EXPECT_EQ(read.powerPercent, 80);
    }
    EXPECT_FALSE(Joysticks::GetCapabilitiesEXT(8).connected);
}

TEST_F(JoysticksTest, StateCopiesAxesAndNormalisesHatsAndBalls)
{
    VRA::Platform::JoystickSnapshot snapshot;
    snapshot.axes = {-32768, 0, 32767};
    snapshot.buttons = {true, false};
    snapshot.hats = {JoystickHat::LeftDown, static_cast<JoystickHat>(9), JoystickHat::Centered};
    snapshot.balls = {{3, -2}};
    platform.joystick.snapshots[2] = snapshot;
    const JoystickStateEXT state = Joysticks::GetStateEXT(2);
    EXPECT_EQ(state.axes, (std::vector<std::int16_t>{-32768, 0, 32767}));
    EXPECT_EQ(state.buttons, (std::vector<bool>{true, false}));
    EXPECT_EQ(state.hats, (std::vector<std::int32_t>{8, 0, 0}));
    ASSERT_EQ(state.balls.size(), 1u);
    EXPECT_EQ(state.balls[0], Microsoft::Xna::Framework::Point(3, -2));
    EXPECT_TRUE(Joysticks::GetStateEXT(3).axes.empty());
}

TEST_F(JoysticksTest, DeviceListsKeepWideIdsAndOrder)
{
    platform.inputDevices.devices = {{0x123456789ull, InputDeviceKind::Touch, "screen"},
        {2, InputDeviceKind::Mouse, "b"}, {1, InputDeviceKind::Mouse, "a"}, {5, InputDeviceKind::Keyboard, "kb"}};
    const auto touch = InputDevices::GetTouchDevicesEXT();
    ASSERT_EQ(touch.size(), 1u);
    EXPECT_EQ(touch[0].id, 0x123456789ull);
    EXPECT_EQ(touch[0].name, "screen");
    const auto mice = InputDevices::GetMiceEXT();
    ASSERT_EQ(mice.size(), 2u);
    EXPECT_EQ(mice[0].name, "b");
    EXPECT_EQ(InputDevices::GetKeyboardsEXT().size(), 1u);
}

TEST_F(JoysticksTest, ResetDropsSubscriptionsButTokensKeepCounting)
{
    int raised = 0;
    const auto first = Joysticks::ConnectedEXT.Add([&](std::uint32_t) { ++raised; });
    InputDevices::MouseConnectedEXT.Add([&](std::uint32_t) { ++raised; });
    Joysticks::ResetForTests();
    InputDevices::ResetForTests();
    Joysticks::ConnectedEXT.Raise(1);
    InputDevices::MouseConnectedEXT.Raise(1);
    EXPECT_EQ(raised, 0);
    EXPECT_GT(Joysticks::ConnectedEXT.Add([](std::uint32_t) {}), first);
}

}  // namespace
