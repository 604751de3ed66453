#pragma once

#include "framework/platform/sdl3compat/SdlEvent.h"

// The event queue and event watches, as SDL3 offers them. SDL2's events are
// renumbered and reshaped on the way out; the window events SDL2 leaves out
// (pixel size, display scale, fullscreen entered and left) are made up from the
// window's state.
namespace VRA::Platform::Sdl {

// Texts of the returned event stay valid until the next call.
bool PollEvent(Event* event);
void PumpEvents();
// Accepts the kinds a program or a test raises itself: quit, lifecycle, window,
// key, text input, mouse, clipboard, drop and user events.
bool PushEvent(const Event& event);

// Watches see every event as it enters the queue, on the thread that queues it.
using EventFilter = bool (*)(void* userdata, Event* event);
bool AddEventWatch(EventFilter filter, void* userdata);
void RemoveEventWatch(EventFilter filter, void* userdata);

}  // namespace VRA::Platform::Sdl
