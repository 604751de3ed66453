#pragma once

#include "framework/platform/IPlatformTextInput.h"

namespace VRA::Platform::Sdl3 {

class Sdl3TextInput final : public IPlatformTextInput {
public:
    void Start(std::uint32_t windowId, TextInputType type) override;
    void Stop(std::uint32_t windowId) override;
    bool IsActive(std::uint32_t windowId) const override;
    bool IsScreenKeyboardShown(std::uint32_t windowId) const override;
    void SetInputArea(std::uint32_t windowId, const TextInputArea& area) override;
};

// SDL's text-input type of a framework type: types 2 to 9 are SDL's 1 to 8, the rest plain text (0).
std::int64_t ToSdlTextInputType(TextInputType type);

}  // namespace VRA::Platform::Sdl3
