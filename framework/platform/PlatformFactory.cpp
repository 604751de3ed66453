#include "framework/platform/PlatformFactory.h"

#include "framework/platform/Sdl3Platform.h"

namespace VRA::Platform {

const std::string& PlatformFactory::GetDefaultName()
{
    static const std::string name = "SDL3";
    return name;
}

std::unique_ptr<IPlatform> PlatformFactory::Create()
{
    return std::make_unique<Sdl3::Sdl3Platform>();
}

}  // namespace VRA::Platform
