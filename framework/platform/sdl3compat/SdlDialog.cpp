#include "framework/platform/sdl3compat/SdlDialog.h"

#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <SDL.h>

#include <vector>

namespace VRA::Platform::Sdl {

namespace {

SDL_Window* parentOf(Window* window)
{
    return window != nullptr && GetWindowID(window) != 0 ? window : nullptr;
}

void reportNoDialogs(DialogFileCallback callback, void* userdata)
{
    SetError("file dialogs are not available");
    if (callback != nullptr) {
        callback(userdata, nullptr, -1);
    }
}

}  // namespace

bool ShowSimpleMessageBox(std::uint32_t flags, const char* title, const char* message, Window* window)
{
    return SDL_ShowSimpleMessageBox(flags, title, message, parentOf(window)) == 0;
}

bool ShowMessageBox(const MessageBoxData& data, int* buttonID)
{
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int i = 0; i < data.numbuttons; ++i) {
        buttons.push_back(SDL_MessageBoxButtonData{data.buttons[i].flags, data.buttons[i].buttonID, data.buttons[i].text});
    }
    const SDL_MessageBoxData sdl2Data{data.flags, parentOf(data.window), data.title, data.message, data.numbuttons,
        buttons.data(), nullptr};
    return SDL_ShowMessageBox(&sdl2Data, buttonID) == 0;
}

void ShowOpenFileDialog(DialogFileCallback callback, void* userdata, Window*, const DialogFileFilter*, int,
    const char*, bool)
{
    reportNoDialogs(callback, userdata);
}

void ShowSaveFileDialog(DialogFileCallback callback, void* userdata, Window*, const DialogFileFilter*, int,
    const char*)
{
    reportNoDialogs(callback, userdata);
}

void ShowOpenFolderDialog(DialogFileCallback callback, void* userdata, Window*, const char*, bool)
{
    reportNoDialogs(callback, userdata);
}

bool FileDialogsSupported()
{
    return false;
}

}  // namespace VRA::Platform::Sdl
