#pragma once

#include <cstdint>

namespace VRA::Platform {

enum class TextInputType : std::int32_t {
    Default = 0,
    Text = 1,
    Name = 2,
    Email = 3,
    Username = 4,
    PasswordHidden = 5,
    PasswordVisible = 6,
    Number = 7,
    NumberPasswordHidden = 8,
    NumberPasswordVisible = 9,
};

// Where the edited text sits, in window coordinates; `cursor` is the offset from `x`.
struct TextInputArea {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t cursor = 0;
};

}  // namespace VRA::Platform
