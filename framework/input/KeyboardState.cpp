#include "framework/input/KeyboardState.h"

namespace Microsoft::Xna::Framework::Input {

namespace {

struct KeyRange {
    int first;
    int last;
};

// The values that name a key, None included.
constexpr KeyRange kNamedKeyRanges[] = {{0, 0}, {8, 9}, {13, 13}, {19, 21}, {25, 25}, {27, 29}, {32, 57},
    {65, 93}, {95, 135}, {144, 145}, {160, 183}, {186, 192}, {202, 203}, {219, 223}, {226, 226}, {229, 229},
    {242, 244}, {246, 251}, {253, 254}};

constexpr std::array<std::uint32_t, 8> makeNamedKeyMasks()
{
    std::array<std::uint32_t, 8> masks{};
    for (const KeyRange& range : kNamedKeyRanges) {
        for (int key = range.first; key <= range.last; ++key) {
            masks[key / 32] |= 1u << (key % 32);
        }
    }
    return masks;
}

constexpr std::array<std::uint32_t, 8> kNamedKeyMasks = makeNamedKeyMasks();

bool isNamedKey(std::uint32_t value)
{
    return value <= 255 && (kNamedKeyMasks[value / 32] & (1u << (value % 32))) != 0;
}

}  // namespace

KeyboardState::KeyboardState(std::initializer_list<Keys> keys)
{
    for (const Keys key : keys) {
        Add(key);
    }
}

KeyboardState::KeyboardState(const std::unordered_set<Keys>& keys)
{
    for (const Keys key : keys) {
        Add(key);
    }
}

void KeyboardState::Add(Keys key)
{
    const auto value = static_cast<std::uint32_t>(key);
    if (isNamedKey(value)) {
        words_[value / 32] |= 1u << (value % 32);
    }
}

bool KeyboardState::IsKeyDown(Keys key) const
{
    const auto value = static_cast<std::uint32_t>(key);
    return value <= 255 && (words_[value / 32] & (1u << (value % 32))) != 0;
}

std::vector<Keys> KeyboardState::GetPressedKeys() const
{
    std::vector<Keys> keys;
    for (std::uint32_t value = 0; value <= 255; ++value) {
        if ((words_[value / 32] & (1u << (value % 32))) != 0) {
            keys.push_back(static_cast<Keys>(value));
        }
    }
    return keys;
}

bool KeyboardState::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<KeyboardState>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t KeyboardState::GetHashCode() const
{
    std::uint32_t hash = 0;
    for (const std::uint32_t word : words_) {
        hash ^= word;
    }
    return static_cast<std::int32_t>(hash);
}

std::string KeyboardState::ToString() const
{
    return "Microsoft.Xna.Framework.Input.KeyboardState";
}

}  // namespace Microsoft::Xna::Framework::Input
