#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include "framework/platform/PlatformException.h"

#include <cstring>

namespace VraTest {

namespace {

using GetStringiFunction = const unsigned char* (*)(unsigned name, unsigned index);

constexpr unsigned kGlExtensions = 0x1F03;

// One real loader per process: the EGL one.
VRA::Platform::GlProcedureLoader g_realLoaderForHiding = nullptr;
GetStringiFunction g_realGetStringi = nullptr;

const unsigned char* GetStringiWithoutS3tc(unsigned name, unsigned index)
{
    const unsigned char* value = g_realGetStringi(name, index);
    const char* text = reinterpret_cast<const char*>(value);
    if (name == kGlExtensions && text != nullptr
        && (std::strstr(text, "texture_compression_s3tc") != nullptr
            || std::strstr(text, "texture_compression_dxt") != nullptr)) {
        return reinterpret_cast<const unsigned char*>("GL_VRA_test_hidden_extension");
    }
    return value;
}

VRA::Platform::GlProcedure LoadHidingS3tc(const char* name)
{
    const VRA::Platform::GlProcedure real = g_realLoaderForHiding(name);
    if (real != nullptr && std::strcmp(name, "glGetStringi") == 0) {
        g_realGetStringi = reinterpret_cast<GetStringiFunction>(real);
        return reinterpret_cast<VRA::Platform::GlProcedure>(&GetStringiWithoutS3tc);
    }
    return real;
}

using GetStringFunction = const unsigned char* (*)(unsigned name);

constexpr unsigned kGlVersion = 0x1F02;

VRA::Platform::GlProcedureLoader g_realLoaderForBaseVertexHiding = nullptr;
GetStringFunction g_realGetString = nullptr;

// ES 3.1 and later have base-vertex draws; without them an ES context is a 3.0 one.
const unsigned char* GetStringAsEs30(unsigned name)
{
    const unsigned char* value = g_realGetString(name);
    const char* text = reinterpret_cast<const char*>(value);
    if (name == kGlVersion && text != nullptr && std::strncmp(text, "OpenGL ES 3.", 12) == 0) {
        return reinterpret_cast<const unsigned char*>("OpenGL ES 3.0 (base-vertex draws hidden)");
    }
    return value;
}

VRA::Platform::GlProcedure LoadHidingBaseVertexDraws(const char* name)
{
    if (std::strstr(name, "BaseVertex") != nullptr) {
        return nullptr;
    }
    const VRA::Platform::GlProcedure real = g_realLoaderForBaseVertexHiding(name);
    if (real != nullptr && std::strcmp(name, "glGetString") == 0) {
        g_realGetString = reinterpret_cast<GetStringFunction>(real);
        return reinterpret_cast<VRA::Platform::GlProcedure>(&GetStringAsEs30);
    }
    return real;
}

}  // namespace

VRA::Platform::GlContextHandle WindowedHeadlessContext::CreateContext(
    std::uint32_t, const VRA::Platform::GlContextDescription& description)
{
    requested.push_back(description);
    if (refuseCreate) {
        throw VRA::Platform::PlatformException("CreateContext", "refused by the test");
    }
    return headless.CreateContext(0, description);
}

void WindowedHeadlessContext::DestroyContext(VRA::Platform::GlContextHandle context)
{
    headless.DestroyContext(context);
}

void WindowedHeadlessContext::MakeCurrent(std::uint32_t, VRA::Platform::GlContextHandle context)
{
    headless.MakeCurrent(0, context);
}

VRA::Platform::GlContextBinding WindowedHeadlessContext::GetCurrentBinding() const
{
    return headless.GetCurrentBinding();
}

void WindowedHeadlessContext::SwapBuffers(std::uint32_t windowId)
{
    swaps.push_back(windowId);
}

bool WindowedHeadlessContext::SetSwapInterval(std::int32_t interval)
{
    swapIntervals.push_back(interval);
    return true;
}

VRA::Platform::GlProcedure WindowedHeadlessContext::GetProcAddress(const std::string& name) const
{
    return headless.GetProcAddress(name);
}

VRA::Platform::GlProcedureLoader WindowedHeadlessContext::GetProcAddressLoader() const
{
    VRA::Platform::GlProcedureLoader loader = headless.GetProcAddressLoader();
    // The hiding loaders chain, so both switches can be on together.
    if (hideS3tc) {
        g_realLoaderForHiding = loader;
        loader = &LoadHidingS3tc;
    }
    if (hideBaseVertexDraws) {
        g_realLoaderForBaseVertexHiding = loader;
        loader = &LoadHidingBaseVertexDraws;
    }
    return loader;
}

VRA::Platform::GlContextDescription WindowedHeadlessContext::GetContextAttributes(
    VRA::Platform::GlContextHandle context) const
{
    return headless.GetContextAttributes(context);
}

}  // namespace VraTest
