#pragma once

#include "framework/platform/IPlatformSurfacePresenter.h"

#include <cstdint>

namespace VRA::Platform::Common {

// Checks a frame and answers the row stride to use; failures throw
// PlatformException with `operation`.
std::int32_t ValidateSurfaceFrame(const SurfaceFrame& frame, const char* operation);

}  // namespace VRA::Platform::Common
