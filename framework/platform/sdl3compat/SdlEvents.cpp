#include "framework/platform/sdl3compat/SdlEvents.h"

#include "framework/platform/sdl3compat/Sdl2Numbering.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/StableDeviceIds.h"
#include "framework/platform/sdl3compat/WindowRegistry.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace VRA::Platform::Sdl {

namespace {

using Numbering::InstanceIdFromSdl2;

// Owns the texts of translated events.
class TextStore {
public:
    const char* Keep(const char* text)
    {
        texts_.push_back(std::make_unique<std::string>(text != nullptr ? text : ""));
        return texts_.back()->c_str();
    }

    // A text held in the event itself ends at its first zero byte or with the
    // array: a pushed event need not end it with one.
    template <std::size_t Capacity>
    const char* KeepInline(const char (&text)[Capacity])
    {
        texts_.push_back(std::make_unique<std::string>(text, strnlen(text, Capacity)));
        return texts_.back()->c_str();
    }

    void Clear() { texts_.clear(); }

private:
    std::vector<std::unique_ptr<std::string>> texts_;
};

struct Translation {
    bool produced = false;
    Event event{};
    // Made-up window events that follow the translated one.
    std::vector<Event> following;
};

EventType windowEventType(Uint8 sdl2WindowEvent, bool& known)
{
    known = true;
    switch (sdl2WindowEvent) {
    case SDL_WINDOWEVENT_SHOWN: return EventType::WindowShown;
    case SDL_WINDOWEVENT_HIDDEN: return EventType::WindowHidden;
    case SDL_WINDOWEVENT_EXPOSED: return EventType::WindowExposed;
    case SDL_WINDOWEVENT_MOVED: return EventType::WindowMoved;
    // SDL2 follows every external resize with a size change: one SDL3 event for both.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return EventType::WindowResized;
    case SDL_WINDOWEVENT_MINIMIZED: return EventType::WindowMinimized;
    case SDL_WINDOWEVENT_MAXIMIZED: return EventType::WindowMaximized;
    case SDL_WINDOWEVENT_RESTORED: return EventType::WindowRestored;
    case SDL_WINDOWEVENT_ENTER: return EventType::WindowMouseEnter;
    case SDL_WINDOWEVENT_LEAVE: return EventType::WindowMouseLeave;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return EventType::WindowFocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return EventType::WindowFocusLost;
    case SDL_WINDOWEVENT_CLOSE: return EventType::WindowCloseRequested;
    case SDL_WINDOWEVENT_HIT_TEST: return EventType::WindowHitTest;
    case SDL_WINDOWEVENT_ICCPROF_CHANGED: return EventType::WindowIccProfileChanged;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return EventType::WindowDisplayChanged;
    default: known = false; return EventType::First;
    }
}

bool translateWindowEvent(const SDL_WindowEvent& in, Translation& out, bool observe)
{
    bool known = false;
    const EventType type = windowEventType(in.event, known);
    if (!known) {
        return false;
    }
    WindowEvent& window = out.event.window;
    window.type = type;
    window.timestamp = in.timestamp;
    window.windowID = in.windowID;
    window.data1 = in.data1;
    window.data2 = in.data2;
    if (type == EventType::WindowDisplayChanged) {
        window.data1 = static_cast<std::int32_t>(Detail::CurrentDisplayIds().IdAt(in.data1));
    }
    if (observe) {
        if (Window* sdlWindow = SDL_GetWindowFromID(in.windowID)) {
            Detail::ObserveWindowChanges(sdlWindow, out.following);
        }
    }
    return true;
}

// Read as the integer it is stored as: a pushed event may hold a value the
// enumeration cannot, and loading that as the enumeration is undefined.
std::int32_t rawScancode(const SDL_Keysym& keysym)
{
    static_assert(sizeof keysym.scancode == sizeof(std::int32_t));
    std::int32_t raw = 0;
    std::memcpy(&raw, &keysym.scancode, sizeof raw);
    return raw;
}

void translateKey(const SDL_KeyboardEvent& in, Event& out)
{
    KeyboardEvent& key = out.key;
    key.type = in.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
    key.timestamp = in.timestamp;
    key.windowID = in.windowID;
    key.which = 0;
    key.scancode = Numbering::ScancodeFromSdl2(rawScancode(in.keysym));
    key.key = Numbering::KeycodeFromSdl2(in.keysym.sym);
    key.mod = in.keysym.mod;
    key.raw = 0;
    key.down = in.state == SDL_PRESSED;
    key.repeat = in.repeat != 0;
}

JoystickID joystickFromDeviceIndex(Sint32 deviceIndex)
{
    return InstanceIdFromSdl2(SDL_JoystickGetDeviceInstanceID(deviceIndex));
}

bool translate(const SDL_Event& in, Translation& out, TextStore& texts, bool observe)
{
    Event& e = out.event;
    e.common.timestamp = in.common.timestamp;
    switch (in.type) {
    case SDL_QUIT:
        e.type = EventType::Quit;
        return true;
    case SDL_APP_TERMINATING:
    case SDL_APP_LOWMEMORY:
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
    case SDL_LOCALECHANGED:
    case SDL_KEYMAPCHANGED:
    case SDL_CLIPBOARDUPDATE:
        // These numbers agree between the two.
        e.type = static_cast<EventType>(in.type);
        return true;
    case SDL_DISPLAYEVENT: {
        switch (in.display.event) {
        case SDL_DISPLAYEVENT_ORIENTATION: e.type = EventType::DisplayOrientation; break;
        case SDL_DISPLAYEVENT_CONNECTED: e.type = EventType::DisplayAdded; break;
        case SDL_DISPLAYEVENT_DISCONNECTED: e.type = EventType::DisplayRemoved; break;
        default: return false;
        }
        // SDL2 has already dropped a disconnected display from its list.
        e.display.displayID = in.display.event == SDL_DISPLAYEVENT_DISCONNECTED
            ? Detail::CurrentDisplayIds().RemovedIdAt(in.display.display)
            : Detail::CurrentDisplayIds().IdAt(in.display.display);
        e.display.data1 = in.display.data1;
        return true;
    }
    case SDL_WINDOWEVENT:
        return translateWindowEvent(in.window, out, observe);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        translateKey(in.key, e);
        return true;
    case SDL_TEXTEDITING:
        e.edit.type = EventType::TextEditing;
        e.edit.windowID = in.edit.windowID;
        e.edit.text = texts.KeepInline(in.edit.text);
        e.edit.start = in.edit.start;
        e.edit.length = in.edit.length;
        return true;
    case SDL_TEXTEDITING_EXT:
        e.edit.type = EventType::TextEditing;
        e.edit.windowID = in.editExt.windowID;
        e.edit.text = texts.Keep(in.editExt.text);
        e.edit.start = in.editExt.start;
        e.edit.length = in.editExt.length;
        return true;
    case SDL_TEXTINPUT:
        e.text.type = EventType::TextInput;
        e.text.windowID = in.text.windowID;
        e.text.text = texts.KeepInline(in.text.text);
        return true;
    case SDL_MOUSEMOTION:
        e.motion.type = EventType::MouseMotion;
        e.motion.windowID = in.motion.windowID;
        e.motion.which = in.motion.which;
        e.motion.state = in.motion.state;
        e.motion.x = static_cast<float>(in.motion.x);
        e.motion.y = static_cast<float>(in.motion.y);
        e.motion.xrel = static_cast<float>(in.motion.xrel);
        e.motion.yrel = static_cast<float>(in.motion.yrel);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        e.button.type = in.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseButtonDown : EventType::MouseButtonUp;
        e.button.windowID = in.button.windowID;
        e.button.which = in.button.which;
        e.button.button = in.button.button;
        e.button.down = in.button.state == SDL_PRESSED;
        e.button.clicks = in.button.clicks;
        e.button.x = static_cast<float>(in.button.x);
        e.button.y = static_cast<float>(in.button.y);
        return true;
    case SDL_MOUSEWHEEL:
        e.wheel.type = EventType::MouseWheel;
        e.wheel.windowID = in.wheel.windowID;
        e.wheel.which = in.wheel.which;
        e.wheel.x = in.wheel.preciseX;
        e.wheel.y = in.wheel.preciseY;
        e.wheel.direction = in.wheel.direction;
        e.wheel.mouse_x = static_cast<float>(in.wheel.mouseX);
        e.wheel.mouse_y = static_cast<float>(in.wheel.mouseY);
        return true;
    case SDL_JOYAXISMOTION:
        e.jaxis.type = EventType::JoystickAxisMotion;
        e.jaxis.which = InstanceIdFromSdl2(in.jaxis.which);
        e.jaxis.axis = in.jaxis.axis;
        e.jaxis.value = in.jaxis.value;
        return true;
    case SDL_JOYHATMOTION:
        e.jhat.type = EventType::JoystickHatMotion;
        e.jhat.which = InstanceIdFromSdl2(in.jhat.which);
        e.jhat.hat = in.jhat.hat;
        e.jhat.value = in.jhat.value;
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        e.jbutton.type = in.type == SDL_JOYBUTTONDOWN ? EventType::JoystickButtonDown : EventType::JoystickButtonUp;
        e.jbutton.which = InstanceIdFromSdl2(in.jbutton.which);
        e.jbutton.button = in.jbutton.button;
        e.jbutton.down = in.jbutton.state == SDL_PRESSED;
        return true;
    case SDL_JOYDEVICEADDED:
        // SDL2 names the new device by its index; SDL3 by its instance id.
        e.jdevice.type = EventType::JoystickAdded;
        e.jdevice.which = joystickFromDeviceIndex(in.jdevice.which);
        return e.jdevice.which != 0;
    case SDL_JOYDEVICEREMOVED:
        e.jdevice.type = EventType::JoystickRemoved;
        e.jdevice.which = InstanceIdFromSdl2(in.jdevice.which);
        return true;
    case SDL_JOYBATTERYUPDATED:
        e.jdevice.type = EventType::JoystickBatteryUpdated;
        e.jdevice.which = InstanceIdFromSdl2(in.jbattery.which);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        e.gaxis.type = EventType::GamepadAxisMotion;
        e.gaxis.which = InstanceIdFromSdl2(in.caxis.which);
        e.gaxis.axis = in.caxis.axis;
        e.gaxis.value = in.caxis.value;
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Button numbers agree (positional face buttons, paddles in SDL3's order).
        e.gbutton.type = in.type == SDL_CONTROLLERBUTTONDOWN ? EventType::GamepadButtonDown
                                                             : EventType::GamepadButtonUp;
        e.gbutton.which = InstanceIdFromSdl2(in.cbutton.which);
        e.gbutton.button = in.cbutton.button;
        e.gbutton.down = in.cbutton.state == SDL_PRESSED;
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        e.gdevice.type = EventType::GamepadAdded;
        e.gdevice.which = joystickFromDeviceIndex(in.cdevice.which);
        return e.gdevice.which != 0;
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED:
        e.gdevice.type = in.type == SDL_CONTROLLERDEVICEREMOVED ? EventType::GamepadRemoved
                                                                 : EventType::GamepadRemapped;
        e.gdevice.which = InstanceIdFromSdl2(in.cdevice.which);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        e.tfinger.type = in.type == SDL_FINGERDOWN ? EventType::FingerDown
            : in.type == SDL_FINGERUP              ? EventType::FingerUp
                                                   : EventType::FingerMotion;
        e.tfinger.touchID = static_cast<TouchID>(in.tfinger.touchId);
        e.tfinger.fingerID = static_cast<FingerID>(in.tfinger.fingerId);
        e.tfinger.x = in.tfinger.x;
        e.tfinger.y = in.tfinger.y;
        e.tfinger.dx = in.tfinger.dx;
        e.tfinger.dy = in.tfinger.dy;
        e.tfinger.pressure = in.tfinger.pressure;
        e.tfinger.windowID = in.tfinger.windowID;
        return true;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
    case SDL_DROPBEGIN:
    case SDL_DROPCOMPLETE:
        e.drop.type = in.type == SDL_DROPFILE ? EventType::DropFile
            : in.type == SDL_DROPTEXT         ? EventType::DropText
            : in.type == SDL_DROPBEGIN        ? EventType::DropBegin
                                              : EventType::DropComplete;
        e.drop.windowID = in.drop.windowID;
        e.drop.x = 0.0f;
        e.drop.y = 0.0f;
        e.drop.source = nullptr;
        e.drop.data = in.drop.file != nullptr ? texts.Keep(in.drop.file) : nullptr;
        return true;
    case SDL_SENSORUPDATE:
        e.sensor.type = EventType::SensorUpdate;
        e.sensor.which = InstanceIdFromSdl2(in.sensor.which);
        std::copy(std::begin(in.sensor.data), std::end(in.sensor.data), std::begin(e.sensor.data));
        e.sensor.sensor_timestamp = in.sensor.timestamp_us * 1000u;
        return true;
    default:
        if (in.type >= SDL_USEREVENT && in.type < SDL_LASTEVENT) {
            e.user.type = static_cast<EventType>(in.type);
            e.user.windowID = in.user.windowID;
            e.user.code = in.user.code;
            e.user.data1 = in.user.data1;
            e.user.data2 = in.user.data2;
            return true;
        }
        return false;
    }
}

// SDL2 hands the receiver of these events a text to free.
void releaseOwnedText(SDL_Event& event)
{
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) {
        SDL_free(event.drop.file);
        event.drop.file = nullptr;
    } else if (event.type == SDL_TEXTEDITING_EXT) {
        SDL_free(event.editExt.text);
        event.editExt.text = nullptr;
    }
}

struct PollState {
    std::mutex mutex;
    std::deque<Event> pending;
    TextStore texts;
};

PollState& pollState()
{
    static PollState* const state = new PollState();
    return *state;
}

struct Watch {
    EventFilter filter;
    void* userdata;
};

struct WatchList {
    std::mutex mutex;
    std::vector<std::unique_ptr<Watch>> watches;
};

WatchList& watchList()
{
    static WatchList* const list = new WatchList();
    return *list;
}

int SDLCALL forwardToWatch(void* userdata, SDL_Event* event)
{
    auto* watch = static_cast<Watch*>(userdata);
    TextStore texts;
    Translation translation;
    if (event != nullptr && translate(*event, translation, texts, false)) {
        watch->filter(watch->userdata, &translation.event);
    }
    return 1;
}

bool toSdl2(const Event& in, SDL_Event& out)
{
    out = SDL_Event{};
    const auto type = static_cast<std::uint32_t>(in.type);
    switch (in.type) {
    case EventType::Quit:
    case EventType::Terminating:
    case EventType::LowMemory:
    case EventType::WillEnterBackground:
    case EventType::DidEnterBackground:
    case EventType::WillEnterForeground:
    case EventType::DidEnterForeground:
    case EventType::LocaleChanged:
    case EventType::KeymapChanged:
    case EventType::ClipboardUpdate:
        out.type = type;
        return true;
    case EventType::KeyDown:
    case EventType::KeyUp:
        out.type = in.type == EventType::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        out.key.windowID = in.key.windowID;
        out.key.state = in.key.down ? SDL_PRESSED : SDL_RELEASED;
        out.key.repeat = in.key.repeat ? 1 : 0;
        out.key.keysym.scancode = static_cast<SDL_Scancode>(Numbering::ScancodeToSdl2(in.key.scancode));
        out.key.keysym.sym = Numbering::KeycodeToSdl2(in.key.key);
        out.key.keysym.mod = in.key.mod;
        return true;
    case EventType::TextInput:
        out.type = SDL_TEXTINPUT;
        out.text.windowID = in.text.windowID;
        SDL_strlcpy(out.text.text, in.text.text != nullptr ? in.text.text : "", sizeof(out.text.text));
        return true;
    case EventType::MouseMotion:
        out.type = SDL_MOUSEMOTION;
        out.motion.windowID = in.motion.windowID;
        out.motion.which = in.motion.which;
        out.motion.state = in.motion.state;
        out.motion.x = static_cast<Sint32>(in.motion.x);
        out.motion.y = static_cast<Sint32>(in.motion.y);
        out.motion.xrel = static_cast<Sint32>(in.motion.xrel);
        out.motion.yrel = static_cast<Sint32>(in.motion.yrel);
        return true;
    case EventType::MouseButtonDown:
    case EventType::MouseButtonUp:
        out.type = in.type == EventType::MouseButtonDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        out.button.windowID = in.button.windowID;
        out.button.which = in.button.which;
        out.button.button = in.button.button;
        out.button.state = in.button.down ? SDL_PRESSED : SDL_RELEASED;
        out.button.clicks = in.button.clicks;
        out.button.x = static_cast<Sint32>(in.button.x);
        out.button.y = static_cast<Sint32>(in.button.y);
        return true;
    case EventType::MouseWheel:
        out.type = SDL_MOUSEWHEEL;
        out.wheel.windowID = in.wheel.windowID;
        out.wheel.which = in.wheel.which;
        out.wheel.x = static_cast<Sint32>(in.wheel.x);
        out.wheel.y = static_cast<Sint32>(in.wheel.y);
        out.wheel.preciseX = in.wheel.x;
        out.wheel.preciseY = in.wheel.y;
        out.wheel.direction = in.wheel.direction;
        return true;
    case EventType::DropFile:
    case EventType::DropText:
    case EventType::DropBegin:
    case EventType::DropComplete:
        out.type = in.type == EventType::DropFile ? SDL_DROPFILE
            : in.type == EventType::DropText      ? SDL_DROPTEXT
            : in.type == EventType::DropBegin     ? SDL_DROPBEGIN
                                                  : SDL_DROPCOMPLETE;
        out.drop.windowID = in.drop.windowID;
        out.drop.file = in.drop.data != nullptr ? SDL_strdup(in.drop.data) : nullptr;
        return true;
    default:
        break;
    }
    if (type >= static_cast<std::uint32_t>(EventType::WindowShown)
        && type <= static_cast<std::uint32_t>(EventType::WindowDisplayChanged)) {
        static constexpr struct {
            EventType sdl3;
            Uint8 sdl2;
        } kWindowEvents[] = {
            {EventType::WindowShown, SDL_WINDOWEVENT_SHOWN}, {EventType::WindowHidden, SDL_WINDOWEVENT_HIDDEN},
            {EventType::WindowExposed, SDL_WINDOWEVENT_EXPOSED}, {EventType::WindowMoved, SDL_WINDOWEVENT_MOVED},
            {EventType::WindowResized, SDL_WINDOWEVENT_SIZE_CHANGED},
            {EventType::WindowMinimized, SDL_WINDOWEVENT_MINIMIZED},
            {EventType::WindowMaximized, SDL_WINDOWEVENT_MAXIMIZED},
            {EventType::WindowRestored, SDL_WINDOWEVENT_RESTORED},
            {EventType::WindowMouseEnter, SDL_WINDOWEVENT_ENTER},
            {EventType::WindowMouseLeave, SDL_WINDOWEVENT_LEAVE},
            {EventType::WindowFocusGained, SDL_WINDOWEVENT_FOCUS_GAINED},
            {EventType::WindowFocusLost, SDL_WINDOWEVENT_FOCUS_LOST},
            {EventType::WindowCloseRequested, SDL_WINDOWEVENT_CLOSE},
        };
        for (const auto& entry : kWindowEvents) {
            if (entry.sdl3 == in.type) {
                out.type = SDL_WINDOWEVENT;
                out.window.windowID = in.window.windowID;
                out.window.event = entry.sdl2;
                out.window.data1 = in.window.data1;
                out.window.data2 = in.window.data2;
                return true;
            }
        }
        return false;
    }
    if (type >= SDL_USEREVENT && type < SDL_LASTEVENT) {
        out.type = type;
        out.user.windowID = in.user.windowID;
        out.user.code = in.user.code;
        out.user.data1 = in.user.data1;
        out.user.data2 = in.user.data2;
        return true;
    }
    return false;
}

}  // namespace

// The state's lock is released around SDL_PollEvent, which runs event
// watches under SDL's event lock.
bool PollEvent(Event* event)
{
    PollState& state = pollState();
    {
        const std::lock_guard lock(state.mutex);
        state.texts.Clear();
    }
    for (;;) {
        {
            const std::lock_guard lock(state.mutex);
            if (!state.pending.empty()) {
                *event = state.pending.front();
                state.pending.pop_front();
                return true;
            }
        }
        SDL_Event sdl2Event;
        if (SDL_PollEvent(&sdl2Event) == 0) {
            // The queue is drained: report window changes that came without an event.
            std::vector<Event> changes;
            for (Window* window : Detail::WindowRegistry::Instance().Windows()) {
                Detail::ObserveWindowChanges(window, changes);
            }
            if (changes.empty()) {
                return false;
            }
            const std::lock_guard lock(state.mutex);
            state.pending.insert(state.pending.end(), changes.begin(), changes.end());
            continue;
        }
        const std::lock_guard lock(state.mutex);
        Translation translation;
        const bool produced = translate(sdl2Event, translation, state.texts, true);
        releaseOwnedText(sdl2Event);
        state.pending.insert(state.pending.end(), translation.following.begin(), translation.following.end());
        if (produced) {
            *event = translation.event;
            return true;
        }
    }
}

void PumpEvents()
{
    SDL_PumpEvents();
}

bool PushEvent(const Event& event)
{
    SDL_Event sdl2Event;
    if (!toSdl2(event, sdl2Event)) {
        return SetError("this event type cannot be pushed");
    }
    const int result = SDL_PushEvent(&sdl2Event);
    if (result <= 0 && (sdl2Event.type == SDL_DROPFILE || sdl2Event.type == SDL_DROPTEXT)) {
        SDL_free(sdl2Event.drop.file);
    }
    return result == 1;
}

// SDL runs watches under its own event lock, and a watch may add or remove
// watches; so the list's lock is never held while calling into SDL.
bool AddEventWatch(EventFilter filter, void* userdata)
{
    if (filter == nullptr) {
        return SetError("the event watch must not be null");
    }
    WatchList& list = watchList();
    Watch* added = nullptr;
    {
        const std::lock_guard lock(list.mutex);
        added = list.watches.emplace_back(std::make_unique<Watch>(Watch{filter, userdata})).get();
    }
    SDL_AddEventWatch(forwardToWatch, added);
    return true;
}

void RemoveEventWatch(EventFilter filter, void* userdata)
{
    WatchList& list = watchList();
    std::unique_ptr<Watch> removed;
    {
        const std::lock_guard lock(list.mutex);
        const auto found = std::find_if(list.watches.begin(), list.watches.end(),
            [&](const auto& watch) { return watch->filter == filter && watch->userdata == userdata; });
        if (found == list.watches.end()) {
            return;
        }
        removed = std::move(*found);
        list.watches.erase(found);
    }
    // Returns once no other thread is inside the watch, so it can be freed.
    SDL_DelEventWatch(forwardToWatch, removed.get());
}

}  // namespace VRA::Platform::Sdl
