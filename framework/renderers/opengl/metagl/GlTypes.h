#pragma once

#include <cstddef>
#include <cstdint>

// GL's calling convention differs from the default only on 32-bit Windows.
#if defined(_WIN32) && !defined(_WIN64)
#define METAGL_APIENTRY __stdcall
#else
#define METAGL_APIENTRY
#endif

namespace metagl {

using GLenum = std::uint32_t;
using GLbitfield = std::uint32_t;
using GLboolean = unsigned char;
using GLubyte = unsigned char;
using GLint = std::int32_t;
using GLuint = std::uint32_t;
using GLsizei = std::int32_t;
using GLfloat = float;
using GLdouble = double;
using GLchar = char;
using GLint64 = std::int64_t;
using GLuint64 = std::uint64_t;
using GLintptr = std::intptr_t;
using GLsizeiptr = std::ptrdiff_t;
using GLsync = struct GLsyncObject*;

using DebugProc = void(METAGL_APIENTRY*)(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length,
    const GLchar* message, const void* userParam);

// The same shapes as the platform's GL procedure loader, so its loader passes unchanged.
using GlProcedure = void (*)();
using GetProcAddressFunction = GlProcedure (*)(const char* name);

}  // namespace metagl
