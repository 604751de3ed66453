#pragma once

#include <string>

namespace VRA::Internal::Audio {

// WAV errors name the asset or file they came from: "'<name>': <message>".
inline std::string WavErrorText(const std::string& name, const std::string& message)
{
    return "'" + name + "': " + message;
}

}  // namespace VRA::Internal::Audio
