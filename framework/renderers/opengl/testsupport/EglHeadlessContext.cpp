#include "framework/renderers/opengl/testsupport/EglHeadlessContext.h"

#include "framework/platform/PlatformException.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <string>
#include <vector>

namespace VraTest {
namespace {

// A pbuffer gives each context a default framebuffer to clear and read back.
constexpr EGLint kEglPbufferSize = 64;

std::string egl_error_text()
{
    char text[32];
    std::snprintf(text, sizeof text, "EGL error 0x%04X", static_cast<unsigned>(eglGetError()));
    return text;
}

VRA::Platform::GlProcedure egl_proc_address(const char* name)
{
    return reinterpret_cast<VRA::Platform::GlProcedure>(eglGetProcAddress(name));
}

bool is_es(const VRA::Platform::GlContextDescription& description)
{
    return description.profile == VRA::Platform::GlContextProfile::Es;
}

std::vector<EGLint> context_attributes(const VRA::Platform::GlContextDescription& description)
{
    std::vector<EGLint> attributes = {EGL_CONTEXT_MAJOR_VERSION, description.majorVersion,
        EGL_CONTEXT_MINOR_VERSION, description.minorVersion};
    if (!is_es(description)) {
        attributes.push_back(EGL_CONTEXT_OPENGL_PROFILE_MASK);
        attributes.push_back(description.profile == VRA::Platform::GlContextProfile::Core
                ? EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT
                : EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT);
    }
    attributes.push_back(EGL_NONE);
    return attributes;
}

}  // namespace

EglHeadlessContext::EglHeadlessContext()
{
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        throw VRA::Platform::PlatformException("EglHeadlessContext", "no surfaceless EGL display");
    }
    // The display is never terminated: EGL hands every caller the same display,
    // and terminating it would end contexts that other owners still use.
    if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
        throw VRA::Platform::PlatformException("EglHeadlessContext", egl_error_text());
    }
    display_ = display;
}

EglHeadlessContext::~EglHeadlessContext()
{
    const std::lock_guard lock(mutex_);
    for (const auto& [handle, record] : contexts_) {
        destroy(handle, record);
    }
}

void* EglHeadlessContext::choose_config(const VRA::Platform::GlContextDescription& description) const
{
    const EGLint attributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, is_es(description) ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT,
        EGL_RED_SIZE, description.redBits,
        EGL_GREEN_SIZE, description.greenBits,
        EGL_BLUE_SIZE, description.blueBits,
        EGL_ALPHA_SIZE, description.alphaBits,
        EGL_DEPTH_SIZE, description.depthBits,
        EGL_STENCIL_SIZE, description.stencilBits,
        EGL_NONE,
    };
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display_, attributes, &config, 1, &count) != EGL_TRUE || count == 0) {
        throw VRA::Platform::PlatformException("GlContext::CreateContext", "no EGL config matches the description");
    }
    return config;
}

VRA::Platform::GlContextHandle EglHeadlessContext::CreateContext(std::uint32_t windowId,
    const VRA::Platform::GlContextDescription& description)
{
    if (windowId != 0) {
        throw VRA::Platform::PlatformException("GlContext::CreateContext", "unknown or expired window id");
    }
    const EGLenum api = is_es(description) ? EGL_OPENGL_ES_API : EGL_OPENGL_API;
    if (eglBindAPI(api) != EGL_TRUE) {
        throw VRA::Platform::PlatformException("GlContext::CreateContext", egl_error_text());
    }
    EGLConfig config = choose_config(description);
    const std::vector<EGLint> attributes = context_attributes(description);
    EGLContext context = eglCreateContext(display_, config, EGL_NO_CONTEXT, attributes.data());
    if (context == EGL_NO_CONTEXT) {
        throw VRA::Platform::PlatformException("GlContext::CreateContext", egl_error_text());
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, kEglPbufferSize, EGL_HEIGHT, kEglPbufferSize, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display_, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
        const std::string error = egl_error_text();
        eglDestroyContext(display_, context);
        throw VRA::Platform::PlatformException("GlContext::CreateContext", error);
    }
    {
        const std::lock_guard lock(mutex_);
        contexts_[context] = Context{surface, api, description};
    }
    MakeCurrent(0, context);
    return context;
}

void EglHeadlessContext::destroy(VRA::Platform::GlContextHandle context, const Context& record)
{
    if (eglGetCurrentContext() == context) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroySurface(display_, record.surface);
    eglDestroyContext(display_, context);
}

void EglHeadlessContext::DestroyContext(VRA::Platform::GlContextHandle context)
{
    const std::lock_guard lock(mutex_);
    const auto found = contexts_.find(context);
    if (found == contexts_.end()) {
        return;
    }
    eglBindAPI(found->second.api);
    destroy(found->first, found->second);
    contexts_.erase(found);
}

const EglHeadlessContext::Context& EglHeadlessContext::find(VRA::Platform::GlContextHandle context,
    const char* operation) const
{
    const auto found = contexts_.find(context);
    if (found == contexts_.end()) {
        throw VRA::Platform::PlatformException(operation, "unknown GL context");
    }
    return found->second;
}

void EglHeadlessContext::MakeCurrent(std::uint32_t windowId, VRA::Platform::GlContextHandle context)
{
    if (windowId != 0) {
        throw VRA::Platform::PlatformException("GlContext::MakeCurrent", "unknown or expired window id");
    }
    if (context == nullptr) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return;
    }
    const std::lock_guard lock(mutex_);
    const Context& record = find(context, "GlContext::MakeCurrent");
    eglBindAPI(record.api);
    if (eglMakeCurrent(display_, record.surface, record.surface, context) != EGL_TRUE) {
        throw VRA::Platform::PlatformException("GlContext::MakeCurrent", egl_error_text());
    }
}

VRA::Platform::GlContextBinding EglHeadlessContext::GetCurrentBinding() const
{
    return VRA::Platform::GlContextBinding{0, eglGetCurrentContext()};
}

void EglHeadlessContext::SwapBuffers(std::uint32_t)
{
    // A pbuffer has no front buffer to show.
}

bool EglHeadlessContext::SetSwapInterval(std::int32_t interval)
{
    return eglSwapInterval(display_, interval) == EGL_TRUE;
}

VRA::Platform::GlProcedure EglHeadlessContext::GetProcAddress(const std::string& name) const
{
    return egl_proc_address(name.c_str());
}

VRA::Platform::GlProcedureLoader EglHeadlessContext::GetProcAddressLoader() const
{
    return &egl_proc_address;
}

VRA::Platform::GlContextDescription EglHeadlessContext::GetContextAttributes(
    VRA::Platform::GlContextHandle context) const
{
    const std::lock_guard lock(mutex_);
    return find(context, "GlContext::GetContextAttributes").description;
}

}  // namespace VraTest
