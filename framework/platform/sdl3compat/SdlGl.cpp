#include "framework/platform/sdl3compat/SdlGl.h"

#include "framework/platform/sdl3compat/HandleRegistry.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <SDL.h>

namespace VRA::Platform::Sdl {

namespace {

// By name: SDL2 has an extra attribute in the middle of SDL3's numbering.
SDL_GLattr toSdl2(GLAttr attribute)
{
    switch (attribute) {
    case GLAttr::RedSize: return SDL_GL_RED_SIZE;
    case GLAttr::GreenSize: return SDL_GL_GREEN_SIZE;
    case GLAttr::BlueSize: return SDL_GL_BLUE_SIZE;
    case GLAttr::AlphaSize: return SDL_GL_ALPHA_SIZE;
    case GLAttr::DoubleBuffer: return SDL_GL_DOUBLEBUFFER;
    case GLAttr::DepthSize: return SDL_GL_DEPTH_SIZE;
    case GLAttr::StencilSize: return SDL_GL_STENCIL_SIZE;
    case GLAttr::MultisampleBuffers: return SDL_GL_MULTISAMPLEBUFFERS;
    case GLAttr::MultisampleSamples: return SDL_GL_MULTISAMPLESAMPLES;
    case GLAttr::ContextMajorVersion: return SDL_GL_CONTEXT_MAJOR_VERSION;
    case GLAttr::ContextMinorVersion: return SDL_GL_CONTEXT_MINOR_VERSION;
    case GLAttr::ContextFlags: return SDL_GL_CONTEXT_FLAGS;
    case GLAttr::ContextProfileMask: return SDL_GL_CONTEXT_PROFILE_MASK;
    case GLAttr::ContextResetNotification: return SDL_GL_CONTEXT_RESET_NOTIFICATION;
    }
    return SDL_GL_RED_SIZE;
}

}  // namespace

void GL_ResetAttributes()
{
    SDL_GL_ResetAttributes();
}

bool GL_SetAttribute(GLAttr attribute, int value)
{
    return SDL_GL_SetAttribute(toSdl2(attribute), value) == 0;
}

bool GL_GetAttribute(GLAttr attribute, int* value)
{
    return SDL_GL_GetAttribute(toSdl2(attribute), value) == 0;
}

GLContext GL_CreateContext(Window* window)
{
    if (GetWindowID(window) == 0) {
        return nullptr;
    }
    GLContext context = SDL_GL_CreateContext(window);
    if (context != nullptr) {
        Detail::GlContextRegistry().Add(context);
    }
    return context;
}

bool GL_DestroyContext(GLContext context)
{
    // A context that went with the video subsystem is only forgotten.
    if (context == nullptr || !Detail::GlContextRegistry().Remove(context)) {
        return SetError("Invalid context");
    }
    SDL_GL_DeleteContext(context);
    return true;
}

bool GL_MakeCurrent(Window* window, GLContext context)
{
    if (window != nullptr && GetWindowID(window) == 0) {
        return false;
    }
    return SDL_GL_MakeCurrent(window, context) == 0;
}

Window* GL_GetCurrentWindow()
{
    Window* window = SDL_GL_GetCurrentWindow();
    return window != nullptr && GetWindowID(window) != 0 ? window : nullptr;
}

GLContext GL_GetCurrentContext()
{
    return SDL_GL_GetCurrentContext();
}

bool GL_SwapWindow(Window* window)
{
    if (GetWindowID(window) == 0) {
        return false;
    }
    SDL_GL_SwapWindow(window);
    return true;
}

bool GL_SetSwapInterval(int interval)
{
    return SDL_GL_SetSwapInterval(interval) == 0;
}

FunctionPointer GL_GetProcAddress(const char* name)
{
    return reinterpret_cast<FunctionPointer>(SDL_GL_GetProcAddress(name));
}

}  // namespace VRA::Platform::Sdl
