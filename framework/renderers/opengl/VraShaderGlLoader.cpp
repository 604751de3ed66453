#include "framework/renderers/opengl/VraShaderGlLoader.h"

#include "framework/platform/IPlatformGlContext.h"
#include "framework/renderers/opengl/AdaptGlslEs300ForActiveProfile.h"

#include <cstring>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using DriverShaderSource = void (*)(unsigned, int, const char* const*, const int*);

// Every ES-on-desktop translator context stores the same driver entry here.
DriverShaderSource g_driverGlShaderSource = nullptr;

std::string JoinShaderStrings(int count, const char* const* strings, const int* lengths)
{
    std::string joined;
    for (int i = 0; i < count; ++i) {
        const char* text = strings[i];
        if (text == nullptr) {
            continue;
        }
        if (lengths == nullptr || lengths[i] < 0) {
            joined.append(text);
        } else {
            joined.append(text, static_cast<std::size_t>(lengths[i]));
        }
    }
    return joined;
}

}  // namespace

void* GlProcAddressTrampoline(const char* name, void* loader)
{
    if (loader == nullptr) {
        return nullptr;
    }
    const auto load = reinterpret_cast<Platform::GlProcedureLoader>(loader);
    return reinterpret_cast<void*>(load(name));
}

void* GlProcAddressTrampolineEsOnDesktopCore(const char* name, void* loader)
{
    void* entry = GlProcAddressTrampoline(name, loader);
    if (entry == nullptr) {
        return nullptr;
    }
    if (std::strcmp(name, "glShaderSource") == 0) {
        g_driverGlShaderSource = reinterpret_cast<DriverShaderSource>(entry);
        return reinterpret_cast<void*>(&ShaderSourceForDesktopCore);
    }
    return entry;
}

void ShaderSourceForDesktopCore(unsigned shader, int count, const char* const* strings, const int* lengths)
{
    if (g_driverGlShaderSource == nullptr) {
        return;
    }
    try {
        const std::string adapted
            = AdaptGlslEs300ForActiveProfile(count > 0 ? JoinShaderStrings(count, strings, lengths) : std::string());
        const char* text = adapted.c_str();
        const int length = static_cast<int>(adapted.size());
        g_driverGlShaderSource(shader, 1, &text, &length);
    } catch (...) {
        g_driverGlShaderSource(shader, count, strings, lengths);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
