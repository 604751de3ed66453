#include "framework/platform/sdl3compat/SdlEvents.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlJoystick.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace VRA::Platform;

namespace {

class SdlJoystick : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_JOYSTICK)) << Sdl::GetError();
        Sdl::Event discarded;
        while (Sdl::PollEvent(&discarded)) {
        }
    }
    void TearDown() override { Sdl::QuitSubSystem(Sdl::INIT_JOYSTICK); }

    // One poll may stop at the end of a pump cycle with more queued behind it.
    static Sdl::Event nextEvent()
    {
        Sdl::Event event{};
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (Sdl::PollEvent(&event)) {
                return event;
            }
        }
        ADD_FAILURE() << "no event arrived";
        return event;
    }
};

TEST_F(SdlJoystick, DeviceEventsCarryInstanceIdsThatAreNeverZero)
{
    Sdl::VirtualJoystickDesc description;
    description.nbuttons = 1;
    const Sdl::JoystickID id = Sdl::AttachVirtualJoystick(description);
    ASSERT_NE(id, 0u) << Sdl::GetError();
    SDL_Joystick* sdl2 = SDL_JoystickOpen(0);
    ASSERT_NE(sdl2, nullptr);
    EXPECT_EQ(id, static_cast<Sdl::JoystickID>(SDL_JoystickInstanceID(sdl2)) + 1);
    SDL_JoystickClose(sdl2);
    EXPECT_EQ(Sdl::GetJoysticks(), std::vector<Sdl::JoystickID>{id});

    // SDL2 announces the device by its index; the event names the instance.
    Sdl::Event event = nextEvent();
    EXPECT_EQ(event.type, Sdl::EventType::JoystickAdded);
    EXPECT_EQ(event.jdevice.which, id);

    ASSERT_TRUE(Sdl::DetachVirtualJoystick(id));
    event = nextEvent();
    EXPECT_EQ(event.type, Sdl::EventType::JoystickRemoved);
    EXPECT_EQ(event.jdevice.which, id);
    EXPECT_TRUE(Sdl::GetJoysticks().empty());
    EXPECT_EQ(Sdl::OpenJoystick(id), nullptr);
    EXPECT_EQ(Sdl::OpenJoystick(0), nullptr);
}

TEST_F(SdlJoystick, OpenedTwiceNeedsTwoCloses)
{
    Sdl::VirtualJoystickDesc description;
    description.naxes = 1;
    const Sdl::JoystickID id = Sdl::AttachVirtualJoystick(description);
    Sdl::Joystick* first = Sdl::OpenJoystick(id);
    Sdl::Joystick* second = Sdl::OpenJoystick(id);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    Sdl::CloseJoystick(first);
    EXPECT_EQ(Sdl::GetJoystickID(second), id);  // still open
    Sdl::CloseJoystick(second);
    Sdl::CloseJoystick(second);  // a third close is ignored
    Sdl::DetachVirtualJoystick(id);
}

TEST_F(SdlJoystick, ListsAreEmptyWhileTheSubsystemIsStopped)
{
    Sdl::QuitSubSystem(Sdl::INIT_JOYSTICK);
    EXPECT_TRUE(Sdl::GetJoysticks().empty());
    EXPECT_TRUE(Sdl::GetGamepads().empty());
    EXPECT_EQ(Sdl::GetJoystickNameForID(1), nullptr);
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_JOYSTICK));
}

}  // namespace
