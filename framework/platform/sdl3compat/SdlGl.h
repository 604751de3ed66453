#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

// OpenGL contexts, as SDL3 offers them.
namespace VRA::Platform::Sdl {

enum class GLAttr {
    RedSize,
    GreenSize,
    BlueSize,
    AlphaSize,
    DoubleBuffer,
    DepthSize,
    StencilSize,
    MultisampleBuffers,
    MultisampleSamples,
    ContextMajorVersion,
    ContextMinorVersion,
    ContextFlags,
    ContextProfileMask,
    ContextResetNotification,
};

inline constexpr int GL_CONTEXT_PROFILE_CORE = 0x1;
inline constexpr int GL_CONTEXT_PROFILE_COMPATIBILITY = 0x2;
inline constexpr int GL_CONTEXT_PROFILE_ES = 0x4;
inline constexpr int GL_CONTEXT_ROBUST_ACCESS_FLAG = 0x4;
inline constexpr int GL_CONTEXT_RESET_NO_NOTIFICATION = 0x0;
inline constexpr int GL_CONTEXT_RESET_LOSE_CONTEXT = 0x1;

void GL_ResetAttributes();
bool GL_SetAttribute(GLAttr attribute, int value);
// Describes the calling thread's current context.
bool GL_GetAttribute(GLAttr attribute, int* value);

// Also makes the new context current on the calling thread.
GLContext GL_CreateContext(Window* window);
bool GL_DestroyContext(GLContext context);
bool GL_MakeCurrent(Window* window, GLContext context);
Window* GL_GetCurrentWindow();
GLContext GL_GetCurrentContext();
// SDL2 reports no failure here.
bool GL_SwapWindow(Window* window);
bool GL_SetSwapInterval(int interval);
FunctionPointer GL_GetProcAddress(const char* name);

}  // namespace VRA::Platform::Sdl
