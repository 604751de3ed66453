#include "framework/platform/IPlatformSurfacePresenter.h"

namespace VRA::Platform {

bool IPlatformSurfacePresenter::PresentRegion(const SurfaceFrame&, const SurfaceDestination&)
{
    return false;
}

}  // namespace VRA::Platform
