#include "framework/input/TextInputEXT.h"

#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformTextInput.h"
#include "framework/platform/PlatformException.h"

namespace Microsoft::Xna::Framework::Input {

namespace {

using VRA::Platform::IPlatformTextInput;
using VRA::Platform::TextInputType;

IPlatformTextInput* textInputService()
{
    return VRA::Platform::GetCurrentPlatform()->GetTextInput();
}

TextInputType platformTypeOf(VRA::Input::TextInputTypeEXT type)
{
    const auto value = static_cast<std::int32_t>(type);
    return value >= 1 && value <= 8 ? static_cast<TextInputType>(value + 1) : TextInputType::Text;
}

// Text input is a convenience: a window the platform no longer knows must not
// break the game.
template <typename Call>
void askPlatform(std::uint32_t windowId, Call call)
{
    if (windowId == 0) {
        return;
    }
    IPlatformTextInput* service = textInputService();
    if (service == nullptr) {
        return;
    }
    try {
        call(*service);
    } catch (const VRA::Platform::PlatformException&) {
    }
}

}  // namespace

std::uint64_t TextInputEXT::windowHandle_ = 0;
std::uint32_t TextInputEXT::windowId_ = 0;
VRA::Input::CallbackList<char16_t> TextInputEXT::TextInput;
VRA::Input::CallbackList<const std::string&, std::int32_t, std::int32_t> TextInputEXT::TextEditing;
VRA::Input::CallbackList<const std::vector<std::string>&, std::int32_t, bool> TextInputEXT::TextEditingCandidatesEXT;

std::uint64_t TextInputEXT::getWindowHandleProperty()
{
    return windowHandle_;
}

void TextInputEXT::setWindowHandleProperty(std::uint64_t handle)
{
    windowHandle_ = handle;
    windowId_ = 0;
}

void TextInputEXT::INTERNAL_setWindowId(std::uint32_t windowId)
{
    windowId_ = windowHandle_ != 0 ? windowId : 0;
}

bool TextInputEXT::IsTextInputActive()
{
    if (windowId_ == 0) {
        return false;
    }
    const IPlatformTextInput* service = textInputService();
    return service != nullptr && service->IsActive(windowId_);
}

bool TextInputEXT::IsScreenKeyboardShown()
{
    if (windowHandle_ == 0 || windowId_ == 0) {
        return false;
    }
    const IPlatformTextInput* service = textInputService();
    return service != nullptr && service->IsScreenKeyboardShown(windowId_);
}

bool TextInputEXT::IsScreenKeyboardShown(std::uint64_t handle)
{
    return handle != 0 && handle == windowHandle_ && IsScreenKeyboardShown();
}

void TextInputEXT::StartTextInput()
{
    askPlatform(windowId_, [](IPlatformTextInput& service) { service.Start(windowId_, TextInputType::Default); });
}

void TextInputEXT::StartTextInputWithTypeEXT(VRA::Input::TextInputTypeEXT type)
{
    askPlatform(windowId_, [type](IPlatformTextInput& service) { service.Start(windowId_, platformTypeOf(type)); });
}

void TextInputEXT::StopTextInput()
{
    askPlatform(windowId_, [](IPlatformTextInput& service) { service.Stop(windowId_); });
}

void TextInputEXT::SetInputRectangle(const Rectangle& area)
{
    askPlatform(windowId_, [&area](IPlatformTextInput& service) {
        service.SetInputArea(windowId_, VRA::Platform::TextInputArea{area.X, area.Y, area.Width, area.Height, 0});
    });
}

void TextInputEXT::INTERNAL_OnTextInput(char16_t unit)
{
    TextInput.Raise(unit);
}

void TextInputEXT::INTERNAL_OnTextEditing(const std::string& text, std::int32_t start, std::int32_t length)
{
    TextEditing.Raise(text, start, length);
}

void TextInputEXT::INTERNAL_OnTextEditingCandidates(
    const std::vector<std::string>& candidates, std::int32_t selectedIndex, bool horizontal)
{
    TextEditingCandidatesEXT.Raise(candidates, selectedIndex, horizontal);
}

void TextInputEXT::ResetForTests()
{
    TextInput.Clear();
    TextEditing.Clear();
    TextEditingCandidatesEXT.Clear();
    windowHandle_ = 0;
    windowId_ = 0;
}

}  // namespace Microsoft::Xna::Framework::Input
