#pragma once

#include "framework/renderers/opengl/VudoZIPlatformContext.h"

namespace VRA::Internal::Renderers::VudoZI {

// Makes the renderer's context current on the calling thread, every time, and
// loads the thread's GL entry points on its first use; no lock, no bookkeeping.
// Throws PlatformException when the platform refuses or the entry points do not load.
void EnsureCallingThreadContext(const VudoZIPlatformContext& context);

}  // namespace VRA::Internal::Renderers::VudoZI
