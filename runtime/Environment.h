#pragma once

#include <string>

namespace System {

class Environment {
public:
    Environment() = delete;

    // Carriage return then line feed. The runtime itself never writes it: its
    // messages and the string builder end lines with a line feed alone.
    static const std::string NewLine;
};

}  // namespace System
