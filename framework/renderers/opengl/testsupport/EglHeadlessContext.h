#pragma once

#include "framework/platform/IPlatformGlContext.h"

#include <map>
#include <mutex>

namespace VraTest {

// GL contexts without a window, on Mesa's surfaceless EGL platform, for tests
// that need real GL. Each context draws into a small pbuffer of its own; the
// only window id it accepts is 0. Throws PlatformException when the platform
// has no surfaceless EGL display.
class EglHeadlessContext final : public VRA::Platform::IPlatformGlContext {
public:
    EglHeadlessContext();
    ~EglHeadlessContext() override;
    EglHeadlessContext(const EglHeadlessContext&) = delete;
    EglHeadlessContext& operator=(const EglHeadlessContext&) = delete;

    VRA::Platform::GlContextHandle CreateContext(std::uint32_t windowId,
        const VRA::Platform::GlContextDescription& description) override;
    void DestroyContext(VRA::Platform::GlContextHandle context) override;
    void MakeCurrent(std::uint32_t windowId, VRA::Platform::GlContextHandle context) override;
    VRA::Platform::GlContextBinding GetCurrentBinding() const override;
    void SwapBuffers(std::uint32_t windowId) override;
    bool SetSwapInterval(std::int32_t interval) override;
    VRA::Platform::GlProcedure GetProcAddress(const std::string& name) const override;
    VRA::Platform::GlProcedureLoader GetProcAddressLoader() const override;
    VRA::Platform::GlContextDescription GetContextAttributes(VRA::Platform::GlContextHandle context) const override;

private:
    struct Context {
        void* surface = nullptr;
        unsigned api = 0;
        VRA::Platform::GlContextDescription description;
    };

    const Context& find(VRA::Platform::GlContextHandle context, const char* operation) const;
    void* choose_config(const VRA::Platform::GlContextDescription& description) const;
    void destroy(VRA::Platform::GlContextHandle context, const Context& record);

    void* display_ = nullptr;
    mutable std::mutex mutex_;
    std::map<VRA::Platform::GlContextHandle, Context> contexts_;
};

}  // namespace VraTest
