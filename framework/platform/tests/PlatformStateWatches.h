#pragma once

// Watches on the platform layer's process-wide state; include from one file of
// each test executable that links the platform.

#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/Logger.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "testsupport/ProcessStateWatch.h"

#include <sstream>
#include <string>

namespace VraTest {

// Asking for the platform when there is none would make the default one.
inline std::string DescribeCurrentPlatform()
{
    if (!VRA::Platform::HasCurrentPlatform()) {
        return "none";
    }
    std::ostringstream text;
    text << static_cast<const void*>(VRA::Platform::GetCurrentPlatform());
    return text.str();
}

inline const ProcessStateWatch currentPlatformWatch("current platform", DescribeCurrentPlatform);
inline const ProcessStateWatch loggerLevelWatch(
    "logger level", [] { return std::string(VRA::Logger::ToString(VRA::Logger::GetMinimumLevel())); });
inline const ProcessStateWatch sdlSubsystemsWatch(
    "SDL subsystems", [] { return std::to_string(VRA::Platform::Sdl::WasInit(0)); });

}  // namespace VraTest
