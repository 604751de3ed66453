#pragma once

#include <cstdint>
#include <string>

namespace VRA::Platform {

enum class GlContextProfile : std::int32_t {
    Core = 0,
    Compatibility = 1,
    Es = 2,
};

// Requested or actual context attributes; the defaults are what is reported when SDL says nothing.
struct GlContextDescription {
    std::int32_t majorVersion = 3;
    std::int32_t minorVersion = 3;
    GlContextProfile profile = GlContextProfile::Core;
    std::int32_t redBits = 8;
    std::int32_t greenBits = 8;
    std::int32_t blueBits = 8;
    std::int32_t alphaBits = 8;
    std::int32_t depthBits = 24;
    std::int32_t stencilBits = 8;
    std::int32_t multisampleBuffers = 0;
    std::int32_t multisampleSamples = 0;
    bool doubleBuffer = true;
    bool robustAccess = false;
    bool loseContextOnReset = false;
};

struct GlContextBinding {
    std::uint32_t windowId = 0;
    void* context = nullptr;
};

using GlContextHandle = void*;
using GlProcedure = void (*)();
using GlProcedureLoader = GlProcedure (*)(const char* name);

// OpenGL contexts for platform windows. Contexts belong to whoever created them.
class IPlatformGlContext {
public:
    virtual ~IPlatformGlContext() = default;

    // The new context is also current on the calling thread.
    virtual GlContextHandle CreateContext(std::uint32_t windowId, const GlContextDescription& description) = 0;
    virtual void DestroyContext(GlContextHandle context) = 0;
    virtual void MakeCurrent(std::uint32_t windowId, GlContextHandle context) = 0;
    virtual GlContextBinding GetCurrentBinding() const = 0;
    virtual void SwapBuffers(std::uint32_t windowId) = 0;
    virtual bool SetSwapInterval(std::int32_t interval) = 0;
    virtual GlProcedure GetProcAddress(const std::string& name) const = 0;
    virtual GlProcedureLoader GetProcAddressLoader() const = 0;
    // Describes the calling thread's current context.
    virtual GlContextDescription GetContextAttributes(GlContextHandle context) const = 0;
};

}  // namespace VRA::Platform
