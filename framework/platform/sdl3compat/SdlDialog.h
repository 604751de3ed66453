#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>

// Message boxes and file dialogs, as SDL3 offers them.
namespace VRA::Platform::Sdl {

inline constexpr std::uint32_t MESSAGEBOX_ERROR = 0x10;
inline constexpr std::uint32_t MESSAGEBOX_WARNING = 0x20;
inline constexpr std::uint32_t MESSAGEBOX_INFORMATION = 0x40;
inline constexpr std::uint32_t MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT = 0x1;
inline constexpr std::uint32_t MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT = 0x2;

struct MessageBoxButtonData {
    std::uint32_t flags = 0;
    int buttonID = 0;
    const char* text = nullptr;
};

struct MessageBoxData {
    std::uint32_t flags = 0;
    Window* window = nullptr;
    const char* title = nullptr;
    const char* message = nullptr;
    int numbuttons = 0;
    const MessageBoxButtonData* buttons = nullptr;
};

bool ShowSimpleMessageBox(std::uint32_t flags, const char* title, const char* message, Window* window);
bool ShowMessageBox(const MessageBoxData& data, int* buttonID);

struct DialogFileFilter {
    const char* name = nullptr;
    const char* pattern = nullptr;
};

// Called once with a null-terminated list of paths; a null list means an error
// (GetError says which), an empty list a cancelled dialog.
using DialogFileCallback = void (*)(void* userdata, const char* const* filelist, int filter);

// SDL2 has no file dialogs: each of these reports an error through the callback at once.
void ShowOpenFileDialog(DialogFileCallback callback, void* userdata, Window* window, const DialogFileFilter* filters,
    int nfilters, const char* defaultLocation, bool allowMany);
void ShowSaveFileDialog(DialogFileCallback callback, void* userdata, Window* window, const DialogFileFilter* filters,
    int nfilters, const char* defaultLocation);
void ShowOpenFolderDialog(DialogFileCallback callback, void* userdata, Window* window, const char* defaultLocation,
    bool allowMany);
bool FileDialogsSupported();

}  // namespace VRA::Platform::Sdl
