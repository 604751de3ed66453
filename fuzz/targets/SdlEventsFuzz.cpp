// SDL2 events with raw fields, as any code may push them, translated to the
// SDL3 shape by the compatibility layer and then to platform events. Input: a
// type byte (or a raw type), the event's remaining bytes, then a text for the
// events that carry one by pointer.
#include "framework/platform/PlatformEvent.h"
#include "framework/platform/Sdl3EventMapping.h"
#include "framework/platform/sdl3compat/SdlEvents.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "fuzz/FuzzInput.h"

#include <SDL.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

namespace Sdl = VRA::Platform::Sdl;

constexpr Uint32 knownSdl2Types[] = {
    SDL_QUIT, SDL_APP_TERMINATING, SDL_APP_LOWMEMORY, SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND,
    SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND, SDL_LOCALECHANGED, SDL_DISPLAYEVENT,
    SDL_WINDOWEVENT, SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTEDITING, SDL_TEXTINPUT, SDL_KEYMAPCHANGED,
    SDL_TEXTEDITING_EXT, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
    SDL_JOYAXISMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP, SDL_JOYDEVICEADDED,
    SDL_JOYDEVICEREMOVED, SDL_JOYBATTERYUPDATED, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN,
    SDL_CONTROLLERBUTTONUP, SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMOVED,
    SDL_CONTROLLERDEVICEREMAPPED, SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION, SDL_CLIPBOARDUPDATE,
    SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE, SDL_SENSORUPDATE, SDL_USEREVENT,
    SDL_USEREVENT + 1, SDL_LASTEVENT - 1,
};

Uint32 eventType(VRA::Fuzz::FuzzInput& input)
{
    const std::uint8_t choice = input.takeByte();
    if (choice < 240) {
        return knownSdl2Types[choice % std::size(knownSdl2Types)];
    }
    return input.takeUInt32();
}

// Pointer fields get text of their own, owned by SDL as SDL2 hands it over.
void givePointersText(SDL_Event& event, const std::string& text)
{
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) {
        event.drop.file = text.empty() ? nullptr : SDL_strdup(text.c_str());
    } else if (event.type == SDL_DROPBEGIN || event.type == SDL_DROPCOMPLETE) {
        // SDL2 names no file here, and the receiver frees none.
        event.drop.file = nullptr;
    } else if (event.type == SDL_TEXTEDITING_EXT) {
        event.editExt.text = SDL_strdup(text.c_str());
    } else if (event.type == SDL_SYSWMEVENT) {
        event.syswm.msg = nullptr;
    } else if (event.type >= SDL_USEREVENT) {
        // Passed through unread.
        event.user.data1 = nullptr;
        event.user.data2 = nullptr;
    }
}

void freeUnqueuedText(SDL_Event& event)
{
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) {
        SDL_free(event.drop.file);
    } else if (event.type == SDL_TEXTEDITING_EXT) {
        SDL_free(event.editExt.text);
    }
}

void drainAndMap()
{
    Sdl::Event translated;
    // Bounded: one pushed event yields at most a few translated ones.
    for (int i = 0; i < 16 && Sdl::PollEvent(&translated); ++i) {
        VRA::Platform::PlatformEvent mapped;
        (void)VRA::Platform::Sdl3::MapSdlEvent(translated, mapped);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!Sdl::InitSubSystem(Sdl::INIT_EVENTS)) {
        std::abort();
    }
    // SDL2 leaves these off until asked; the translation handles them.
    SDL_EventState(SDL_TEXTEDITING_EXT, SDL_ENABLE);
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_ENABLE);
    SDL_EventState(SDL_DROPBEGIN, SDL_ENABLE);
    SDL_EventState(SDL_DROPCOMPLETE, SDL_ENABLE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = eventType(input);
    auto* fields = reinterpret_cast<std::uint8_t*>(&event) + sizeof event.type;
    for (std::size_t i = 0; i < sizeof event - sizeof event.type; ++i) {
        fields[i] = input.takeByte();
    }
    givePointersText(event, input.takeRest());
    if (SDL_PushEvent(&event) != 1) {
        freeUnqueuedText(event);
    }
    drainAndMap();
    return 0;
}
