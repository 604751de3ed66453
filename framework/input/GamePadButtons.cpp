#include "framework/input/GamePadButtons.h"

#include "framework/input/GamePadHash.h"

#include <array>
#include <utility>

namespace Microsoft::Xna::Framework::Input {

namespace {

// The buttons XNA prints, in its order; the extensions are never listed.
constexpr std::array<std::pair<Buttons, const char*>, 11> kNamedButtons{{
    {Buttons::A, "A"},
    {Buttons::B, "B"},
    {Buttons::X, "X"},
    {Buttons::Y, "Y"},
    {Buttons::LeftShoulder, "LeftShoulder"},
    {Buttons::RightShoulder, "RightShoulder"},
    {Buttons::LeftStick, "LeftStick"},
    {Buttons::RightStick, "RightStick"},
    {Buttons::Start, "Start"},
    {Buttons::Back, "Back"},
    {Buttons::BigButton, "BigButton"},
}};

}  // namespace

Buttons GamePadButtons::FromButtonArray(std::initializer_list<Buttons> buttons)
{
    Buttons all = Buttons::None;
    for (const Buttons button : buttons) {
        all |= button;
    }
    return all & static_cast<Buttons>(Mask);
}

bool GamePadButtons::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<GamePadButtons>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t GamePadButtons::GetHashCode() const
{
    std::uint32_t hash = 0;
    for (const auto& [button, name] : kNamedButtons) {
        hash ^= static_cast<std::uint32_t>(ButtonStateFromFlag(button));
    }
    return VRA::Internal::Input::NonZeroHash(hash);
}

std::string GamePadButtons::ToString() const
{
    std::string text;
    for (const auto& [button, name] : kNamedButtons) {
        if (ButtonStateFromFlag(button) == ButtonState::Pressed) {
            if (!text.empty()) {
                text += ' ';
            }
            text += name;
        }
    }
    return text.empty() ? "None" : text;
}

}  // namespace Microsoft::Xna::Framework::Input
