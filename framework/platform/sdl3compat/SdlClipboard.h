#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The clipboard and the primary selection, as SDL3 offers them.
namespace VRA::Platform::Sdl {

bool HasClipboardText();
// Empty when there is none.
std::string GetClipboardText();
bool SetClipboardText(const char* text);

bool HasPrimarySelectionText();
std::string GetPrimarySelectionText();
bool SetPrimarySelectionText(const char* text);

// SDL2 offers text only: no data under MIME types.
bool ClipboardDataSupported();
using ClipboardDataCallback = const void* (*)(void* userdata, const char* mimeType, std::size_t* size);
using ClipboardCleanupCallback = void (*)(void* userdata);
bool SetClipboardData(ClipboardDataCallback callback, ClipboardCleanupCallback cleanup, void* userdata,
    const char** mimeTypes, std::size_t count);
bool ClearClipboardData();
std::vector<std::string> GetClipboardMimeTypes();
bool HasClipboardData(const char* mimeType);
std::vector<std::uint8_t> GetClipboardData(const char* mimeType);

}  // namespace VRA::Platform::Sdl
