#pragma once

#include <string>

namespace System {

class Char {
public:
    Char() = delete;

    // UTF-8 of one UTF-16 code unit; a lone surrogate is encoded as three bytes on its own.
    static std::string ToString(char16_t unit);
};

}  // namespace System
