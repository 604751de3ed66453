#include "framework/platform/sdl3compat/SdlEvents.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace VRA::Platform;
using Sdl::EventType;

namespace {

class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO)) << Sdl::GetError();
        drain();
    }

    void TearDown() override
    {
        for (Sdl::Window* window : windows_) {
            Sdl::DestroyWindow(window);
        }
        drain();
        Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
    }

    Sdl::Window* makeWindow(int w = 320, int h = 200)
    {
        Sdl::Window* window = Sdl::CreateWindow("events", w, h, 0);
        EXPECT_NE(window, nullptr) << Sdl::GetError();
        windows_.push_back(window);
        return window;
    }

    static std::vector<Sdl::Event> drain()
    {
        std::vector<Sdl::Event> events;
        Sdl::Event event;
        while (Sdl::PollEvent(&event)) {
            events.push_back(event);
        }
        return events;
    }

    static std::vector<EventType> typesOf(const std::vector<Sdl::Event>& events)
    {
        std::vector<EventType> types;
        for (const Sdl::Event& event : events) {
            types.push_back(event.type);
        }
        return types;
    }

private:
    std::vector<Sdl::Window*> windows_;
};

void pushSdl2(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST_F(SdlEvents, KeyEventsArriveWithSdl3Numbers)
{
    SDL_Event sleep{};
    sleep.type = SDL_KEYDOWN;
    sleep.key.state = SDL_PRESSED;
    sleep.key.windowID = 3;
    sleep.key.keysym.scancode = SDL_SCANCODE_SLEEP;
    sleep.key.keysym.sym = SDLK_SLEEP;
    sleep.key.keysym.mod = KMOD_LSHIFT;
    pushSdl2(sleep);
    SDL_Event back{};
    back.type = SDL_KEYUP;
    back.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    back.key.keysym.sym = SDLK_AC_BACK;
    pushSdl2(back);

    const auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, EventType::KeyDown);
    EXPECT_EQ(events[0].key.key, 0x40000102u);  // sleep, not the system Back key
    EXPECT_EQ(events[0].key.scancode, 258u);
    EXPECT_EQ(events[0].key.mod, Sdl::KMOD_LSHIFT);
    EXPECT_EQ(events[0].key.windowID, 3u);
    EXPECT_TRUE(events[0].key.down);
    EXPECT_EQ(events[1].type, EventType::KeyUp);
    EXPECT_EQ(events[1].key.key, 0x4000011Au);
    EXPECT_FALSE(events[1].key.down);
}

TEST_F(SdlEvents, PushedSdl3EventsComeBackUnchanged)
{
    Sdl::Event key{};
    key.key.type = EventType::KeyDown;
    key.key.windowID = 5;
    key.key.scancode = 258;
    key.key.key = 0x4000011Au;
    key.key.down = true;
    ASSERT_TRUE(Sdl::PushEvent(key));
    Sdl::Event text{};
    text.text.type = EventType::TextInput;
    text.text.text = "h\xC3\xA9";
    ASSERT_TRUE(Sdl::PushEvent(text));
    Sdl::Event clipboard{};
    clipboard.type = EventType::ClipboardUpdate;
    ASSERT_TRUE(Sdl::PushEvent(clipboard));

    Sdl::Event out;
    ASSERT_TRUE(Sdl::PollEvent(&out));
    EXPECT_EQ(out.key.key, 0x4000011Au);
    EXPECT_EQ(out.key.scancode, 258u);
    EXPECT_EQ(out.key.windowID, 5u);
    ASSERT_TRUE(Sdl::PollEvent(&out));
    EXPECT_EQ(std::string(out.text.text), "h\xC3\xA9");
    ASSERT_TRUE(Sdl::PollEvent(&out));
    EXPECT_EQ(out.type, EventType::ClipboardUpdate);
    EXPECT_FALSE(Sdl::PollEvent(&out));

    Sdl::Event unsupported{};
    unsupported.type = EventType::SensorUpdate;
    EXPECT_FALSE(Sdl::PushEvent(unsupported));
}

TEST_F(SdlEvents, ResizeGivesOneResizedEventThenTheNewPixelSize)
{
    Sdl::Window* window = makeWindow(320, 200);
    drain();
    ASSERT_TRUE(Sdl::SetWindowSize(window, 400, 300));
    const auto events = drain();
    ASSERT_EQ(typesOf(events), (std::vector<EventType>{EventType::WindowResized, EventType::WindowPixelSizeChanged}));
    EXPECT_EQ(events[0].window.windowID, Sdl::GetWindowID(window));
    EXPECT_EQ(events[0].window.data1, 400);
    EXPECT_EQ(events[0].window.data2, 300);
    EXPECT_EQ(events[1].window.data1, 400);
    EXPECT_EQ(events[1].window.data2, 300);
}

TEST_F(SdlEvents, FullscreenEntryAndExitAreReported)
{
    Sdl::Window* window = makeWindow();
    drain();
    ASSERT_TRUE(Sdl::SetWindowFullscreen(window, true)) << Sdl::GetError();
    auto types = typesOf(drain());
    EXPECT_NE(std::find(types.begin(), types.end(), EventType::WindowEnterFullscreen), types.end());
    EXPECT_EQ(std::find(types.begin(), types.end(), EventType::WindowLeaveFullscreen), types.end());

    ASSERT_TRUE(Sdl::SetWindowFullscreen(window, false)) << Sdl::GetError();
    types = typesOf(drain());
    EXPECT_NE(std::find(types.begin(), types.end(), EventType::WindowLeaveFullscreen), types.end());
    // Nothing is reported twice.
    EXPECT_TRUE(drain().empty());
}

TEST_F(SdlEvents, DisplayIndexBecomesDisplayId)
{
    Sdl::Window* window = makeWindow();
    drain();
    SDL_Event changed{};
    changed.type = SDL_WINDOWEVENT;
    changed.window.event = SDL_WINDOWEVENT_DISPLAY_CHANGED;
    changed.window.windowID = Sdl::GetWindowID(window);
    changed.window.data1 = 0;
    pushSdl2(changed);
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EventType::WindowDisplayChanged);
    EXPECT_EQ(events[0].window.data1, 1);
}

TEST_F(SdlEvents, SizeChangedAloneIsOneResizeAndResizedIsDropped)
{
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_RESIZED;
    resized.window.windowID = 77;
    pushSdl2(resized);
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 10;
    pushSdl2(resized);
    const auto events = drain();
    ASSERT_EQ(typesOf(events), std::vector<EventType>{EventType::WindowResized});
    EXPECT_EQ(events[0].window.data1, 10);
}

TEST_F(SdlEvents, DroppedFileTextIsCopiedAndSdlsCopyReleased)
{
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.windowID = 2;
    drop.drop.file = SDL_strdup("/home/u/level one.dat");
    pushSdl2(drop);
    Sdl::Event out;
    ASSERT_TRUE(Sdl::PollEvent(&out));
    EXPECT_EQ(out.type, EventType::DropFile);
    EXPECT_EQ(std::string(out.drop.data), "/home/u/level one.dat");
    EXPECT_EQ(out.drop.windowID, 2u);
}

// Any code may push these with every byte of the text used and no zero after it.
TEST_F(SdlEvents, InlineTextsEndWithTheirArrayWhenUnterminated)
{
    SDL_Event input;
    std::memset(&input, 'z', sizeof input);
    input.type = SDL_TEXTINPUT;
    std::memset(input.text.text, 'x', sizeof input.text.text);
    pushSdl2(input);
    SDL_Event editing;
    std::memset(&editing, 'z', sizeof editing);
    editing.type = SDL_TEXTEDITING;
    std::memset(editing.edit.text, 'y', sizeof editing.edit.text);
    pushSdl2(editing);

    Sdl::Event event;
    ASSERT_TRUE(Sdl::PollEvent(&event));
    ASSERT_EQ(event.type, EventType::TextInput);
    EXPECT_EQ(std::string(event.text.text), std::string(sizeof input.text.text, 'x'));
    ASSERT_TRUE(Sdl::PollEvent(&event));
    ASSERT_EQ(event.type, EventType::TextEditing);
    EXPECT_EQ(std::string(event.edit.text), std::string(sizeof editing.edit.text, 'y'));
}

TEST_F(SdlEvents, ScancodeOutsideTheEnumerationBecomesUnknown)
{
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    const std::int32_t outside = -1;
    std::memcpy(&key.key.keysym.scancode, &outside, sizeof outside);
    pushSdl2(key);
    Sdl::Event event;
    ASSERT_TRUE(Sdl::PollEvent(&event));
    EXPECT_EQ(event.key.scancode, 0u);
}

TEST_F(SdlEvents, WheelKeepsPreciseAmounts)
{
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = 1;
    wheel.wheel.y = 0;
    wheel.wheel.preciseY = 0.25f;
    wheel.wheel.preciseX = -1.5f;
    pushSdl2(wheel);
    Sdl::Event out;
    ASSERT_TRUE(Sdl::PollEvent(&out));
    EXPECT_EQ(out.type, EventType::MouseWheel);
    EXPECT_FLOAT_EQ(out.wheel.y, 0.25f);
    EXPECT_FLOAT_EQ(out.wheel.x, -1.5f);
}

TEST_F(SdlEvents, SensorTimestampsBecomeNanosecondsAndIdsMoveUp)
{
    SDL_Event sensor{};
    sensor.type = SDL_SENSORUPDATE;
    sensor.sensor.which = 0;
    sensor.sensor.data[2] = -9.5f;
    sensor.sensor.timestamp_us = 1500;
    pushSdl2(sensor);
    Sdl::Event out;
    ASSERT_TRUE(Sdl::PollEvent(&out));
    EXPECT_EQ(out.type, EventType::SensorUpdate);
    EXPECT_EQ(out.sensor.which, 1u);
    EXPECT_EQ(out.sensor.sensor_timestamp, 1500000u);
    EXPECT_FLOAT_EQ(out.sensor.data[2], -9.5f);
}

struct WatchLog {
    std::vector<EventType> seen;
};

bool recordWatch(void* userdata, Sdl::Event* event)
{
    static_cast<WatchLog*>(userdata)->seen.push_back(event->type);
    return true;
}

TEST_F(SdlEvents, WatchesSeeEventsAsTheyAreQueuedUntilRemoved)
{
    WatchLog log;
    ASSERT_TRUE(Sdl::AddEventWatch(recordWatch, &log));
    SDL_Event lowMemory{};
    lowMemory.type = SDL_APP_LOWMEMORY;
    pushSdl2(lowMemory);
    ASSERT_EQ(log.seen, std::vector<EventType>{EventType::LowMemory});

    Sdl::RemoveEventWatch(recordWatch, &log);
    pushSdl2(lowMemory);
    EXPECT_EQ(log.seen.size(), 1u);
    // The watch only observes: both events are still queued.
    EXPECT_EQ(typesOf(drain()), (std::vector<EventType>{EventType::LowMemory, EventType::LowMemory}));
}

bool ignoreEvent(void*, Sdl::Event*)
{
    return true;
}

// Adds and removes another watch from inside SDL's watch dispatch.
bool changeWatchesFromInsideAWatch(void*, Sdl::Event*)
{
    static int token = 0;
    Sdl::AddEventWatch(ignoreEvent, &token);
    Sdl::RemoveEventWatch(ignoreEvent, &token);
    return true;
}

TEST_F(SdlEvents, WatchChangesOnTwoThreadsDoNotDeadlock)
{
    // One thread changes watches while another pushes events whose watch
    // changes watches too: a lock held across the call into SDL would have
    // each thread wait for the other's lock.
    constexpr int rounds = 3000;
    ASSERT_TRUE(Sdl::AddEventWatch(changeWatchesFromInsideAWatch, nullptr));
    std::atomic<int> finished{0};
    int token = 0;
    std::thread changer([&] {
        for (int i = 0; i < rounds; ++i) {
            Sdl::AddEventWatch(ignoreEvent, &token);
            Sdl::RemoveEventWatch(ignoreEvent, &token);
        }
        ++finished;
    });
    std::thread pusher([&] {
        SDL_Event lowMemory{};
        lowMemory.type = SDL_APP_LOWMEMORY;
        for (int i = 0; i < rounds; ++i) {
            SDL_PushEvent(&lowMemory);
        }
        ++finished;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (finished.load() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (finished.load() < 2) {
        // Deadlocked threads cannot be joined; end the process with the verdict.
        std::fprintf(stderr, "event watch threads deadlocked\n");
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    changer.join();
    pusher.join();
    Sdl::RemoveEventWatch(changeWatchesFromInsideAWatch, nullptr);
    SDL_FlushEvent(SDL_APP_LOWMEMORY);
}

}  // namespace
