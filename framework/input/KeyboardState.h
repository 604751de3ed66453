#pragma once

#include "framework/input/Keys.h"

#include <any>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_set>
#include <vector>

namespace Microsoft::Xna::Framework::Input {

// The keys held at one moment. Values that name no key are dropped on construction.
class KeyboardState {
public:
    KeyboardState() = default;
    KeyboardState(std::initializer_list<Keys> keys);
    explicit KeyboardState(const std::unordered_set<Keys>& keys);

    bool IsKeyDown(Keys key) const;
    bool IsKeyUp(Keys key) const { return !IsKeyDown(key); }
    bool operator[](Keys key) const { return IsKeyDown(key); }
    bool getItem(Keys key) const { return IsKeyDown(key); }

    // Ascending by value.
    std::vector<Keys> GetPressedKeys() const;

    bool Equals(const KeyboardState& other) const { return words_ == other.words_; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    void Add(Keys key);

    // Bit k % 32 of word k / 32 is set for each held key k.
    std::array<std::uint32_t, 8> words_{};
};

inline bool operator==(const KeyboardState& a, const KeyboardState& b) { return a.Equals(b); }
inline bool operator!=(const KeyboardState& a, const KeyboardState& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework::Input
