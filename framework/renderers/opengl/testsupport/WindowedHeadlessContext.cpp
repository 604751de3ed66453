#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include "framework/platform/PlatformException.h"

namespace VraTest {

VRA::Platform::GlContextHandle WindowedHeadlessContext::CreateContext(
    std::uint32_t, const VRA::Platform::GlContextDescription& description)
{
    requested.push_back(description);
    if (refuseCreate) {
        throw VRA::Platform::PlatformException("CreateContext", "refused by the test");
    }
    return headless.CreateContext(0, description);
}

void WindowedHeadlessContext::DestroyContext(VRA::Platform::GlContextHandle context)
{
    headless.DestroyContext(context);
}

void WindowedHeadlessContext::MakeCurrent(std::uint32_t, VRA::Platform::GlContextHandle context)
{
    headless.MakeCurrent(0, context);
}

VRA::Platform::GlContextBinding WindowedHeadlessContext::GetCurrentBinding() const
{
    return headless.GetCurrentBinding();
}

void WindowedHeadlessContext::SwapBuffers(std::uint32_t windowId)
{
    swaps.push_back(windowId);
}

bool WindowedHeadlessContext::SetSwapInterval(std::int32_t interval)
{
    swapIntervals.push_back(interval);
    return true;
}

VRA::Platform::GlProcedure WindowedHeadlessContext::GetProcAddress(const std::string& name) const
{
    return headless.GetProcAddress(name);
}

VRA::Platform::GlProcedureLoader WindowedHeadlessContext::GetProcAddressLoader() const
{
    return headless.GetProcAddressLoader();
}

VRA::Platform::GlContextDescription WindowedHeadlessContext::GetContextAttributes(
    VRA::Platform::GlContextHandle context) const
{
    return headless.GetContextAttributes(context);
}

}  // namespace VraTest
