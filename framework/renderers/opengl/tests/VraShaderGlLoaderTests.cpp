#include "framework/renderers/opengl/VraShaderGlLoader.h"

#include "framework/platform/IPlatformGlContext.h"
#include "framework/renderers/opengl/tests/ScopedActiveProfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using VRA::Internal::Renderers::VudoZI::GlProcAddressTrampoline;
using VRA::Internal::Renderers::VudoZI::GlProcAddressTrampolineEsOnDesktopCore;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::ShaderSourceForDesktopCore;

struct DriverShaderSourceCall {
    unsigned shader = 0;
    std::vector<std::string> strings;
};
std::vector<DriverShaderSourceCall> g_loaderTestDriverCalls;

void RecordingDriverShaderSource(unsigned shader, int count, const char* const* strings, const int* lengths)
{
    DriverShaderSourceCall call{shader, {}};
    for (int i = 0; i < count; ++i) {
        call.strings.emplace_back(strings[i], lengths != nullptr && lengths[i] >= 0
                ? static_cast<std::size_t>(lengths[i])
                : std::strlen(strings[i]));
    }
    g_loaderTestDriverCalls.push_back(call);
}

void LoaderTestOtherEntry() {}

VRA::Platform::GlProcedure LoaderTestLoader(const char* name)
{
    if (std::strcmp(name, "glShaderSource") == 0) {
        return reinterpret_cast<VRA::Platform::GlProcedure>(&RecordingDriverShaderSource);
    }
    if (std::strcmp(name, "glMissing") == 0) {
        return nullptr;
    }
    return &LoaderTestOtherEntry;
}

void* LoaderTestUserData()
{
    return reinterpret_cast<void*>(&LoaderTestLoader);
}

TEST(VraShaderGlLoader, PlainTrampolinePassesEveryNameThrough)
{
    EXPECT_EQ(GlProcAddressTrampoline("glShaderSource", LoaderTestUserData()),
        reinterpret_cast<void*>(&RecordingDriverShaderSource));
    EXPECT_EQ(GlProcAddressTrampoline("glEnable", nullptr), nullptr);
}

TEST(VraShaderGlLoader, EsOnDesktopTrampolineInterceptsOnlyShaderSource)
{
    EXPECT_EQ(GlProcAddressTrampolineEsOnDesktopCore("glShaderSource", LoaderTestUserData()),
        reinterpret_cast<void*>(&ShaderSourceForDesktopCore));
    EXPECT_EQ(GlProcAddressTrampolineEsOnDesktopCore("glEnable", LoaderTestUserData()),
        reinterpret_cast<void*>(&LoaderTestOtherEntry));
    EXPECT_EQ(GlProcAddressTrampolineEsOnDesktopCore("glMissing", LoaderTestUserData()), nullptr);
    EXPECT_EQ(GlProcAddressTrampolineEsOnDesktopCore("glShaderSource", nullptr), nullptr);
}

TEST(VraShaderGlLoader, DesktopShaderSourceJoinsByLengthAndRewritesTheVersion)
{
    const VudoZIRendererTest::ScopedActiveProfile profile(GlProfile::OpenGL33Core);
    ASSERT_NE(GlProcAddressTrampolineEsOnDesktopCore("glShaderSource", LoaderTestUserData()), nullptr);
    g_loaderTestDriverCalls.clear();

    const char* strings[] = {"#version 300 es\nIGNORED", "void main() {}\n", "never", nullptr};
    const int lengths[] = {16, -1, 0, 3};
    ShaderSourceForDesktopCore(7, 4, strings, lengths);

    ASSERT_EQ(g_loaderTestDriverCalls.size(), 1u);
    EXPECT_EQ(g_loaderTestDriverCalls[0].shader, 7u);
    ASSERT_EQ(g_loaderTestDriverCalls[0].strings.size(), 1u);
    EXPECT_EQ(g_loaderTestDriverCalls[0].strings[0], "#version 330 core\nvoid main() {}\n");
}

}  // namespace
