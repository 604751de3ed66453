#include "framework/platform/sdl3compat/Sdl2RawEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace VRA::Platform::Sdl {

namespace {

constexpr std::uint32_t knownSdl2Types[] = {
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

// Pointer fields get text of their own, owned by SDL as SDL2 hands it over.
void giveRawEventText(SDL_Event& event, const std::string& text)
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

void freeRawEventText(SDL_Event& event)
{
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) {
        SDL_free(event.drop.file);
    } else if (event.type == SDL_TEXTEDITING_EXT) {
        SDL_free(event.editExt.text);
    }
}

}  // namespace

std::span<const std::uint32_t> KnownSdl2EventTypes()
{
    return knownSdl2Types;
}

void EnableSdl2TextAndDropEvents()
{
    for (const Uint32 type : {SDL_TEXTEDITING_EXT, SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE}) {
        SDL_EventState(type, SDL_ENABLE);
    }
}

std::size_t Sdl2EventFieldBytes()
{
    return sizeof(SDL_Event) - sizeof(SDL_Event::type);
}

bool PushRawSdl2Event(std::uint32_t type, std::span<const std::uint8_t> fields, const std::string& text)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    std::memcpy(reinterpret_cast<std::uint8_t*>(&event) + sizeof event.type, fields.data(),
        std::min(fields.size(), Sdl2EventFieldBytes()));
    giveRawEventText(event, text);
    if (SDL_PushEvent(&event) != 1) {
        freeRawEventText(event);
        return false;
    }
    return true;
}

}  // namespace VRA::Platform::Sdl
