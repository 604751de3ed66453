#include "framework/renderers/opengl/EnsureCallingThreadContext.h"

#include "framework/platform/PlatformException.h"
#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/metagl/Loader.h"

namespace VRA::Internal::Renderers::VudoZI {

void EnsureCallingThreadContext(const VudoZIPlatformContext& context)
{
    SetActiveGlProfile(context.profile);
    context.platform.MakeCurrent(context.windowId, context.contextHandle);
    if (!metagl::IsInitialized() && !metagl::Initialize(context.loader)) {
        throw Platform::PlatformException(
            "VudoZIRenderer::EnsureCallingThreadContext", "failed to initialize GL dispatch for the calling thread");
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
