#include "framework/platform/sdl3compat/SdlInit.h"
#include "testsupport/ProcessStateWatch.h"

#include <string>

namespace {

const VraTest::ProcessStateWatch sdlCompatSubsystemsWatch(
    "SDL subsystems", [] { return std::to_string(VRA::Platform::Sdl::WasInit(0)); });

}  // namespace
