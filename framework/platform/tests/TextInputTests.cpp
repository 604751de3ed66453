#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3InputDevices.h"
#include "framework/platform/Sdl3TextInput.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlJoystick.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

class Sdl3TextInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO));
        window_ = Sdl::CreateWindow("text", 100, 100, 0);
        ASSERT_NE(window_, nullptr);
        id_ = Sdl::GetWindowID(window_);
    }

    void TearDown() override
    {
        Sdl::DestroyWindow(window_);
        Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
    }

    Sdl::Window* window_ = nullptr;
    std::uint32_t id_ = 0;
};

TEST_F(Sdl3TextInputTest, StartsAndStopsOnALiveWindow)
{
    Sdl3TextInput text;
    EXPECT_FALSE(text.IsActive(id_));
    text.Start(id_, TextInputType::Default);
    EXPECT_TRUE(text.IsActive(id_));
    text.Stop(id_);
    EXPECT_FALSE(text.IsActive(id_));
    text.Start(id_, TextInputType::Email);
    EXPECT_TRUE(text.IsActive(id_));
    text.SetInputArea(id_, TextInputArea{10, 20, 200, 30, 5});
    text.Stop(id_);
    EXPECT_FALSE(text.IsScreenKeyboardShown(id_));
}

TEST_F(Sdl3TextInputTest, DeadWindowsAreRefusedByNameOfTheOperation)
{
    Sdl3TextInput text;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"TextInput::Start", [&] { text.Start(0, TextInputType::Text); }},
        {"TextInput::Start", [&] { text.Start(id_ + 100, TextInputType::Default); }},
        {"TextInput::Stop", [&] { text.Stop(id_ + 100); }},
        {"TextInput::SetInputArea", [&] { text.SetInputArea(0, TextInputArea{}); }},
    };
    for (const auto& [operation, call] : calls) {
        try {
            call();
            FAIL() << operation;
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.GetOperation(), operation);
            EXPECT_EQ(e.GetDetail(), "window id does not identify a live SDL3 window");
        }
    }
    EXPECT_FALSE(text.IsActive(0));
    EXPECT_FALSE(text.IsScreenKeyboardShown(id_ + 100));
}

TEST(Sdl3TextInput, TypeHintsAreSdlsNumbering)
{
    const std::pair<TextInputType, std::int64_t> cases[] = {{TextInputType::Default, 0}, {TextInputType::Text, 0},
        {TextInputType::Name, 1}, {TextInputType::Email, 2}, {TextInputType::Username, 3},
        {TextInputType::PasswordHidden, 4}, {TextInputType::PasswordVisible, 5}, {TextInputType::Number, 6},
        {TextInputType::NumberPasswordHidden, 7}, {TextInputType::NumberPasswordVisible, 8},
        {static_cast<TextInputType>(10), 0}, {static_cast<TextInputType>(-1), 0}};
    for (const auto& [type, sdl] : cases) {
        EXPECT_EQ(ToSdlTextInputType(type), sdl) << static_cast<int>(type);
    }
}

TEST(Sdl3InputDevices, HapticsAreNotStartedByAsking)
{
    Sdl3InputDevices devices;
    EXPECT_TRUE(devices.GetDevices(InputDeviceKind::Haptic).empty());
    EXPECT_FALSE(devices.HasDevice(InputDeviceKind::Haptic));
    EXPECT_EQ(Sdl::WasInit(Sdl::INIT_HAPTIC), 0u);
    EXPECT_TRUE(devices.GetDevices(static_cast<InputDeviceKind>(9)).empty());
    EXPECT_FALSE(devices.HasDevice(static_cast<InputDeviceKind>(9)));
}

TEST(Sdl3InputDevices, ListsWhatSdlKnows)
{
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO | Sdl::INIT_JOYSTICK));
    Sdl3InputDevices devices;
    EXPECT_TRUE(devices.HasDevice(InputDeviceKind::Keyboard));
    EXPECT_EQ(devices.GetDevices(InputDeviceKind::Mouse).size(), 1u);
    EXPECT_TRUE(devices.GetDevices(InputDeviceKind::Touch).empty());

    Sdl::VirtualJoystickDesc description;
    description.naxes = 2;
    description.nbuttons = 4;
    description.name = "Test Stick";
    const Sdl::JoystickID id = Sdl::AttachVirtualJoystick(description);
    ASSERT_NE(id, 0u) << Sdl::GetError();
    const auto joysticks = devices.GetDevices(InputDeviceKind::Joystick);
    ASSERT_EQ(joysticks.size(), 1u);
    EXPECT_EQ(joysticks[0].id, id);
    EXPECT_EQ(joysticks[0].kind, InputDeviceKind::Joystick);
    EXPECT_EQ(joysticks[0].name, "Test Stick");
    EXPECT_TRUE(Sdl::DetachVirtualJoystick(id));
    EXPECT_FALSE(devices.HasDevice(InputDeviceKind::Joystick));
    Sdl::QuitSubSystem(Sdl::INIT_VIDEO | Sdl::INIT_JOYSTICK);
}

}  // namespace
