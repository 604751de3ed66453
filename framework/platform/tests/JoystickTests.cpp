#include "framework/platform/Sdl3Joystick.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlJoystick.h"

#include <gtest/gtest.h>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

class Sdl3JoystickTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_JOYSTICK)) << Sdl::GetError(); }

    void TearDown() override
    {
        for (Sdl::JoystickID id : attached_) {
            Sdl::DetachVirtualJoystick(id);
        }
        Sdl::QuitSubSystem(Sdl::INIT_JOYSTICK);
    }

    Sdl::JoystickID attach(int axes, int buttons, int hats, const char* name = "Virtual Stick")
    {
        Sdl::VirtualJoystickDesc description;
        description.type = 4;  // flight stick
        description.naxes = axes;
        description.nbuttons = buttons;
        description.nhats = hats;
        description.name = name;
        const Sdl::JoystickID id = Sdl::AttachVirtualJoystick(description);
        EXPECT_NE(id, 0u) << Sdl::GetError();
        attached_.push_back(id);
        return id;
    }

    std::vector<Sdl::JoystickID> attached_;
};

TEST_F(Sdl3JoystickTest, UpdateOpensListedJoysticksAndDescribesThem)
{
    const Sdl::JoystickID id = attach(3, 5, 1);
    Sdl3Joystick joysticks;
    EXPECT_FALSE(joysticks.IsConnected(id));
    joysticks.Update();
    ASSERT_TRUE(joysticks.IsConnected(id));

    const auto list = joysticks.GetJoysticks();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, id);
    EXPECT_EQ(list[0].name, "Virtual Stick");
    EXPECT_EQ(list[0].type, 4);

    const JoystickCapabilities capabilities = joysticks.GetCapabilities(id);
    EXPECT_TRUE(capabilities.connected);
    EXPECT_EQ(capabilities.axisCount, 3);
    EXPECT_EQ(capabilities.buttonCount, 5);
    EXPECT_EQ(capabilities.hatCount, 1);
    EXPECT_EQ(capabilities.ballCount, 0);
    EXPECT_EQ(capabilities.guid.size(), 32u);
    EXPECT_EQ(capabilities.guid.find_first_not_of("0123456789abcdef"), std::string::npos) << capabilities.guid;
    EXPECT_EQ(capabilities.powerState, JoystickPowerState::Unknown);
    EXPECT_EQ(capabilities.powerPercent, -1);
}

TEST_F(Sdl3JoystickTest, SnapshotsCarryRawValues)
{
    const Sdl::JoystickID id = attach(2, 3, 1);
    Sdl3Joystick joysticks;
    joysticks.Update();
    Sdl::Joystick* handle = Sdl::OpenJoystick(id);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(Sdl::SetJoystickVirtualAxis(handle, 1, -32768));
    ASSERT_TRUE(Sdl::SetJoystickVirtualButton(handle, 2, true));
    ASSERT_TRUE(Sdl::SetJoystickVirtualHat(handle, 0, Sdl::HAT_LEFT | Sdl::HAT_UP));
    Sdl::UpdateJoysticks();
    joysticks.Update();
    const JoystickSnapshot snapshot = joysticks.GetSnapshot(id);
    EXPECT_EQ(snapshot.axes, (std::vector<std::int16_t>{0, -32768}));
    EXPECT_EQ(snapshot.buttons, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(snapshot.hats, std::vector<JoystickHat>{JoystickHat::LeftUp});
    EXPECT_TRUE(snapshot.balls.empty());
    Sdl::CloseJoystick(handle);
}

TEST_F(Sdl3JoystickTest, DetachedJoystickIsClosedByTheNextUpdate)
{
    const Sdl::JoystickID id = attach(1, 1, 0);
    Sdl3Joystick joysticks;
    joysticks.Update();
    ASSERT_TRUE(joysticks.IsConnected(id));
    ASSERT_TRUE(Sdl::DetachVirtualJoystick(id));
    attached_.clear();
    joysticks.Update();
    EXPECT_FALSE(joysticks.IsConnected(id));
    const JoystickSnapshot snapshot = joysticks.GetSnapshot(id);
    EXPECT_TRUE(snapshot.axes.empty());
    EXPECT_TRUE(snapshot.buttons.empty());
    EXPECT_FALSE(joysticks.GetCapabilities(id).connected);
    EXPECT_EQ(joysticks.GetCapabilities(id).powerPercent, -1);
}

TEST_F(Sdl3JoystickTest, DeviceEventsOpenAndCloseOnlyJoysticks)
{
    const Sdl::JoystickID id = attach(1, 1, 0);
    Sdl3Joystick joysticks;
    joysticks.ObserveEvent(DeviceEvent{id, InputDeviceKind::Gamepad, true});
    EXPECT_FALSE(joysticks.IsConnected(id));
    joysticks.ObserveEvent(DeviceEvent{id, InputDeviceKind::Joystick, true});
    EXPECT_TRUE(joysticks.IsConnected(id));
    joysticks.ObserveEvent(DeviceEvent{id, InputDeviceKind::Joystick, true});
    EXPECT_EQ(joysticks.GetJoysticks().size(), 1u);
    joysticks.ObserveEvent(DeviceEvent{id + 50, InputDeviceKind::Joystick, false});
    EXPECT_TRUE(joysticks.IsConnected(id));
    for (std::uint64_t bad : {std::uint64_t{0}, std::uint64_t{1} << 32, (std::uint64_t{1} << 32) + id}) {
        joysticks.ObserveEvent(DeviceEvent{bad, InputDeviceKind::Joystick, true});
        EXPECT_FALSE(joysticks.IsConnected(bad));
    }
    joysticks.ObserveEvent(DeviceEvent{id, InputDeviceKind::Joystick, false});
    EXPECT_FALSE(joysticks.IsConnected(id));
}

TEST_F(Sdl3JoystickTest, HandlesOutliveAStoppedSubsystemSafely)
{
    attach(1, 1, 0);
    Sdl3Joystick joysticks;
    joysticks.Update();
    ASSERT_EQ(joysticks.GetJoysticks().size(), 1u);
    Sdl::QuitSubSystem(Sdl::INIT_JOYSTICK);  // SDL2 closes every joystick itself
    attached_.clear();
    joysticks.Update();
    EXPECT_TRUE(joysticks.GetJoysticks().empty());
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_JOYSTICK));
}

TEST(Sdl3JoystickHat, BitsMapToDirections)
{
    const std::pair<std::uint8_t, JoystickHat> cases[] = {{0, JoystickHat::Centered}, {1, JoystickHat::Up},
        {2, JoystickHat::Right}, {4, JoystickHat::Down}, {8, JoystickHat::Left}, {3, JoystickHat::RightUp},
        {6, JoystickHat::RightDown}, {9, JoystickHat::LeftUp}, {12, JoystickHat::LeftDown},
        {5, JoystickHat::Centered}, {10, JoystickHat::Centered}, {15, JoystickHat::Centered}};
    for (const auto& [bits, hat] : cases) {
        EXPECT_EQ(Sdl3Joystick::ToHat(bits), hat) << int(bits);
    }
}

}  // namespace
