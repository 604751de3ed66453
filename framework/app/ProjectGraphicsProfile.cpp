#include "framework/app/ProjectGraphicsProfile.h"

#include <atomic>

namespace VRA {

namespace {

std::atomic<Microsoft::Xna::Framework::Graphics::GraphicsProfile>& ProjectProfile()
{
    static std::atomic<Microsoft::Xna::Framework::Graphics::GraphicsProfile> profile{
        Microsoft::Xna::Framework::Graphics::GraphicsProfile::Reach};
    return profile;
}

}  // namespace

void SetProjectGraphicsProfileEXT(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile)
{
    ProjectProfile().store(profile);
}

Microsoft::Xna::Framework::Graphics::GraphicsProfile GetProjectGraphicsProfileEXT()
{
    return ProjectProfile().load();
}

}  // namespace VRA
