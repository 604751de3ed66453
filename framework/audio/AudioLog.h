#pragma once

#include "framework/platform/Logger.h"

#include <sstream>

namespace VRA::Internal::Audio {

// One line in the audio category, concatenated from its parts.
template <class... Parts>
void LogAudio(VRA::LogLevel level, const Parts&... parts)
{
    std::ostringstream line;
    (line << ... << parts);
    VRA::Logger::Log(level, line.str(), VRA::LogCategory::AUDIO, true);
}

}  // namespace VRA::Internal::Audio
