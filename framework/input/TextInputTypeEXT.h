#pragma once

#include <cstdint>

namespace VRA::Input {

// The kind of text asked for; the platform's numbering is one higher.
enum class TextInputTypeEXT : std::int32_t {
    Text = 0,
    Name = 1,
    Email = 2,
    Username = 3,
    PasswordHidden = 4,
    PasswordVisible = 5,
    Number = 6,
    NumberPasswordHidden = 7,
    NumberPasswordVisible = 8,
};

}  // namespace VRA::Input
