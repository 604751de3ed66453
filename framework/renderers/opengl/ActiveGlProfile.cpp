#include "framework/renderers/opengl/ActiveGlProfile.h"

namespace VRA::Internal::Renderers::VudoZI {
namespace {

constinit thread_local GlProfile t_activeGlProfile = GlProfile::OpenGL33Core;

}  // namespace

GlProfile ActiveGlProfile() noexcept
{
    return t_activeGlProfile;
}

void SetActiveGlProfile(GlProfile profile) noexcept
{
    t_activeGlProfile = profile;
}

}  // namespace VRA::Internal::Renderers::VudoZI
