#include "framework/platform/IPlatformDisplays.h"

namespace VRA::Platform {

bool IPlatformDisplays::IsScreenSaverEnabled() const
{
    return true;
}

void IPlatformDisplays::SetScreenSaverEnabled(bool)
{
}

}  // namespace VRA::Platform
