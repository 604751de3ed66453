#include "framework/input/GamePad.h"
#include "framework/input/SystemInputOwnership.h"
#include "framework/input/tests/FakeInputPlatform.h"
#include "framework/math/Color.h"
#include "framework/math/Vector3.h"
#include "framework/platform/KeyboardGamepad.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input;
using VRA::Input::Testing::InputPlatformTest;
using VRA::Platform::GamepadSnapshot;
using VRA::Platform::KeyboardGamepad;

namespace {

constexpr auto kBadPlayer = static_cast<PlayerIndex>(4);
constexpr auto kNegativePlayer = static_cast<PlayerIndex>(-1);

class GamePadTest : public InputPlatformTest {
protected:
    void SetUp() override
    {
        InputPlatformTest::SetUp();
        VRA::Internal::Input::ResetSystemInputOwnershipForTests();
        KeyboardGamepad::SetEnabled(false);
    }
    void TearDown() override
    {
        KeyboardGamepad::SetEnabled(false);
        VRA::Internal::Input::ResetSystemInputOwnershipForTests();
        InputPlatformTest::TearDown();
    }

    GamepadSnapshot& Pad(int slot)
    {
        GamepadSnapshot& pad = platform.gamepad.snapshots.at(static_cast<std::size_t>(slot));
        pad.connected = true;
        return pad;
    }
    void Press(int slot, Buttons buttons) { Pad(slot).buttons = static_cast<std::uint32_t>(buttons); }
    void GiveInputBackHolding(int slot, Buttons buttons)
    {
        VRA::Internal::Input::changeSystemInputOwnership(true, {});
        VRA::Internal::Input::changeSystemInputOwnership(false, [&] {
            VRA::Internal::Input::HeldInput held;
            held.padButtons.at(static_cast<std::size_t>(slot)) = static_cast<std::uint32_t>(buttons);
            return held;
        });
    }
};

TEST_F(GamePadTest, XnaMembersRefuseAPlayerOutsideOneToFour)
{
    for (const PlayerIndex player : {kBadPlayer, kNegativePlayer}) {
        for (const auto& call : std::vector<std::function<void()>>{
                 [&] { GamePad::GetState(player); },
                 [&] { GamePad::GetState(player, GamePadDeadZone::None); },
                 [&] { GamePad::GetCapabilities(player); },
                 [&] { GamePad::SetVibration(player, 1.0f, 1.0f); },
             }) {
            try {
                call();
                ADD_FAILURE() << "no exception";
            } catch (const System::InvalidOperationException& error) {
                EXPECT_STREQ(error.what(), "The controller is invalid.");
            }
        }
    }
    EXPECT_TRUE(platform.gamepad.calls.empty());
}

// A bad player and a platform without a gamepad service give the same neutral answers.
TEST_F(GamePadTest, ExtensionsAnswerNeutrallyForABadPlayerOrWithoutAService)
{
    Pad(0).buttons = static_cast<std::uint32_t>(Buttons::A);
    platform.gamepad.infos[0] = {"Pad", "/dev/pad", "S1", 0x045E, 0x028E, 7, 9,
        VRA::Platform::GamepadConnectionState::Wired, 3};
    platform.gamepad.sensors[VRA::Platform::GamepadSensor::Gyroscope] = {1.0f, 2.0f, 3.0f};
    platform.gamepad.fingers = {{true, 0.5f, 0.5f, 1.0f}};
    const auto expectNeutral = [](PlayerIndex player) {
        EXPECT_FALSE(GamePad::SetTriggerVibrationEXT(player, 1.0f, 1.0f));
        GamePad::SetLightBarEXT(player, Color(1, 2, 3));
        Vector3 reading(9.0f, 9.0f, 9.0f);
        EXPECT_FALSE(GamePad::GetGyroEXT(player, reading));
        EXPECT_EQ(reading, Vector3::Zero);
        EXPECT_EQ(GamePad::GetPlayerIndexEXT(player), -1);
        EXPECT_FALSE(GamePad::SetPlayerIndexEXT(player, 2));
        std::int32_t percent = 50;
        EXPECT_EQ(GamePad::GetPowerInfoEXT(player, percent), 0);
        EXPECT_EQ(percent, -1);
        EXPECT_EQ(GamePad::GetButtonLabelEXT(player, Buttons::A), 0);
        EXPECT_EQ(GamePad::GetNameEXT(player), "");
        EXPECT_EQ(GamePad::GetPathEXT(player), "");
        EXPECT_EQ(GamePad::GetSerialEXT(player), "");
        EXPECT_EQ(GamePad::GetFirmwareVersionEXT(player), 0);
        EXPECT_EQ(GamePad::GetSteamHandleEXT(player), 0u);
        EXPECT_EQ(GamePad::GetConnectionStateEXT(player), 0);
        EXPECT_EQ(GamePad::GetGUIDEXT(player), "");
        EXPECT_EQ(GamePad::GetTouchpadCountEXT(player), 0);
        EXPECT_EQ(GamePad::GetTouchpadFingerCountEXT(player, 0), 0);
        bool down = true;
        float x = 1.0f;
        float y = 1.0f;
        float pressure = 1.0f;
        EXPECT_FALSE(GamePad::GetTouchpadFingerEXT(player, 0, 0, down, x, y, pressure));
        EXPECT_FALSE(down);
        EXPECT_EQ(x + y + pressure, 0.0f);
        EXPECT_FALSE(VRA::Internal::Input::systemGamePadState(player).getIsConnectedProperty());
    };
    SCOPED_TRACE("bad player");
    expectNeutral(kBadPlayer);
    EXPECT_TRUE(platform.gamepad.calls.empty());

    platform.hasGamepad = false;
    SCOPED_TRACE("no service");
    expectNeutral(PlayerIndex::One);
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::One).getIsConnectedProperty());
    EXPECT_FALSE(GamePad::GetCapabilities(PlayerIndex::One).getIsConnectedProperty());
    EXPECT_FALSE(GamePad::SetVibration(PlayerIndex::One, 1.0f, 1.0f));
}

TEST_F(GamePadTest, ExtensionsPassThePadsAnswersOn)
{
    platform.gamepad.infos[1] = {"Pad", "/dev/pad", "S1", 0x045E, 0x028E, 7, 9,
        VRA::Platform::GamepadConnectionState::Wireless, 3};
    platform.gamepad.sensors[VRA::Platform::GamepadSensor::Accelerometer] = {1.0f, 2.0f, 3.0f};
    platform.gamepad.fingers = {{true, 0.25f, 0.75f, 0.5f}};

    EXPECT_EQ(GamePad::GetNameEXT(PlayerIndex::Two), "Pad");
    EXPECT_EQ(GamePad::GetPathEXT(PlayerIndex::Two), "/dev/pad");
    EXPECT_EQ(GamePad::GetSerialEXT(PlayerIndex::Two), "S1");
    EXPECT_EQ(GamePad::GetFirmwareVersionEXT(PlayerIndex::Two), 7);
    EXPECT_EQ(GamePad::GetSteamHandleEXT(PlayerIndex::Two), 9u);
    EXPECT_EQ(GamePad::GetConnectionStateEXT(PlayerIndex::Two), 2);
    EXPECT_EQ(GamePad::GetPlayerIndexEXT(PlayerIndex::Three), 12);

    Vector3 reading;
    EXPECT_TRUE(GamePad::GetAccelerometerEXT(PlayerIndex::Two, reading));
    EXPECT_EQ(reading, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(GamePad::GetGyroEXT(PlayerIndex::Two, reading));
    EXPECT_EQ(reading, Vector3::Zero);

    bool down = false;
    float x = 0.0f;
    float y = 0.0f;
    float pressure = 0.0f;
    EXPECT_TRUE(GamePad::GetTouchpadFingerEXT(PlayerIndex::Two, 0, 0, down, x, y, pressure));
    EXPECT_TRUE(down);
    EXPECT_EQ(x, 0.25f);
    EXPECT_EQ(y, 0.75f);
    EXPECT_EQ(pressure, 0.5f);
    EXPECT_FALSE(GamePad::GetTouchpadFingerEXT(PlayerIndex::Two, 0, 1, down, x, y, pressure));
    EXPECT_FALSE(down);

    EXPECT_TRUE(GamePad::SetVibration(PlayerIndex::Two, 0.25f, 1.0f));
    EXPECT_TRUE(GamePad::SetTriggerVibrationEXT(PlayerIndex::Four, 0.5f, 0.0f));
    GamePad::SetLightBarEXT(PlayerIndex::One, Color(10, 20, 30));
    EXPECT_TRUE(GamePad::SetPlayerIndexEXT(PlayerIndex::Two, 3));
    EXPECT_EQ(platform.gamepad.calls, (std::vector<std::string>{
                                          "SetRumble 1 0.250000 1.000000 0",
                                          "SetTriggerRumble 3 0.500000 0.000000 0",
                                          "SetLightBar 0 10 20 30",
                                          "SetPlayerIndex 1 3",
                                      }));
    platform.gamepad.answer = false;
    EXPECT_FALSE(GamePad::SetVibration(PlayerIndex::Two, 0.25f, 1.0f));
}

TEST_F(GamePadTest, ConnectionStatesOtherThanWiredOrWirelessReadAsUnknown)
{
    platform.gamepad.infos[0].connectionState = static_cast<VRA::Platform::GamepadConnectionState>(3);
    EXPECT_EQ(GamePad::GetConnectionStateEXT(PlayerIndex::One), 0);
    platform.gamepad.infos[0].connectionState = VRA::Platform::GamepadConnectionState::Wired;
    EXPECT_EQ(GamePad::GetConnectionStateEXT(PlayerIndex::One), 1);
}

TEST_F(GamePadTest, StickAtRestIsHiddenByTheDefaultDeadZoneOnly)
{
    Pad(0).leftStickX = 0.1f;
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One).getThumbSticksProperty().getLeftProperty(), Vector2::Zero);
    EXPECT_EQ(GamePad::GetState(PlayerIndex::One, GamePadDeadZone::None).getThumbSticksProperty().getLeftProperty(),
        Vector2(3276.0f / 32767.0f, 0.0f));
}

TEST_F(GamePadTest, VirtualButtonsFollowTheRawValuesNotTheDeadZoneOnes)
{
    Pad(0).leftStickX = 0.3f;
    Pad(0).rightTrigger = 0.2f;
    for (const GamePadDeadZone zone : {GamePadDeadZone::IndependentAxes, GamePadDeadZone::Circular}) {
        const GamePadState state = GamePad::GetState(PlayerIndex::One, zone);
        EXPECT_LT(state.getThumbSticksProperty().getLeftProperty().X, 0.1f);
        EXPECT_TRUE(state.IsButtonDown(Buttons::LeftThumbstickRight));
        EXPECT_TRUE(state.IsButtonDown(Buttons::RightTrigger));
        EXPECT_NEAR(state.getTriggersProperty().getRightProperty(), (51.0f - 30.0f) / 225.0f, 1e-6f);
    }
}

TEST_F(GamePadTest, StateCarriesButtonsDirectionPadAndPacketNumber)
{
    Press(2, Buttons::A | Buttons::DPadLeft | Buttons::Start);
    Pad(2).packetNumber = 0xFFFFFFFFu;
    const GamePadState state = GamePad::GetState(PlayerIndex::Three);
    EXPECT_TRUE(state.getIsConnectedProperty());
    EXPECT_EQ(state.getButtonsProperty().getAProperty(), ButtonState::Pressed);
    EXPECT_EQ(state.getButtonsProperty().getStartProperty(), ButtonState::Pressed);
    EXPECT_EQ(state.getDPadProperty().getLeftProperty(), ButtonState::Pressed);
    EXPECT_EQ(state.getPacketNumberProperty(), -1);
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::Four).getIsConnectedProperty());
}

TEST_F(GamePadTest, WhileTheSystemOwnsInputAPadReadsConnectedAtRest)
{
    Press(0, Buttons::A);
    Pad(0).leftStickX = 1.0f;
    Pad(0).leftTrigger = 1.0f;
    Pad(0).packetNumber = 42;
    VRA::Internal::Input::changeSystemInputOwnership(true, {});

    GamePadState rest(Vector2::Zero, Vector2::Zero, 0.0f, 0.0f, {});
    rest.setPacketNumberProperty(42);
    const GamePadState state = GamePad::GetState(PlayerIndex::One);
    EXPECT_EQ(state, rest);
    EXPECT_FALSE(state.IsButtonDown(Buttons::LeftThumbstickRight));
    EXPECT_FALSE(state.IsButtonDown(Buttons::LeftTrigger));

    const GamePadState system = VRA::Internal::Input::systemGamePadState(PlayerIndex::One);
    EXPECT_TRUE(system.IsButtonDown(Buttons::A));
    EXPECT_EQ(system.getThumbSticksProperty().getLeftProperty().X, 1.0f);
}

TEST_F(GamePadTest, ButtonHeldWhenInputComesBackStaysUpUntilReleased)
{
    GiveInputBackHolding(1, Buttons::A);
    Press(1, Buttons::A | Buttons::B);
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::Two).IsButtonDown(Buttons::A));
    EXPECT_TRUE(GamePad::GetState(PlayerIndex::Two).IsButtonDown(Buttons::B));
    Press(1, Buttons::None);
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::Two).IsButtonDown(Buttons::A));
    Press(1, Buttons::A);
    EXPECT_TRUE(GamePad::GetState(PlayerIndex::Two).IsButtonDown(Buttons::A));
}

TEST_F(GamePadTest, KeyboardEmulationPlaysPlayerOneOnly)
{
    GamePad::setKeyboardEmulationEnabledEXT(true);
    EXPECT_TRUE(GamePad::getKeyboardEmulationEnabledEXT());
    VRA::Platform::KeyboardSnapshot keys;
    keys.keys = {75, 68};  // K and D: A and the left stick to the right
    KeyboardGamepad::Update(keys, true);

    const GamePadState one = GamePad::GetState(PlayerIndex::One);
    EXPECT_TRUE(one.getIsConnectedProperty());
    EXPECT_TRUE(one.IsButtonDown(Buttons::A));
    EXPECT_EQ(one.getThumbSticksProperty().getLeftProperty().X, 1.0f);
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::Two).getIsConnectedProperty());
    EXPECT_FALSE(VRA::Internal::Input::systemGamePadState(PlayerIndex::One).getIsConnectedProperty());

    Press(1, Buttons::B);
    EXPECT_FALSE(GamePad::GetState(PlayerIndex::Two).IsButtonDown(Buttons::A));
    EXPECT_TRUE(GamePad::GetState(PlayerIndex::Two).IsButtonDown(Buttons::B));

    Press(0, Buttons::X);
    EXPECT_TRUE(GamePad::GetState(PlayerIndex::One).IsButtonDown(Buttons::A | Buttons::X));
    EXPECT_FALSE(VRA::Internal::Input::systemGamePadState(PlayerIndex::One).IsButtonDown(Buttons::A));
}

TEST_F(GamePadTest, CapabilitiesTranslateTheRecord)
{
    auto& record = platform.gamepad.capabilities[2];
    record.connected = true;
    record.buttons = 0x1000 | 0x20 | 0x400 | 0x80000 | 0x800;
    record.axes = 0x1 | 0x20;
    record.joystickType = 7;
    record.hasRumble = true;
    record.hasGyroscope = true;

    const GamePadCapabilities caps = GamePad::GetCapabilities(PlayerIndex::Three);
    EXPECT_TRUE(caps.getIsConnectedProperty());
    EXPECT_EQ(caps.getGamePadTypeProperty(), GamePadType::DrumKit);
    EXPECT_TRUE(caps.getHasAButtonProperty());
    EXPECT_TRUE(caps.getHasBackButtonProperty());
    EXPECT_TRUE(caps.getHasMisc1EXTProperty());
    EXPECT_TRUE(caps.getHasPaddle4EXTProperty());
    EXPECT_TRUE(caps.getHasBigButtonProperty());
    EXPECT_FALSE(caps.getHasBButtonProperty());
    EXPECT_FALSE(caps.getHasPaddle1EXTProperty());
    EXPECT_TRUE(caps.getHasLeftXThumbStickProperty());
    EXPECT_FALSE(caps.getHasLeftYThumbStickProperty());
    EXPECT_TRUE(caps.getHasRightTriggerProperty());
    EXPECT_FALSE(caps.getHasLeftTriggerProperty());
    EXPECT_TRUE(caps.getHasLeftVibrationMotorProperty());
    EXPECT_TRUE(caps.getHasRightVibrationMotorProperty());
    EXPECT_FALSE(caps.getHasTriggerVibrationMotorsEXTProperty());
    EXPECT_TRUE(caps.getHasGyroEXTProperty());
    EXPECT_FALSE(caps.getHasAccelerometerEXTProperty());
    EXPECT_FALSE(caps.getHasVoiceSupportProperty());

    for (const auto& [type, expected] : std::vector<std::pair<int, GamePadType>>{
             {1, GamePadType::GamePad}, {6, GamePadType::Guitar}, {8, GamePadType::BigButtonPad},
             {0, GamePadType::Unknown}, {9, GamePadType::Unknown}}) {
        record.joystickType = type;
        EXPECT_EQ(GamePad::GetCapabilities(PlayerIndex::Three).getGamePadTypeProperty(), expected) << type;
    }
}

TEST_F(GamePadTest, DisconnectedCapabilitiesAreAllFalse)
{
    auto& record = platform.gamepad.capabilities[0];
    record.buttons = 0xFFFF;
    record.joystickType = 1;
    record.hasRumble = true;
    const GamePadCapabilities caps = GamePad::GetCapabilities(PlayerIndex::One);
    EXPECT_FALSE(caps.getIsConnectedProperty());
    EXPECT_FALSE(caps.getHasAButtonProperty());
    EXPECT_FALSE(caps.getHasLeftVibrationMotorProperty());
    EXPECT_EQ(caps.getGamePadTypeProperty(), GamePadType::Unknown);
}

TEST_F(GamePadTest, KeyboardEmulationGivesPlayerOneAFullPad)
{
    GamePad::setKeyboardEmulationEnabledEXT(true);
    const GamePadCapabilities one = GamePad::GetCapabilities(PlayerIndex::One);
    EXPECT_TRUE(one.getIsConnectedProperty());
    EXPECT_EQ(one.getGamePadTypeProperty(), GamePadType::GamePad);
    EXPECT_TRUE(one.getHasRightYThumbStickProperty());
    EXPECT_TRUE(one.getHasLeftTriggerProperty());
    EXPECT_TRUE(one.getHasYButtonProperty());
    EXPECT_FALSE(one.getHasBigButtonProperty());
    EXPECT_FALSE(one.getHasLeftVibrationMotorProperty());
    EXPECT_FALSE(GamePad::GetCapabilities(PlayerIndex::Two).getIsConnectedProperty());
}

struct GuidCase {
    const char* name;
    std::uint16_t vendor;
    std::uint16_t product;
    std::int32_t type;
    const char* expected;
};

class GamePadGuidTest : public GamePadTest, public testing::WithParamInterface<GuidCase> {};

TEST_P(GamePadGuidTest, IdentifiesTheModel)
{
    const GuidCase& c = GetParam();
    Pad(0);
    platform.gamepad.infos[0].vendorId = c.vendor;
    platform.gamepad.infos[0].productId = c.product;
    platform.gamepad.infos[0].type = c.type;
    EXPECT_EQ(GamePad::GetGUIDEXT(PlayerIndex::One), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Models, GamePadGuidTest,
    testing::Values(GuidCase{"XboxController", 0x045E, 0x028E, 0, "5e048e02"},
        GuidCase{"NoIdentification", 0, 0, 0, "xinput"},
        GuidCase{"SteamXbox360", 0x28DE, 0x11FF, 2, "xinput"},
        GuidCase{"SteamXboxOne", 0x28DE, 0x11FF, 3, "xinput"},
        GuidCase{"SteamPlayStation4", 0x28DE, 0x11FF, 5, "4c05c405"},
        GuidCase{"SteamPlayStation5", 0x28DE, 0x11FF, 6, "4c05e60c"},
        GuidCase{"SteamOther", 0x28DE, 0x11FF, 1, "de28ff11"}),
    [](const testing::TestParamInfo<GuidCase>& info) { return info.param.name; });

TEST_F(GamePadTest, GuidIsEmptyWithoutAConnectedPad)
{
    platform.gamepad.infos[0].vendorId = 0x045E;
    EXPECT_EQ(GamePad::GetGUIDEXT(PlayerIndex::One), "");
}

TEST_F(GamePadTest, PowerStatesAreRenumbered)
{
    using VRA::Platform::PowerState;
    for (const auto& [state, expected] : std::vector<std::pair<PowerState, int>>{
             {PowerState::Error, 0}, {PowerState::Unknown, 1}, {PowerState::OnBattery, 2},
             {PowerState::NoBattery, 3}, {PowerState::Charging, 4}, {PowerState::Charged, 5},
             {static_cast<PowerState>(9), 0}}) {
        platform.gamepad.power[0] = {state, 37};
        std::int32_t percent = 0;
        EXPECT_EQ(GamePad::GetPowerInfoEXT(PlayerIndex::One, percent), expected) << int(state);
        EXPECT_EQ(percent, 37);
    }
}

TEST_F(GamePadTest, ButtonLabelsOnlyForOneRealButton)
{
    using VRA::Platform::GamepadButtonLabel;
    platform.gamepad.labels[0x1000] = GamepadButtonLabel::Cross;
    platform.gamepad.labels[0x2000] = static_cast<GamepadButtonLabel>(9);
    platform.gamepad.labels[0x1001] = GamepadButtonLabel::A;
    platform.gamepad.labels[0x400000] = GamepadButtonLabel::A;
    EXPECT_EQ(GamePad::GetButtonLabelEXT(PlayerIndex::One, Buttons::A), 5);
    EXPECT_EQ(GamePad::GetButtonLabelEXT(PlayerIndex::One, Buttons::B), 0);
    EXPECT_EQ(GamePad::GetButtonLabelEXT(PlayerIndex::One, Buttons::A | Buttons::DPadUp), 0);
    EXPECT_EQ(GamePad::GetButtonLabelEXT(PlayerIndex::One, Buttons::RightTrigger), 0);
    EXPECT_EQ(GamePad::GetButtonLabelEXT(PlayerIndex::One, Buttons::None), 0);
}

}  // namespace
