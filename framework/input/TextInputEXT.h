#pragma once

#include "framework/input/CallbackList.h"
#include "framework/input/TextInputTypeEXT.h"
#include "framework/math/Rectangle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Input {

// Text entry on the game's window. Platform calls go to the window id set by
// the graphics device; without one, or without a text-input service, nothing
// is asked of the platform, and platform failures are swallowed.
class TextInputEXT {
public:
    TextInputEXT() = delete;

    static std::uint64_t getWindowHandleProperty();
    // Forgets the window id; the graphics device sets it next.
    static void setWindowHandleProperty(std::uint64_t handle);
    static void INTERNAL_setWindowId(std::uint32_t windowId);

    static bool IsTextInputActive();
    static bool IsScreenKeyboardShown();
    static bool IsScreenKeyboardShown(std::uint64_t handle);

    // Untyped text input.
    static void StartTextInput();
    static void StartTextInputWithTypeEXT(VRA::Input::TextInputTypeEXT type);
    static void StopTextInput();
    static void SetInputRectangle(const Rectangle& area);

    static void INTERNAL_OnTextInput(char16_t unit);
    static void INTERNAL_OnTextEditing(const std::string& text, std::int32_t start, std::int32_t length);
    static void INTERNAL_OnTextEditingCandidates(
        const std::vector<std::string>& candidates, std::int32_t selectedIndex, bool horizontal);

    static void ResetForTests();

    // One UTF-16 code unit of typed text, or an editing control character.
    static VRA::Input::CallbackList<char16_t> TextInput;
    // Composition text (UTF-8), selection start and length.
    static VRA::Input::CallbackList<const std::string&, std::int32_t, std::int32_t> TextEditing;
    static VRA::Input::CallbackList<const std::vector<std::string>&, std::int32_t, bool> TextEditingCandidatesEXT;

private:
    static std::uint64_t windowHandle_;
    static std::uint32_t windowId_;
};

}  // namespace Microsoft::Xna::Framework::Input
