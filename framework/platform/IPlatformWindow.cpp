#include "framework/platform/IPlatformWindow.h"

#include <cstdint>

namespace VRA::Platform {

void* IPlatformWindow::GetWindowHandle() const
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(GetId()));
}

void IPlatformWindow::CenterOnDisplay()
{
}

void IPlatformWindow::SetSupportedOrientations(ScreenOrientation)
{
}

}  // namespace VRA::Platform
