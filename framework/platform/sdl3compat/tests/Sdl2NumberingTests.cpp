#include "framework/platform/sdl3compat/Sdl2Numbering.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace VRA::Platform::Sdl::Numbering;

namespace {

TEST(Sdl2Numbering, SleepAndBackSwapPlacesBetweenTheVersions)
{
    // SDL2's sleep key has the number SDL3 gives the system Back key.
    EXPECT_EQ(KeycodeFromSdl2(SDLK_SLEEP), 0x40000102u);
    EXPECT_EQ(KeycodeFromSdl2(SDLK_AC_BACK), 0x4000011Au);
    EXPECT_EQ(ScancodeFromSdl2(SDL_SCANCODE_SLEEP), 258u);
    EXPECT_EQ(ScancodeFromSdl2(SDL_SCANCODE_AC_BACK), 282u);
    EXPECT_EQ(KeycodeToSdl2(0x40000102u), SDLK_SLEEP);
    EXPECT_EQ(KeycodeToSdl2(0x4000011Au), SDLK_AC_BACK);
}

TEST(Sdl2Numbering, ScancodesAgreeBelowTheRenumberedRange)
{
    for (int scancode = 0; scancode < 257; ++scancode) {
        EXPECT_EQ(ScancodeFromSdl2(scancode), static_cast<std::uint32_t>(scancode));
        EXPECT_EQ(ScancodeToSdl2(static_cast<std::uint32_t>(scancode)), scancode);
    }
    EXPECT_EQ(KeycodeFromSdl2(SDLK_a), static_cast<std::uint32_t>('a'));
    EXPECT_EQ(KeycodeFromSdl2(SDLK_F1), 0x4000003Au);
}

TEST(Sdl2Numbering, RenumberedKeysRoundTripAndDroppedKeysBecomeUnknown)
{
    const struct {
        SDL_Scancode sdl2;
        std::uint32_t sdl3;
    } cases[] = {{SDL_SCANCODE_MODE, 257}, {SDL_SCANCODE_AUDIONEXT, 267}, {SDL_SCANCODE_AUDIOPREV, 268},
        {SDL_SCANCODE_AUDIOSTOP, 269}, {SDL_SCANCODE_AUDIOPLAY, 262}, {SDL_SCANCODE_MEDIASELECT, 272},
        {SDL_SCANCODE_AC_SEARCH, 280}, {SDL_SCANCODE_AC_HOME, 281}, {SDL_SCANCODE_AC_FORWARD, 283},
        {SDL_SCANCODE_AC_STOP, 284}, {SDL_SCANCODE_AC_REFRESH, 285}, {SDL_SCANCODE_AC_BOOKMARKS, 286},
        {SDL_SCANCODE_EJECT, 270}, {SDL_SCANCODE_AUDIOREWIND, 266}, {SDL_SCANCODE_AUDIOFASTFORWARD, 265},
        {SDL_SCANCODE_SOFTLEFT, 287}, {SDL_SCANCODE_ENDCALL, 290}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScancodeFromSdl2(c.sdl2), c.sdl3) << c.sdl2;
        EXPECT_EQ(ScancodeToSdl2(c.sdl3), c.sdl2) << c.sdl3;
        const auto sdl2Key = static_cast<std::int32_t>(SDL_SCANCODE_TO_KEYCODE(c.sdl2));
        EXPECT_EQ(KeycodeToSdl2(KeycodeFromSdl2(sdl2Key)), sdl2Key);
    }
    // Mute moved down into the shared range.
    EXPECT_EQ(ScancodeFromSdl2(SDL_SCANCODE_AUDIOMUTE), 127u);
    for (SDL_Scancode dropped : {SDL_SCANCODE_WWW, SDL_SCANCODE_MAIL, SDL_SCANCODE_CALCULATOR,
             SDL_SCANCODE_COMPUTER, SDL_SCANCODE_BRIGHTNESSDOWN, SDL_SCANCODE_KBDILLUMUP, SDL_SCANCODE_APP1}) {
        EXPECT_EQ(ScancodeFromSdl2(dropped), 0u) << dropped;
        EXPECT_EQ(KeycodeFromSdl2(SDL_SCANCODE_TO_KEYCODE(dropped)), 0u) << dropped;
    }
    EXPECT_EQ(ScancodeFromSdl2(-1), 0u);
    EXPECT_EQ(ScancodeFromSdl2(600), 0u);
    EXPECT_EQ(ScancodeToSdl2(259), 0);  // SDL3's wake key has no SDL2 counterpart
}

TEST(Sdl2Numbering, InstanceIdsMoveUpByOne)
{
    EXPECT_EQ(InstanceIdFromSdl2(0), 1u);
    EXPECT_EQ(InstanceIdFromSdl2(41), 42u);
    EXPECT_EQ(InstanceIdFromSdl2(-1), 0u);
    EXPECT_EQ(InstanceIdToSdl2(1), 0);
    EXPECT_EQ(InstanceIdToSdl2(42), 41);
    EXPECT_EQ(InstanceIdToSdl2(0), -1);
    EXPECT_EQ(InstanceIdToSdl2(0xFFFFFFFFu), -1);
}

TEST(Sdl2Numbering, GamepadTypes)
{
    const struct {
        SDL_GameControllerType sdl2;
        std::int32_t sdl3;
    } cases[] = {{SDL_CONTROLLER_TYPE_UNKNOWN, 1}, {SDL_CONTROLLER_TYPE_XBOX360, 2},
        {SDL_CONTROLLER_TYPE_XBOXONE, 3}, {SDL_CONTROLLER_TYPE_PS3, 4}, {SDL_CONTROLLER_TYPE_PS4, 5},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, 7}, {SDL_CONTROLLER_TYPE_VIRTUAL, 1},
        {SDL_CONTROLLER_TYPE_PS5, 6}, {SDL_CONTROLLER_TYPE_AMAZON_LUNA, 1}, {SDL_CONTROLLER_TYPE_GOOGLE_STADIA, 1},
        {SDL_CONTROLLER_TYPE_NVIDIA_SHIELD, 1}, {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT, 8},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT, 9},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(GamepadTypeFromSdl2(c.sdl2), c.sdl3) << c.sdl2;
    }
}

TEST(Sdl2Numbering, HapticBits)
{
    const struct {
        std::uint32_t sdl2;
        std::uint32_t sdl3;
    } cases[] = {{SDL_HAPTIC_CONSTANT, 0x1}, {SDL_HAPTIC_SINE, 0x2}, {SDL_HAPTIC_LEFTRIGHT, 0x800},
        {SDL_HAPTIC_TRIANGLE, 0x8}, {SDL_HAPTIC_SAWTOOTHUP, 0x10}, {SDL_HAPTIC_SAWTOOTHDOWN, 0x20},
        {SDL_HAPTIC_RAMP, 0x40}, {SDL_HAPTIC_SPRING, 0x80}, {SDL_HAPTIC_DAMPER, 0x100},
        {SDL_HAPTIC_INERTIA, 0x200}, {SDL_HAPTIC_FRICTION, 0x400}, {SDL_HAPTIC_CUSTOM, 0x8000},
        {SDL_HAPTIC_GAIN, 0x10000}, {SDL_HAPTIC_AUTOCENTER, 0x20000}, {SDL_HAPTIC_STATUS, 0x40000},
        {SDL_HAPTIC_PAUSE, 0x80000}};
    std::uint32_t all2 = 0;
    std::uint32_t all3 = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(HapticFeaturesFromSdl2(c.sdl2), c.sdl3) << c.sdl2;
        EXPECT_EQ(HapticFeaturesToSdl2(c.sdl3), c.sdl2) << c.sdl3;
        all2 |= c.sdl2;
        all3 |= c.sdl3;
    }
    EXPECT_EQ(HapticFeaturesFromSdl2(all2), all3);
    // SDL3's square wave cannot be asked of SDL2.
    EXPECT_EQ(HapticFeaturesToSdl2(0x4), 0u);
}

TEST(Sdl2Numbering, PowerStates)
{
    EXPECT_EQ(PowerStateFromSdl2JoystickLevel(SDL_JOYSTICK_POWER_UNKNOWN), 0);
    EXPECT_EQ(PowerStateFromSdl2JoystickLevel(SDL_JOYSTICK_POWER_EMPTY), 1);
    EXPECT_EQ(PowerStateFromSdl2JoystickLevel(SDL_JOYSTICK_POWER_FULL), 1);
    EXPECT_EQ(PowerStateFromSdl2JoystickLevel(SDL_JOYSTICK_POWER_WIRED), 2);
    EXPECT_EQ(PowerStateFromSdl2(SDL_POWERSTATE_UNKNOWN), 0);
    EXPECT_EQ(PowerStateFromSdl2(SDL_POWERSTATE_ON_BATTERY), 1);
    EXPECT_EQ(PowerStateFromSdl2(SDL_POWERSTATE_NO_BATTERY), 2);
    EXPECT_EQ(PowerStateFromSdl2(SDL_POWERSTATE_CHARGING), 3);
    EXPECT_EQ(PowerStateFromSdl2(SDL_POWERSTATE_CHARGED), 4);
    EXPECT_EQ(PowerStateFromSdl2(7), -1);
}

}  // namespace
