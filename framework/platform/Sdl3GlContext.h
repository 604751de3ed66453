#pragma once

#include "framework/platform/IPlatformGlContext.h"

namespace VRA::Platform::Sdl3 {

// Holds no state: every call goes to SDL for the calling thread.
class Sdl3GlContext final : public IPlatformGlContext {
public:
    GlContextHandle CreateContext(std::uint32_t windowId, const GlContextDescription& description) override;
    void DestroyContext(GlContextHandle context) override;
    void MakeCurrent(std::uint32_t windowId, GlContextHandle context) override;
    GlContextBinding GetCurrentBinding() const override;
    void SwapBuffers(std::uint32_t windowId) override;
    bool SetSwapInterval(std::int32_t interval) override;
    GlProcedure GetProcAddress(const std::string& name) const override;
    GlProcedureLoader GetProcAddressLoader() const override;
    GlContextDescription GetContextAttributes(GlContextHandle context) const override;
};

}  // namespace VRA::Platform::Sdl3
