#include "framework/platform/IPlatformJoystick.h"
#include "framework/platform/IPlatformKeyboard.h"
#include "framework/platform/IPlatformMouse.h"
#include "framework/platform/Sdl3Platform.h"
#include "framework/platform/sdl3compat/SdlEvents.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlJoystick.h"
#include "framework/platform/sdl3compat/SdlKeyboard.h"

#include <gtest/gtest.h>

using namespace VRA::Platform;
using VRA::Platform::Sdl3::Sdl3Platform;

namespace {

class PollEvents : public ::testing::Test {
protected:
    void SetUp() override { platform_.AcquireSubsystem(PlatformSubsystem::Video); }

    static void push(Sdl::EventType type)
    {
        Sdl::Event event{};
        event.type = type;
        ASSERT_TRUE(Sdl::PushEvent(event));
    }

    static void pushKey(Sdl::Keycode key, bool repeat)
    {
        Sdl::Event event{};
        event.key.type = Sdl::EventType::KeyDown;
        event.key.key = key;
        event.key.down = true;
        event.key.repeat = repeat;
        ASSERT_TRUE(Sdl::PushEvent(event));
    }

    std::vector<std::size_t> indicesOfNextBatch()
    {
        platform_.PollEvents(batch_);
        std::vector<std::size_t> indices;
        for (const PlatformEvent& event : batch_) {
            indices.push_back(event.index());
        }
        return indices;
    }

    Sdl3Platform platform_;
    std::vector<PlatformEvent> batch_;
};

constexpr std::size_t kQuit = 0;
constexpr std::size_t kKey = 2;
constexpr std::size_t kDevice = 10;
constexpr std::size_t kLifecycle = 14;

TEST_F(PollEvents, LifecycleEventsComeOnceAfterThePolledOnes)
{
    indicesOfNextBatch();  // installs the watch
    push(Sdl::EventType::LowMemory);
    push(Sdl::EventType::Quit);
    push(Sdl::EventType::WillEnterBackground);
    ASSERT_EQ(indicesOfNextBatch(), (std::vector<std::size_t>{kQuit, kLifecycle, kLifecycle}));
    EXPECT_EQ(std::get<AppLifecycleEvent>(batch_[1]).kind, AppLifecycleKind::LowMemory);
    EXPECT_EQ(std::get<AppLifecycleEvent>(batch_[2]).kind, AppLifecycleKind::WillEnterBackground);
    EXPECT_TRUE(indicesOfNextBatch().empty());
}

TEST_F(PollEvents, LifecycleEventQueuedBeforeTheFirstPollIsNotDelivered)
{
    push(Sdl::EventType::LowMemory);
    EXPECT_TRUE(indicesOfNextBatch().empty());
    push(Sdl::EventType::Terminating);
    ASSERT_EQ(indicesOfNextBatch(), std::vector<std::size_t>{kLifecycle});
    EXPECT_EQ(std::get<AppLifecycleEvent>(batch_[0]).kind, AppLifecycleKind::Terminating);
}

TEST_F(PollEvents, SystemBackSignalsTheKeyboardOnceAndStaysAKeyEvent)
{
    pushKey(Sdl::KEY_AC_BACK, false);
    pushKey(Sdl::KEY_AC_BACK, true);
    ASSERT_EQ(indicesOfNextBatch(), (std::vector<std::size_t>{kKey, kKey}));
    EXPECT_EQ(std::get<KeyEvent>(batch_[0]).keyCode, 27);
    IPlatformKeyboard* keyboard = platform_.GetKeyboard();
    keyboard->Update();
    EXPECT_EQ(keyboard->GetSnapshot().keys, std::vector<std::uint16_t>{27});
    keyboard->Update();
    EXPECT_TRUE(keyboard->GetSnapshot().keys.empty());

    // SDL2's sleep key is not the system Back key.
    pushKey(0x40000102u, false);
    indicesOfNextBatch();
    keyboard->Update();
    EXPECT_TRUE(keyboard->GetSnapshot().keys.empty());
}

TEST_F(PollEvents, EventsWithoutCounterpartAreDropped)
{
    push(Sdl::EventType::ClipboardUpdate);
    push(Sdl::EventType::KeymapChanged);
    EXPECT_TRUE(indicesOfNextBatch().empty());
}

TEST_F(PollEvents, TheMouseSeesTheWheelBeforeTheBatchIsReturned)
{
    Sdl::Event wheel{};
    wheel.wheel.type = Sdl::EventType::MouseWheel;
    wheel.wheel.windowID = 4;
    wheel.wheel.y = 1.0f;
    ASSERT_TRUE(Sdl::PushEvent(wheel));
    ASSERT_EQ(indicesOfNextBatch().size(), 1u);
    EXPECT_EQ(platform_.GetMouse()->GetSnapshot().verticalWheel, 120);
    EXPECT_EQ(platform_.GetMouse()->GetSnapshot().windowId, 4u);
}

TEST_F(PollEvents, EachPollReplacesTheBatch)
{
    push(Sdl::EventType::Quit);
    EXPECT_EQ(indicesOfNextBatch().size(), 1u);
    push(Sdl::EventType::Quit);
    push(Sdl::EventType::Quit);
    EXPECT_EQ(indicesOfNextBatch().size(), 2u);
    EXPECT_TRUE(indicesOfNextBatch().empty());
}

TEST_F(PollEvents, AddedJoystickIsOpenWhenTheBatchArrives)
{
    IPlatformJoystick* joysticks = platform_.GetJoystick();
    ASSERT_TRUE(platform_.IsSubsystemInitialized(PlatformSubsystem::Gamepad));
    indicesOfNextBatch();

    Sdl::VirtualJoystickDesc description;
    description.nbuttons = 2;
    const Sdl::JoystickID id = Sdl::AttachVirtualJoystick(description);
    ASSERT_NE(id, 0u) << Sdl::GetError();
    const auto indices = indicesOfNextBatch();
    ASSERT_FALSE(indices.empty());
    EXPECT_EQ(indices[0], kDevice);
    const DeviceEvent added = std::get<DeviceEvent>(batch_[0]);
    EXPECT_EQ(added.deviceId, id);
    EXPECT_EQ(added.kind, InputDeviceKind::Joystick);
    EXPECT_TRUE(added.added);
    EXPECT_TRUE(joysticks->IsConnected(id));

    ASSERT_TRUE(Sdl::DetachVirtualJoystick(id));
    indicesOfNextBatch();
    EXPECT_FALSE(joysticks->IsConnected(id));
}

}  // namespace
