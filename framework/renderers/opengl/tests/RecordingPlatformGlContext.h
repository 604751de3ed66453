#pragma once

#include "framework/platform/IPlatformGlContext.h"

#include <array>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace VudoZIRendererTest {

struct MakeCurrentCall {
    std::thread::id thread;
    std::uint32_t windowId;
    void* context;
};

// A platform GL context service that only keeps books: which context each
// thread has current, and every MakeCurrent asked of it. The loader is the
// scripted fake context's.
class RecordingPlatformGlContext final : public VRA::Platform::IPlatformGlContext {
public:
    VRA::Platform::GlContextHandle CreateContext(std::uint32_t, const VRA::Platform::GlContextDescription&) override;
    void DestroyContext(VRA::Platform::GlContextHandle) override {}
    void MakeCurrent(std::uint32_t windowId, VRA::Platform::GlContextHandle context) override;
    VRA::Platform::GlContextBinding GetCurrentBinding() const override;
    void SwapBuffers(std::uint32_t) override {}
    bool SetSwapInterval(std::int32_t) override { return true; }
    VRA::Platform::GlProcedure GetProcAddress(const std::string& name) const override;
    VRA::Platform::GlProcedureLoader GetProcAddressLoader() const override;
    VRA::Platform::GlContextDescription GetContextAttributes(VRA::Platform::GlContextHandle) const override
    {
        return {};
    }

    // Sets the calling thread's binding without recording a call.
    void SetCurrent(std::uint32_t windowId, VRA::Platform::GlContextHandle context);
    // MakeCurrent with this context throws PlatformException until cleared.
    void RefuseContext(VRA::Platform::GlContextHandle context);
    [[nodiscard]] std::vector<MakeCurrentCall> Calls() const;
    void ClearCalls();

private:
    mutable std::mutex mutex_;
    std::map<std::thread::id, VRA::Platform::GlContextBinding> current_;
    std::vector<MakeCurrentCall> calls_;
    VRA::Platform::GlContextHandle refused_ = nullptr;
    int nextContext_ = 0;
    std::array<char, 8> contexts_{};
};

}  // namespace VudoZIRendererTest
