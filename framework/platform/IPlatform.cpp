#include "framework/platform/IPlatform.h"

#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/PlatformException.h"

namespace VRA::Platform {

bool IPlatform::Supports(PlatformCapability capability) const
{
    return VRA::Platform::Supports(GetCapabilities(), capability);
}

std::unique_ptr<IPlatformWindow> IPlatform::AdoptWindow(std::uint32_t windowId)
{
    throw PlatformException(
        "AdoptWindow(" + std::to_string(windowId) + ")", "external window adoption is unsupported by " + GetName());
}

std::unique_ptr<IPlatformWindow> IPlatform::AdoptWindowHandle(std::uint64_t handle)
{
    if (handle == 0 || handle > 0xFFFFFFFFull) {
        throw PlatformException("AdoptWindowHandle", "window handle is not a valid platform window id");
    }
    return AdoptWindow(static_cast<std::uint32_t>(handle));
}

std::unique_ptr<IPlatformWindow> IPlatform::AdoptNativeWindowHandle(std::uint64_t)
{
    throw PlatformException("AdoptNativeWindowHandle", "native window adoption is unsupported by " + GetName());
}

IPlatformClipboard* IPlatform::GetPrimarySelection()
{
    return nullptr;
}

}  // namespace VRA::Platform
