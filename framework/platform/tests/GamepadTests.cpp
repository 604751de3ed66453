#include "framework/platform/Sdl3Gamepad.h"
#include "framework/platform/Sdl3Platform.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlJoystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// What a virtual pad was asked to do.
struct PadOutputs {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> rumbles;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> triggerRumbles;
    std::vector<std::uint32_t> colours;

    static bool Rumble(void* self, std::uint16_t low, std::uint16_t high)
    {
        static_cast<PadOutputs*>(self)->rumbles.emplace_back(low, high);
        return true;
    }
    static bool RumbleTriggers(void* self, std::uint16_t left, std::uint16_t right)
    {
        static_cast<PadOutputs*>(self)->triggerRumbles.emplace_back(left, right);
        return true;
    }
    static bool SetLed(void* self, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        static_cast<PadOutputs*>(self)->colours.push_back((red << 16) | (green << 8) | blue);
        return true;
    }
};

// Virtual pads that SDL maps as gamepads: 21 buttons and 6 axes in SDL's order.
class Sdl3GamepadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_GAMEPAD)) << Sdl::GetError(); }

    void TearDown() override
    {
        for (Sdl::Joystick* joystick : opened_) {
            Sdl::CloseJoystick(joystick);
        }
        for (Sdl::JoystickID id : attached_) {
            Sdl::DetachVirtualJoystick(id);
        }
        Sdl::QuitSubSystem(Sdl::INIT_GAMEPAD);
    }

    Sdl::JoystickID attach(const std::string& name, PadOutputs* outputs = nullptr)
    {
        Sdl::VirtualJoystickDesc description;
        description.type = Sdl::JOYSTICK_TYPE_GAMEPAD;
        description.naxes = 6;
        description.nbuttons = 21;
        description.name = name;
        if (outputs != nullptr) {
            description.userdata = outputs;
            description.Rumble = PadOutputs::Rumble;
            description.RumbleTriggers = PadOutputs::RumbleTriggers;
            description.SetLED = PadOutputs::SetLed;
        }
        const Sdl::JoystickID id = Sdl::AttachVirtualJoystick(description);
        EXPECT_NE(id, 0u) << Sdl::GetError();
        attached_.push_back(id);
        return id;
    }

    void detach(Sdl::JoystickID id)
    {
        ASSERT_TRUE(Sdl::DetachVirtualJoystick(id)) << Sdl::GetError();
        std::erase(attached_, id);
    }

    // The raw joystick behind a virtual pad, for driving its inputs.
    Sdl::Joystick* drive(Sdl::JoystickID id)
    {
        Sdl::Joystick* joystick = Sdl::OpenJoystick(id);
        EXPECT_NE(joystick, nullptr) << Sdl::GetError();
        opened_.push_back(joystick);
        return joystick;
    }

    static Sdl::JoystickID idInSlot(const Sdl3Gamepad& pads, std::int32_t slot)
    {
        Sdl::Gamepad* handle = pads.GetHandle(slot);
        return handle != nullptr ? Sdl::GetJoystickID(Sdl::GetGamepadJoystick(handle)) : 0;
    }

    std::vector<Sdl::JoystickID> attached_;
    std::vector<Sdl::Joystick*> opened_;
};

TEST_F(Sdl3GamepadTest, FourSlotsInListOrderAndAFreedSlotGoesToTheWaitingPad)
{
    std::vector<Sdl::JoystickID> ids;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(attach("Pad " + std::to_string(i)));
    }
    Sdl3Gamepad pads;
    pads.Update();
    EXPECT_EQ(pads.GetCount(), 4);
    for (std::int32_t slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(idInSlot(pads, slot), ids[static_cast<std::size_t>(slot)]) << slot;
        EXPECT_EQ(pads.GetName(slot), "Pad " + std::to_string(slot));
        EXPECT_TRUE(pads.GetSnapshot(slot).connected);
        EXPECT_EQ(pads.GetSnapshot(slot).packetNumber, 1u);
    }

    detach(ids[1]);
    pads.Update();
    EXPECT_EQ(idInSlot(pads, 0), ids[0]);
    EXPECT_EQ(idInSlot(pads, 1), ids[4]);
    EXPECT_EQ(pads.GetName(1), "Pad 4");
    EXPECT_EQ(idInSlot(pads, 2), ids[2]);
    EXPECT_EQ(idInSlot(pads, 3), ids[3]);
    EXPECT_EQ(pads.GetSnapshot(1).packetNumber, 1u) << "a freed slot starts counting again";

    for (Sdl::JoystickID id : std::vector<Sdl::JoystickID>(attached_)) {
        detach(id);
    }
    pads.Update();
    for (std::int32_t slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(pads.GetHandle(slot), nullptr);
        EXPECT_FALSE(pads.GetSnapshot(slot).connected);
        EXPECT_EQ(pads.GetSnapshot(slot).packetNumber, 0u);
        EXPECT_FALSE(pads.GetCapabilities(slot).connected);
        EXPECT_EQ(pads.GetName(slot), "");
    }
}

TEST_F(Sdl3GamepadTest, NewPadDescribesItsButtonsAxesAndOutputs)
{
    PadOutputs outputs;
    attach("Full Pad", &outputs);
    attach("Plain Pad");
    Sdl3Gamepad pads;
    pads.Update();

    const GamepadCapabilities& full = pads.GetCapabilities(0);
    EXPECT_TRUE(full.connected);
    EXPECT_EQ(full.buttons, 0xFFFFFu) << "SDL2 maps every button of a virtual pad but the touchpad";
    EXPECT_EQ(full.axes, 0x3F);
    EXPECT_EQ(full.joystickType, 1);
    EXPECT_TRUE(full.hasRumble);
    EXPECT_TRUE(full.hasTriggerRumble);
    EXPECT_TRUE(full.hasLightBar);
    EXPECT_FALSE(full.hasTouchpad);
    EXPECT_FALSE(full.hasGyroscope);
    EXPECT_FALSE(full.hasAccelerometer);

    const GamepadCapabilities& plain = pads.GetCapabilities(1);
    EXPECT_TRUE(plain.connected);
    EXPECT_FALSE(plain.hasRumble);
    EXPECT_FALSE(plain.hasTriggerRumble);
    EXPECT_FALSE(plain.hasLightBar);

    const GamepadInfo& info = pads.GetInfo(0);
    EXPECT_EQ(info.name, "Full Pad");
    EXPECT_EQ(info.type, 1) << "SDL2's virtual pads are standard pads";
    EXPECT_EQ(info.steamHandle, 0u);
    EXPECT_EQ(info.connectionState, GamepadConnectionState::Unknown);
}

TEST_F(Sdl3GamepadTest, SnapshotsNormaliseAxesAndCountChanges)
{
    const Sdl::JoystickID id = attach("Pad");
    Sdl::Joystick* joystick = drive(id);
    Sdl3Gamepad pads;
    pads.Update();
    const std::uint32_t first = pads.GetSnapshot(0).packetNumber;
    pads.Update();
    pads.Update();
    EXPECT_EQ(pads.GetSnapshot(0).packetNumber, first) << "a pad at rest keeps its packet number";

    ASSERT_TRUE(Sdl::SetJoystickVirtualButton(joystick, 0, true));  // south
    ASSERT_TRUE(Sdl::SetJoystickVirtualButton(joystick, 11, true));  // d-pad up
    ASSERT_TRUE(Sdl::SetJoystickVirtualAxis(joystick, 1, -32768));  // left stick fully up
    ASSERT_TRUE(Sdl::SetJoystickVirtualAxis(joystick, 3, 32767));  // right stick fully down
    ASSERT_TRUE(Sdl::SetJoystickVirtualAxis(joystick, 0, 16384));
    ASSERT_TRUE(Sdl::SetJoystickVirtualAxis(joystick, 5, 32767));
    Sdl::UpdateJoysticks();
    pads.Update();
    GamepadSnapshot pressed = pads.GetSnapshot(0);
    EXPECT_EQ(pressed.buttons, static_cast<std::uint32_t>(GamepadButton::A) | 0x1u);
    EXPECT_EQ(pressed.leftStickY, 1.0f);
    EXPECT_EQ(pressed.rightStickY, -1.0f);
    EXPECT_FLOAT_EQ(pressed.leftStickX, 16384.0f / 32767.0f);
    EXPECT_EQ(pressed.rightTrigger, 1.0f);
    EXPECT_EQ(pressed.leftTrigger, 0.0f);
    EXPECT_EQ(pressed.packetNumber, first + 1);

    ASSERT_TRUE(Sdl::SetJoystickVirtualButton(joystick, 0, false));
    ASSERT_TRUE(Sdl::SetJoystickVirtualButton(joystick, 11, false));
    Sdl::UpdateJoysticks();
    pads.Update();
    pads.Update();
    EXPECT_EQ(pads.GetSnapshot(0).buttons, 0u);
    EXPECT_EQ(pads.GetSnapshot(0).packetNumber, first + 2);
}

TEST_F(Sdl3GamepadTest, RumbleAndLightBarReachThePadWithConvertedStrengths)
{
    PadOutputs outputs;
    attach("Pad", &outputs);
    Sdl3Gamepad pads;
    pads.Update();
    EXPECT_TRUE(pads.SetRumble(0, 2.0f, kNaN, 100));
    EXPECT_TRUE(pads.SetRumble(0, 0.5f, -1.0f, 100));
    EXPECT_TRUE(pads.SetTriggerRumble(0, 1.0f, 0.25f, 50));
    EXPECT_TRUE(pads.SetLightBar(0, 0x12, 0x34, 0x56));
    using Pair = std::pair<std::uint16_t, std::uint16_t>;
    EXPECT_EQ(outputs.rumbles, (std::vector<Pair>{{65535, 0}, {32767, 0}}));
    EXPECT_EQ(outputs.triggerRumbles, (std::vector<Pair>{{65535, 16383}}));
    EXPECT_EQ(outputs.colours, std::vector<std::uint32_t>{0x123456});
    EXPECT_TRUE(pads.SetPlayerIndex(0, 2));
    EXPECT_EQ(pads.GetPlayerIndex(0), 2);
}

TEST_F(Sdl3GamepadTest, MissingPadsAndBadIndicesGiveNeutralAnswers)
{
    attach("Pad");
    Sdl3Gamepad pads;
    pads.Update();
    for (std::int32_t index : {-1, 1, 4, 7}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(pads.GetSnapshot(index).connected);
        EXPECT_EQ(pads.GetSnapshot(index).packetNumber, 0u);
        EXPECT_EQ(pads.GetName(index), "");
        EXPECT_FALSE(pads.GetCapabilities(index).connected);
        EXPECT_EQ(pads.GetInfo(index).name, "");
        EXPECT_FALSE(pads.SetRumble(index, 1.0f, 1.0f, 10));
        EXPECT_FALSE(pads.SetTriggerRumble(index, 1.0f, 1.0f, 10));
        EXPECT_FALSE(pads.SetLightBar(index, 1, 2, 3));
        EXPECT_FALSE(pads.SetPlayerIndex(index, 0));
        EXPECT_EQ(pads.GetPlayerIndex(index), -1);
        const GamepadPowerInfo power = pads.GetPowerInfo(index);
        EXPECT_EQ(power.state, PowerState::Error);
        EXPECT_EQ(power.percent, -1);
        EXPECT_EQ(pads.GetButtonLabel(index, GamepadButton::A), GamepadButtonLabel::Unknown);
        EXPECT_EQ(pads.GetTouchpadCount(index), 0);
        EXPECT_EQ(pads.GetHandle(index), nullptr);
    }
    EXPECT_EQ(pads.GetButtonLabel(0, GamepadButton::A), GamepadButtonLabel::A);
    EXPECT_EQ(pads.GetButtonLabel(0, GamepadButton::Y), GamepadButtonLabel::Y);
    EXPECT_EQ(pads.GetButtonLabel(0, static_cast<GamepadButton>(0x1000 | 0x2000)), GamepadButtonLabel::Unknown);
    EXPECT_EQ(pads.GetButtonLabel(0, GamepadButton::Start), GamepadButtonLabel::Unknown);
}

TEST_F(Sdl3GamepadTest, PadWithoutSensorsOrTouchpadsLeavesOutputsZero)
{
    attach("Pad");
    Sdl3Gamepad pads;
    pads.Update();
    GamepadSensorReading reading{1.0f, 2.0f, 3.0f};
    EXPECT_FALSE(pads.TryGetSensor(0, GamepadSensor::Gyroscope, reading));
    EXPECT_EQ(reading.x, 0.0f);
    EXPECT_EQ(reading.z, 0.0f);
    reading = GamepadSensorReading{1.0f, 2.0f, 3.0f};
    EXPECT_FALSE(pads.TryGetSensor(0, static_cast<GamepadSensor>(9), reading));
    EXPECT_EQ(reading.y, 0.0f);

    GamepadTouchpadFinger finger{true, 0.5f, 0.5f, 1.0f};
    EXPECT_FALSE(pads.TryGetTouchpadFinger(0, 0, 0, finger));
    EXPECT_FALSE(finger.down);
    EXPECT_EQ(finger.x, 0.0f);
    EXPECT_EQ(finger.pressure, 0.0f);
    EXPECT_EQ(pads.GetTouchpadFingerCount(0, 0), 0);
    EXPECT_EQ(pads.GetTouchpadFingerCount(0, -1), 0);
}

TEST_F(Sdl3GamepadTest, SystemBackShowsOneFrameOnSlotZero)
{
    Sdl3Gamepad pads;
    pads.ObserveSystemBack();
    pads.Update();
    const GamepadSnapshot pressed = pads.GetSnapshot(0);
    EXPECT_TRUE(pressed.connected);
    EXPECT_EQ(pressed.buttons, static_cast<std::uint32_t>(GamepadButton::Back));
    EXPECT_EQ(pressed.packetNumber, 1u);
    pads.Update();
    EXPECT_FALSE(pads.GetSnapshot(0).connected);
    EXPECT_EQ(pads.GetSnapshot(0).buttons, 0u);
    EXPECT_EQ(pads.GetSnapshot(0).packetNumber, 0u);

    attach("Pad");
    pads.Update();
    const std::uint32_t before = pads.GetSnapshot(0).packetNumber;
    pads.ObserveSystemBack();
    pads.Update();
    EXPECT_EQ(pads.GetSnapshot(0).buttons, static_cast<std::uint32_t>(GamepadButton::Back));
    EXPECT_EQ(pads.GetSnapshot(0).packetNumber, before + 1);
    pads.Update();
    EXPECT_EQ(pads.GetSnapshot(0).buttons, 0u);
    EXPECT_TRUE(pads.GetSnapshot(0).connected);
}

TEST_F(Sdl3GamepadTest, PlatformOpensConnectedPadsWhenHandingOutTheService)
{
    const Sdl::JoystickID id = attach("Pad");
    Sdl3Platform platform;
    IPlatformGamepad* pads = platform.GetGamepad();
    ASSERT_NE(pads, nullptr);
    EXPECT_TRUE(pads->GetSnapshot(0).connected);
    EXPECT_EQ(pads->GetName(0), "Pad");
    EXPECT_EQ(pads, platform.GetGamepad());
    detach(id);
    pads->Update();
    EXPECT_FALSE(pads->GetSnapshot(0).connected);
}

TEST_F(Sdl3GamepadTest, StoppedSubsystemLeavesNoDanglingPad)
{
    attach("Pad");
    Sdl3Gamepad pads;
    pads.Update();
    ASSERT_NE(pads.GetHandle(0), nullptr);
    Sdl::QuitSubSystem(Sdl::INIT_GAMEPAD);  // SDL2 closes every pad itself
    EXPECT_FALSE(pads.SetRumble(0, 1.0f, 1.0f, 10));
    pads.Update();
    EXPECT_FALSE(pads.GetSnapshot(0).connected);
    attached_.clear();
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_GAMEPAD));
}

TEST(Sdl3GamepadConversions, RumbleStrengths)
{
    const std::pair<float, std::uint16_t> cases[] = {{0.0f, 0}, {1.0f, 65535}, {2.0f, 65535}, {0.5f, 32767},
        {0.25f, 16383}, {-0.5f, 0}, {kNaN, 0}, {std::numeric_limits<float>::infinity(), 65535}};
    for (const auto& [strength, expected] : cases) {
        EXPECT_EQ(Sdl3Gamepad::ToRumbleStrength(strength), expected) << strength;
    }
}

TEST(Sdl3GamepadConversions, AxisValues)
{
    const std::tuple<std::int16_t, float, float> cases[] = {
        {0, 0.0f, 0.0f}, {32767, 1.0f, 1.0f}, {-32768, -1.0f, 0.0f}, {-100, -100.0f / 32767.0f, 0.0f}};
    for (const auto& [raw, stick, trigger] : cases) {
        EXPECT_EQ(Sdl3Gamepad::ToStickValue(raw), stick) << raw;
        EXPECT_EQ(Sdl3Gamepad::ToTriggerValue(raw), trigger) << raw;
    }
}

TEST(Sdl3GamepadConversions, OnlySingleKnownBitsNameAnSdlButton)
{
    const std::pair<std::uint32_t, int> cases[] = {{0x1000, 0}, {0x8000, 3}, {0x20, 4}, {0x800, 5}, {0x10, 6},
        {0x1, 11}, {0x8, 14}, {0x400, 15}, {0x10000, 16}, {0x20000, 17}, {0x100000, 20}, {0, -1},
        {0x3000, -1}, {0x200000, -1}};
    for (const auto& [bits, sdlButton] : cases) {
        EXPECT_EQ(Sdl3Gamepad::ToSdlButton(static_cast<GamepadButton>(bits)), sdlButton) << std::hex << bits;
    }
}

}  // namespace
