#pragma once

#include <string>

namespace System {

class Int32 {
public:
    Int32() = delete;

    // Standard formats B, D, G and X with an optional precision, or a custom format;
    // an empty format gives the plain decimal text.
    static std::string ToString(int value, const std::string& format);
};

}  // namespace System
