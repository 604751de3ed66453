#include "framework/platform/Sdl3TextInput.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/sdl3compat/SdlKeyboard.h"
#include "framework/platform/sdl3compat/SdlProperties.h"

namespace VRA::Platform::Sdl3 {

namespace {

Sdl::Window* liveWindow(std::uint32_t windowId, const char* operation)
{
    Sdl::Window* window = windowId != 0 ? Sdl::GetWindowFromID(windowId) : nullptr;
    if (window == nullptr) {
        throw PlatformException(operation, "window id does not identify a live SDL3 window");
    }
    return window;
}

void throwUnless(bool succeeded, const char* operation)
{
    if (!succeeded) {
        throw PlatformException(operation, LastSdlError());
    }
}

void startTyped(Sdl::Window* window, TextInputType type)
{
    constexpr const char* operation = "TextInput::Start";
    const Sdl::PropertiesID properties = Sdl::CreateProperties();
    throwUnless(properties != 0, operation);
    const bool started = Sdl::SetNumberProperty(properties, Sdl::PROP_TEXTINPUT_TYPE_NUMBER, ToSdlTextInputType(type))
        && Sdl::StartTextInputWithProperties(window, properties);
    const std::string error = started ? std::string() : LastSdlError();
    Sdl::DestroyProperties(properties);
    if (!started) {
        throw PlatformException(operation, error);
    }
}

}  // namespace

std::int64_t ToSdlTextInputType(TextInputType type)
{
    const auto value = static_cast<std::int32_t>(type);
    return value >= 2 && value <= 9 ? value - 1 : 0;
}

void Sdl3TextInput::Start(std::uint32_t windowId, TextInputType type)
{
    Sdl::Window* window = liveWindow(windowId, "TextInput::Start");
    if (type == TextInputType::Default) {
        throwUnless(Sdl::StartTextInput(window), "TextInput::Start");
        return;
    }
    startTyped(window, type);
}

void Sdl3TextInput::Stop(std::uint32_t windowId)
{
    throwUnless(Sdl::StopTextInput(liveWindow(windowId, "TextInput::Stop")), "TextInput::Stop");
}

bool Sdl3TextInput::IsActive(std::uint32_t windowId) const
{
    Sdl::Window* window = windowId != 0 ? Sdl::GetWindowFromID(windowId) : nullptr;
    return window != nullptr && Sdl::TextInputActive(window);
}

bool Sdl3TextInput::IsScreenKeyboardShown(std::uint32_t windowId) const
{
    Sdl::Window* window = windowId != 0 ? Sdl::GetWindowFromID(windowId) : nullptr;
    return window != nullptr && Sdl::ScreenKeyboardShown(window);
}

void Sdl3TextInput::SetInputArea(std::uint32_t windowId, const TextInputArea& area)
{
    Sdl::Window* window = liveWindow(windowId, "TextInput::SetInputArea");
    const Sdl::Rect rect{area.x, area.y, area.width, area.height};
    throwUnless(Sdl::SetTextInputArea(window, &rect, area.cursor), "TextInput::SetInputArea");
}

}  // namespace VRA::Platform::Sdl3
