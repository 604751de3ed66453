#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlKeyboard.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>

using namespace VRA::Platform;

namespace {

TEST(SdlInit, SuccessIsTrueAndCountsAreKept)
{
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_EVENTS)) << Sdl::GetError();
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_EVENTS));
    Sdl::QuitSubSystem(Sdl::INIT_EVENTS);
    EXPECT_EQ(Sdl::WasInit(Sdl::INIT_EVENTS), Sdl::INIT_EVENTS);
    Sdl::QuitSubSystem(Sdl::INIT_EVENTS);
}

TEST(SdlInit, StartingVideoLeavesTextInputOff)
{
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO)) << Sdl::GetError();
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
    EXPECT_EQ(Sdl::WasInit(Sdl::INIT_VIDEO), Sdl::INIT_VIDEO);
    EXPECT_STREQ(Sdl::GetCurrentVideoDriver(), "offscreen");

    // A second acquisition must not undo text input someone started.
    Sdl::Window* window = Sdl::CreateWindow("text", 64, 64, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Sdl::StartTextInput(window));
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO));
    EXPECT_TRUE(Sdl::TextInputActive(window));
    Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
    Sdl::StopTextInput(window);
    Sdl::DestroyWindow(window);
    Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
    EXPECT_EQ(Sdl::WasInit(Sdl::INIT_VIDEO), 0u);
    EXPECT_EQ(Sdl::GetCurrentVideoDriver(), nullptr);
}

TEST(SdlInit, GamepadStartAsksForPositionalButtons)
{
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "1");
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_GAMEPAD)) << Sdl::GetError();
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS), "0");
    EXPECT_EQ(Sdl::WasInit(Sdl::INIT_GAMEPAD), Sdl::INIT_GAMEPAD);
    Sdl::QuitSubSystem(Sdl::INIT_GAMEPAD);
}

TEST(SdlInit, CameraIsUnavailable)
{
    EXPECT_EQ(Sdl::GetNumCameraDrivers(), 0);
    EXPECT_FALSE(Sdl::InitSubSystem(Sdl::INIT_CAMERA));
    EXPECT_FALSE(std::string(Sdl::GetError()).empty());
    EXPECT_EQ(Sdl::WasInit(Sdl::INIT_CAMERA), 0u);
}

TEST(SdlInit, HintsCanBeSetAndReset)
{
    ASSERT_TRUE(Sdl::SetHint("SDL_FRAMEBUFFER_ACCELERATION", "0"));
    EXPECT_STREQ(Sdl::GetHint("SDL_FRAMEBUFFER_ACCELERATION"), "0");
    ASSERT_TRUE(Sdl::ResetHint("SDL_FRAMEBUFFER_ACCELERATION"));
    EXPECT_EQ(Sdl::GetHint("SDL_FRAMEBUFFER_ACCELERATION"), nullptr);
}

TEST(SdlInit, ErrorTextIsNeverNull)
{
    Sdl::ClearError();
    EXPECT_STREQ(Sdl::GetError(), "");
    EXPECT_FALSE(Sdl::SetError("broken 100%"));
    EXPECT_STREQ(Sdl::GetError(), "broken 100%");
}

}  // namespace
