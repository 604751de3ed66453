#pragma once

#include "framework/platform/IPlatformGlContext.h"
#include "framework/renderers/opengl/GlProfile.h"

#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

// The renderer's GL context and what binding it on a thread needs; shared by
// the renderer and its lease control.
struct VudoZIPlatformContext {
    Platform::IPlatformGlContext& platform;
    std::uint32_t windowId = 0;
    Platform::GlContextDescription description;
    Platform::GlContextHandle contextHandle = nullptr;
    GlProfile profile = GlProfile::OpenGL33Core;
    // The platform's get-proc-address; never null once the renderer exists.
    Platform::GlProcedureLoader loader = nullptr;
};

}  // namespace VRA::Internal::Renderers::VudoZI
