#include "framework/platform/sdl3compat/SdlGamepad.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlJoystick.h"

#include <gtest/gtest.h>

using namespace VRA::Platform;

namespace {

TEST(SdlGamepad, FaceLabelsFollowThePadType)
{
    using namespace Sdl;
    struct Case {
        int type;
        int south, east, west, north;
    };
    const Case cases[] = {
        {1, GAMEPAD_BUTTON_LABEL_A, GAMEPAD_BUTTON_LABEL_B, GAMEPAD_BUTTON_LABEL_X, GAMEPAD_BUTTON_LABEL_Y},
        {3, GAMEPAD_BUTTON_LABEL_A, GAMEPAD_BUTTON_LABEL_B, GAMEPAD_BUTTON_LABEL_X, GAMEPAD_BUTTON_LABEL_Y},
        {5, GAMEPAD_BUTTON_LABEL_CROSS, GAMEPAD_BUTTON_LABEL_CIRCLE, GAMEPAD_BUTTON_LABEL_SQUARE,
            GAMEPAD_BUTTON_LABEL_TRIANGLE},
        {7, GAMEPAD_BUTTON_LABEL_B, GAMEPAD_BUTTON_LABEL_A, GAMEPAD_BUTTON_LABEL_Y, GAMEPAD_BUTTON_LABEL_X},
        {8, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Sdl::GetGamepadButtonLabelForType(c.type, 0), c.south);
        EXPECT_EQ(Sdl::GetGamepadButtonLabelForType(c.type, 1), c.east);
        EXPECT_EQ(Sdl::GetGamepadButtonLabelForType(c.type, 2), c.west);
        EXPECT_EQ(Sdl::GetGamepadButtonLabelForType(c.type, 3), c.north);
        EXPECT_EQ(Sdl::GetGamepadButtonLabelForType(c.type, 4), GAMEPAD_BUTTON_LABEL_UNKNOWN);
    }
}

TEST(SdlGamepad, OnlyMappedJoysticksOpenAsGamepads)
{
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_GAMEPAD)) << Sdl::GetError();
    Sdl::VirtualJoystickDesc stick;
    stick.type = 4;  // flight stick: SDL has no mapping for it
    stick.naxes = 2;
    const Sdl::JoystickID stickId = Sdl::AttachVirtualJoystick(stick);
    Sdl::VirtualJoystickDesc pad;
    pad.type = Sdl::JOYSTICK_TYPE_GAMEPAD;
    pad.naxes = 6;
    pad.nbuttons = 15;
    const Sdl::JoystickID padId = Sdl::AttachVirtualJoystick(pad);
    ASSERT_NE(padId, 0u);
    EXPECT_EQ(Sdl::GetGamepads(), std::vector<Sdl::JoystickID>{padId});
    EXPECT_EQ(Sdl::OpenGamepad(stickId), nullptr);
    EXPECT_EQ(Sdl::OpenGamepad(0), nullptr);

    Sdl::Gamepad* opened = Sdl::OpenGamepad(padId);
    ASSERT_NE(opened, nullptr) << Sdl::GetError();
    EXPECT_EQ(Sdl::GetJoystickID(Sdl::GetGamepadJoystick(opened)), padId) << "ids keep SDL3's +1";
    const Sdl::PropertiesID properties = Sdl::GetGamepadProperties(opened);
    EXPECT_NE(properties, 0u);
    EXPECT_EQ(Sdl::GetGamepadProperties(opened), properties) << "one set per pad";
    Sdl::CloseGamepad(opened);
    EXPECT_FALSE(Sdl::GetGamepadButton(opened, 0)) << "a closed pad is not passed to SDL";
    EXPECT_EQ(Sdl::GetGamepadProperties(opened), 0u);
    Sdl::CloseGamepad(opened);  // a second close is ignored

    Sdl::DetachVirtualJoystick(padId);
    Sdl::DetachVirtualJoystick(stickId);
    Sdl::QuitSubSystem(Sdl::INIT_GAMEPAD);
}

}  // namespace
