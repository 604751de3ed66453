#pragma once

namespace System {

// A set of bits; bits other than these two are ignored.
enum class StringSplitOptions {
    None = 0,
    RemoveEmptyEntries = 1,
    TrimEntries = 2,
};

constexpr StringSplitOptions operator|(StringSplitOptions a, StringSplitOptions b)
{
    return static_cast<StringSplitOptions>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace System
