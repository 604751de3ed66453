#include "framework/shader_translator/GlState.h"

#include <cstdarg>
#include <cstdio>

namespace VRA::Shader::Gl {

namespace {
VRASHADER_glContext* g_currentGlContext = nullptr;
char g_glErrorText[errorTextSize] = "";
}  // namespace

VRASHADER_glContext*& currentContext()
{
    return g_currentGlContext;
}

void setError(const char* text)
{
    std::snprintf(g_glErrorText, sizeof(g_glErrorText), "%s", text);
}

void setErrorf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(g_glErrorText, sizeof(g_glErrorText), format, arguments);
    va_end(arguments);
}

void setOutOfMemory()
{
    setError("out of memory");
}

}  // namespace VRA::Shader::Gl

extern "C" const char* VRASHADER_glGetError(void)
{
    return VRA::Shader::Gl::g_glErrorText;
}
