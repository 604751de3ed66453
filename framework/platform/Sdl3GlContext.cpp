#include "framework/platform/Sdl3GlContext.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/sdl3compat/SdlGl.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

namespace VRA::Platform::Sdl3 {

namespace {

using Sdl::GLAttr;

Sdl::Window* windowOrThrow(std::uint32_t windowId, const char* operation)
{
    Sdl::Window* window = windowId != 0 ? Sdl::GetWindowFromID(windowId) : nullptr;
    if (window == nullptr) {
        throw PlatformException(operation, "unknown or expired window id");
    }
    return window;
}

int profileMask(GlContextProfile profile)
{
    switch (profile) {
    case GlContextProfile::Compatibility: return Sdl::GL_CONTEXT_PROFILE_COMPATIBILITY;
    case GlContextProfile::Es: return Sdl::GL_CONTEXT_PROFILE_ES;
    default: return Sdl::GL_CONTEXT_PROFILE_CORE;
    }
}

void setAttribute(GLAttr attribute, int value)
{
    if (!Sdl::GL_SetAttribute(attribute, value)) {
        throw PlatformException("GlContext::CreateContext", LastSdlError());
    }
}

void readAttribute(GLAttr attribute, std::int32_t& field)
{
    int value = 0;
    if (Sdl::GL_GetAttribute(attribute, &value)) {
        field = value;
    }
}

GlProcedure lookUp(const char* name)
{
    return Sdl::GL_GetProcAddress(name);
}

}  // namespace

GlContextHandle Sdl3GlContext::CreateContext(std::uint32_t windowId, const GlContextDescription& description)
{
    const SdlGlobalStateLock lock;
    Sdl::Window* window = windowOrThrow(windowId, "GlContext::CreateContext");
    Sdl::GL_ResetAttributes();
    setAttribute(GLAttr::ContextMajorVersion, description.majorVersion);
    setAttribute(GLAttr::ContextMinorVersion, description.minorVersion);
    setAttribute(GLAttr::ContextProfileMask, profileMask(description.profile));
    setAttribute(GLAttr::RedSize, description.redBits);
    setAttribute(GLAttr::GreenSize, description.greenBits);
    setAttribute(GLAttr::BlueSize, description.blueBits);
    setAttribute(GLAttr::AlphaSize, description.alphaBits);
    setAttribute(GLAttr::DepthSize, description.depthBits);
    setAttribute(GLAttr::StencilSize, description.stencilBits);
    setAttribute(GLAttr::MultisampleBuffers, description.multisampleBuffers);
    setAttribute(GLAttr::MultisampleSamples, description.multisampleSamples);
    setAttribute(GLAttr::DoubleBuffer, description.doubleBuffer ? 1 : 0);
    setAttribute(GLAttr::ContextFlags, description.robustAccess ? Sdl::GL_CONTEXT_ROBUST_ACCESS_FLAG : 0);
    setAttribute(GLAttr::ContextResetNotification,
        description.loseContextOnReset ? Sdl::GL_CONTEXT_RESET_LOSE_CONTEXT : Sdl::GL_CONTEXT_RESET_NO_NOTIFICATION);
    Sdl::GLContext context = Sdl::GL_CreateContext(window);
    if (context == nullptr) {
        throw PlatformException("GlContext::CreateContext", LastSdlError());
    }
    return context;
}

void Sdl3GlContext::DestroyContext(GlContextHandle context)
{
    if (context == nullptr) {
        return;
    }
    const auto lock = SdlGlobalStateLock::UnlessHeld();
    Sdl::GL_DestroyContext(context);
}

void Sdl3GlContext::MakeCurrent(std::uint32_t windowId, GlContextHandle context)
{
    Sdl::Window* window = windowOrThrow(windowId, "GlContext::MakeCurrent");
    if (!Sdl::GL_MakeCurrent(window, context)) {
        throw PlatformException("GlContext::MakeCurrent", LastSdlError());
    }
}

GlContextBinding Sdl3GlContext::GetCurrentBinding() const
{
    GlContextBinding binding;
    binding.context = Sdl::GL_GetCurrentContext();
    if (binding.context != nullptr) {
        binding.windowId = Sdl::GetWindowID(Sdl::GL_GetCurrentWindow());
    }
    return binding;
}

void Sdl3GlContext::SwapBuffers(std::uint32_t windowId)
{
    Sdl::Window* window = windowOrThrow(windowId, "GlContext::SwapBuffers");
    if (!Sdl::GL_SwapWindow(window)) {
        throw PlatformException("GlContext::SwapBuffers", LastSdlError());
    }
}

bool Sdl3GlContext::SetSwapInterval(std::int32_t interval)
{
    return Sdl::GL_SetSwapInterval(interval);
}

GlProcedure Sdl3GlContext::GetProcAddress(const std::string& name) const
{
    return lookUp(name.c_str());
}

GlProcedureLoader Sdl3GlContext::GetProcAddressLoader() const
{
    return lookUp;
}

GlContextDescription Sdl3GlContext::GetContextAttributes(GlContextHandle) const
{
    GlContextDescription description;
    readAttribute(GLAttr::ContextMajorVersion, description.majorVersion);
    readAttribute(GLAttr::ContextMinorVersion, description.minorVersion);
    readAttribute(GLAttr::RedSize, description.redBits);
    readAttribute(GLAttr::GreenSize, description.greenBits);
    readAttribute(GLAttr::BlueSize, description.blueBits);
    readAttribute(GLAttr::AlphaSize, description.alphaBits);
    readAttribute(GLAttr::DepthSize, description.depthBits);
    readAttribute(GLAttr::StencilSize, description.stencilBits);
    readAttribute(GLAttr::MultisampleBuffers, description.multisampleBuffers);
    readAttribute(GLAttr::MultisampleSamples, description.multisampleSamples);
    int value = 0;
    if (Sdl::GL_GetAttribute(GLAttr::DoubleBuffer, &value)) {
        description.doubleBuffer = value != 0;
    }
    if (Sdl::GL_GetAttribute(GLAttr::ContextFlags, &value)) {
        description.robustAccess = (value & Sdl::GL_CONTEXT_ROBUST_ACCESS_FLAG) != 0;
    }
    if (Sdl::GL_GetAttribute(GLAttr::ContextResetNotification, &value)) {
        description.loseContextOnReset = value == Sdl::GL_CONTEXT_RESET_LOSE_CONTEXT;
    }
    if (Sdl::GL_GetAttribute(GLAttr::ContextProfileMask, &value)) {
        if (value == Sdl::GL_CONTEXT_PROFILE_ES) {
            description.profile = GlContextProfile::Es;
        } else if (value == Sdl::GL_CONTEXT_PROFILE_COMPATIBILITY) {
            description.profile = GlContextProfile::Compatibility;
        }
    }
    return description;
}

}  // namespace VRA::Platform::Sdl3
