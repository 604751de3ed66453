#pragma once

#include <string>

namespace System {

class Single {
public:
    Single() = delete;

    // Shortest round-trip text; "NaN", "Infinity" and "-Infinity" for the values without digits.
    static std::string ToString(float value);
    // Standard formats (E, F, N, G, R with an optional precision) or a custom format.
    static std::string ToString(float value, const std::string& format);
};

}  // namespace System
