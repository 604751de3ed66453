#include "framework/renderers/opengl/tests/RecordingPlatformGlContext.h"

#include "framework/platform/PlatformException.h"
#include "framework/renderers/opengl/testsupport/FakeGlContext.h"

namespace VudoZIRendererTest {

VRA::Platform::GlContextHandle RecordingPlatformGlContext::CreateContext(
    std::uint32_t, const VRA::Platform::GlContextDescription&)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return &contexts_.at(static_cast<std::size_t>(nextContext_++));
}

void RecordingPlatformGlContext::MakeCurrent(std::uint32_t windowId, VRA::Platform::GlContextHandle context)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back({std::this_thread::get_id(), windowId, context});
    if (context != nullptr && context == refused_) {
        throw VRA::Platform::PlatformException("GlContext::MakeCurrent", "refused by the test");
    }
    current_[std::this_thread::get_id()] = {context == nullptr ? 0 : windowId, context};
}

VRA::Platform::GlContextBinding RecordingPlatformGlContext::GetCurrentBinding() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = current_.find(std::this_thread::get_id());
    return found == current_.end() ? VRA::Platform::GlContextBinding{} : found->second;
}

VRA::Platform::GlProcedure RecordingPlatformGlContext::GetProcAddress(const std::string& name) const
{
    return VraTest::FakeGlContext::GetProcAddress(name.c_str());
}

VRA::Platform::GlProcedureLoader RecordingPlatformGlContext::GetProcAddressLoader() const
{
    return &VraTest::FakeGlContext::GetProcAddress;
}

void RecordingPlatformGlContext::SetCurrent(std::uint32_t windowId, VRA::Platform::GlContextHandle context)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    current_[std::this_thread::get_id()] = {windowId, context};
}

void RecordingPlatformGlContext::RefuseContext(VRA::Platform::GlContextHandle context)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    refused_ = context;
}

std::vector<MakeCurrentCall> RecordingPlatformGlContext::Calls() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void RecordingPlatformGlContext::ClearCalls()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

}  // namespace VudoZIRendererTest
