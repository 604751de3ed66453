#include "framework/renderers/opengl/DrainNativeGlErrors.h"

#include "framework/renderers/opengl/DeferredGlErrors.h"

#include <cstdio>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

// A context that reports an error forever must not hang the caller.
constexpr int kMaximumDrainedErrors = 64;

}  // namespace

const char* NativeGlErrorName(unsigned code) noexcept
{
    switch (code) {
    case 0x500: return "InvalidEnum";
    case 0x501: return "InvalidValue";
    case 0x502: return "InvalidOperation";
    case 0x503: return "StackOverflow";
    case 0x504: return "StackUnderflow";
    case 0x505: return "OutOfMemory";
    case 0x506: return "InvalidFramebufferOperation";
    case 0x507: return "ContextLost";
    default: return "?";
    }
}

std::string DrainNativeGlErrors()
{
    std::string text;
    for (int read = 0; read < kMaximumDrainedErrors; ++read) {
        // Errors a trace named are still pending: they come first.
        const unsigned code = DeferredGlErrors::Take();
        if (code == 0) {
            break;
        }
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", code);
        if (!text.empty()) {
            text += ", ";
        }
        text += NativeGlErrorName(code);
        text += "(0x";
        text += hex;
        text += ")";
    }
    return text;
}

}  // namespace VRA::Internal::Renderers::VudoZI
