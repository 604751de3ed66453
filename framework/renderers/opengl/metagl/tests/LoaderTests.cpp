#include "framework/renderers/opengl/metagl/tests/FakeContextScripts.h"

#include <algorithm>
#include <thread>

namespace {

using MetaglTest::MetaglFakeContextTest;
using MetaglTest::ScriptContext;
using MetaglTest::WithholdAll;

class MetaglLoaderTest : public MetaglFakeContextTest {};

struct VersionCase {
    const char* version;
    bool loads;
    metagl::ContextApi api;
};

TEST_F(MetaglLoaderTest, VersionTextDecidesWhetherTheContextLoads)
{
    const VersionCase cases[] = {
        {"OpenGL ES 2.0", true, metagl::ContextApi::OpenGLES},
        {"OpenGL ES 3.0 Mesa", true, metagl::ContextApi::OpenGLES},
        {"OpenGL ES 3.1 Mesa", true, metagl::ContextApi::OpenGLES},
        {"OpenGL ES 3.2 NVIDIA 531.18", true, metagl::ContextApi::OpenGLES},
        {"WebGL 1.0", true, metagl::ContextApi::DesktopOpenGL},
        {"WebGL 2.0 (OpenGL ES 3.0 Chromium)", true, metagl::ContextApi::OpenGLES},
        {"3.3.0", true, metagl::ContextApi::DesktopOpenGL},
        {"4.1", true, metagl::ContextApi::DesktopOpenGL},
        {"4.6.0 NVIDIA 531.18", true, metagl::ContextApi::DesktopOpenGL},
        {"3.2.0", false, metagl::ContextApi::None},
        {"2.1 Mesa", false, metagl::ContextApi::None},
        {"OpenGL ES 2.1", false, metagl::ContextApi::None},
        {"OpenGL ES 3.3", false, metagl::ContextApi::None},
        {"OpenGL ES-CM 1.1", false, metagl::ContextApi::None},
        {"WebGL 3.0", false, metagl::ContextApi::None},
        {"", false, metagl::ContextApi::None},
        {"Mesa", false, metagl::ContextApi::None},
    };
    for (const VersionCase& c : cases) {
        ScriptContext(fake, c.version);
        EXPECT_EQ(c.loads, metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress)) << c.version;
        EXPECT_EQ(c.loads, metagl::IsInitialized()) << c.version;
        EXPECT_EQ(c.api, metagl::GetContextInfo().api) << c.version;
    }
}

TEST_F(MetaglLoaderTest, NullGetProcAddressChangesNothing)
{
    ScriptContext(fake, "4.6.0");
    ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    const metagl::ContextInfo before = metagl::GetContextInfo();

    EXPECT_FALSE(metagl::Initialize(nullptr));

    EXPECT_TRUE(metagl::IsInitialized());
    EXPECT_TRUE(metagl::IsFunctionAvailable("glDrawArrays"));
    EXPECT_EQ(before, metagl::GetContextInfo());
}

TEST_F(MetaglLoaderTest, MissingProbeOrVersionFails)
{
    for (const char* probe : {"glGetString", "glGetIntegerv", "glGetError"}) {
        ScriptContext(fake, "4.6.0");
        fake.Withhold(probe);
        EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress)) << probe;
    }
    ScriptContext(fake, "4.6.0");
    fake.ClearString(MetaglTest::kVersion);
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    // Nothing past the probes is asked once the version is unreadable.
    EXPECT_EQ(0u, fake.RequestCount("glDrawArrays"));
}

TEST_F(MetaglLoaderTest, EsClassesTestOnlyTheirOwnVersionLists)
{
    ScriptContext(fake, "OpenGL ES 3.1 Mesa");
    WithholdAll(fake, metagl::detail::gles32_required_names);
    EXPECT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    EXPECT_EQ(0, metagl::detail::GetDesktopEsTier());

    ScriptContext(fake, "OpenGL ES 3.2 Mesa");
    fake.Withhold("glTexBuffer");
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));

    ScriptContext(fake, "OpenGL ES 3.0");
    fake.Withhold("glFenceSync");
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));

    ScriptContext(fake, "WebGL 2.0");
    WithholdAll(fake, metagl::detail::gles30_required_names);
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    fake.Provide("glGetStringi");
    EXPECT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
}

TEST_F(MetaglLoaderTest, ShaderFunctionsAreRequiredOutsideDesktop)
{
    ScriptContext(fake, "OpenGL ES 2.0");
    fake.Withhold("glShaderBinary");
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));

    ScriptContext(fake, "4.6.0");
    for (const char* name : {"glShaderBinary", "glReleaseShaderCompiler", "glGetShaderPrecisionFormat"}) {
        fake.Withhold(name);
    }
    EXPECT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    EXPECT_FALSE(metagl::IsFunctionAvailable("glShaderBinary"));
}

TEST_F(MetaglLoaderTest, DesktopFallbacksStandInAndAreAskedOnlyWhenNeeded)
{
    ScriptContext(fake, "4.6.0");
    ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    EXPECT_EQ(0u, fake.RequestCount("glDepthRange"));
    EXPECT_EQ(0u, fake.RequestCount("glClearDepth"));
    EXPECT_TRUE(metagl::AllFunctionsLoaded());

    fake.Withhold("glDepthRangef");
    ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    EXPECT_EQ(1u, fake.RequestCount("glDepthRange"));
    EXPECT_TRUE(metagl::IsFunctionAvailable("glDepthRange"));
    EXPECT_FALSE(metagl::AllFunctionsLoaded());

    fake.Withhold("glDepthRange");
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));

    ScriptContext(fake, "OpenGL ES 3.2");
    fake.Withhold("glClearDepthf");
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
}

struct TierCase {
    const char* what;
    std::vector<std::string_view> withheld;
    std::vector<std::string> extensions;
    std::int32_t tier;
};

TEST_F(MetaglLoaderTest, DesktopTierFollowsEntryPointsAndCompatibilityExtensions)
{
    const std::vector<std::string_view> es30(metagl::detail::gles30_required_names.begin(),
        metagl::detail::gles30_required_names.end());
    const TierCase cases[] = {
        {"everything", {}, {}, 4},
        {"no glFenceSync", {"glFenceSync"}, {"GL_ARB_ES3_2_compatibility"}, 1},
        {"no glDispatchCompute", {"glDispatchCompute"}, {}, 2},
        {"no glDispatchCompute or glTexBuffer, ES 3.1 compatible", {"glDispatchCompute", "glTexBuffer"},
            {"GL_ARB_ES3_1_compatibility"}, 3},
        {"no glDispatchCompute, ES 3.1 compatible", {"glDispatchCompute"}, {"GL_ARB_ES3_1_compatibility"}, 4},
        {"no glTexBuffer", {"glTexBuffer"}, {}, 3},
        {"no glDispatchCompute or glTexBuffer, ES 3.2 compatible", {"glDispatchCompute", "glTexBuffer"},
            {"GL_ARB_ES3_2_compatibility"}, 4},
        {"prefix of the extension only", {"glDispatchCompute"}, {"GL_ARB_ES3_1_compatibility_x"}, 2},
    };
    for (const TierCase& c : cases) {
        ScriptContext(fake, "4.5 (Core Profile) Mesa");
        WithholdAll(fake, c.withheld);
        fake.SetIndexedExtensions(c.extensions);
        ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress)) << c.what;
        EXPECT_EQ(c.tier, metagl::detail::GetDesktopEsTier()) << c.what;
    }
}

TEST_F(MetaglLoaderTest, DesktopWithoutGetStringiFails)
{
    ScriptContext(fake, "4.6.0");
    fake.Withhold("glGetStringi");
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
}

TEST_F(MetaglLoaderTest, FailedLoadAfterASuccessForgetsEverything)
{
    ScriptContext(fake, "4.6.0");
    ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    ASSERT_EQ(4, metagl::detail::GetDesktopEsTier());

    fake.SetString(MetaglTest::kVersion, "3.2.0");
    EXPECT_FALSE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));

    EXPECT_FALSE(metagl::IsInitialized());
    EXPECT_FALSE(metagl::AllFunctionsLoaded());
    EXPECT_FALSE(metagl::IsFunctionAvailable("glGetString"));
    EXPECT_TRUE(metagl::detail::g_function_availability.empty());
    EXPECT_EQ(0, metagl::detail::GetDesktopEsTier());
    EXPECT_EQ(metagl::ContextStatus::Lost, metagl::GetContextStatus());
}

TEST_F(MetaglLoaderTest, AvailabilityAnswersOnlyResolvedNames)
{
    ScriptContext(fake, "OpenGL ES 3.0");
    WithholdAll(fake, metagl::detail::gles31_required_names);
    EXPECT_FALSE(metagl::IsFunctionAvailable("glDrawArrays"));
    ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));

    EXPECT_TRUE(metagl::IsFunctionAvailable("glDrawArrays"));
    EXPECT_FALSE(metagl::IsFunctionAvailable("glDispatchCompute"));
    EXPECT_FALSE(metagl::IsFunctionAvailable("glNeverResolved"));
    EXPECT_FALSE(metagl::IsFunctionAvailable("glDrawArray"));

    metagl::detail::InvalidateFunctionsAfterContextLoss();
    EXPECT_FALSE(metagl::IsFunctionAvailable("glDrawArrays"));
}

TEST_F(MetaglLoaderTest, EachThreadHasItsOwnTable)
{
    ScriptContext(fake, "4.6.0");
    ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));

    bool otherLoaded = true;
    bool otherLoadedAfterInit = false;
    std::thread other([&] {
        otherLoaded = metagl::IsInitialized() || metagl::IsFunctionAvailable("glDrawArrays");
        otherLoadedAfterInit = metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress);
        metagl::MarkContextLost();
    });
    other.join();

    EXPECT_FALSE(otherLoaded);
    EXPECT_TRUE(otherLoadedAfterInit);
    EXPECT_TRUE(metagl::IsInitialized());
}

TEST_F(MetaglLoaderTest, GeneratedListsCoverTheTableWithoutOverlap)
{
    std::vector<std::string_view> all;
    for (const metagl::detail::EntryPoint entry : metagl::detail::gles20_core_entry_points) {
        all.push_back(metagl::detail::entry_point_names[static_cast<std::size_t>(entry)]);
    }
    all.insert(all.end(), metagl::detail::gles30_required_names.begin(), metagl::detail::gles30_required_names.end());
    all.insert(all.end(), metagl::detail::gles31_required_names.begin(), metagl::detail::gles31_required_names.end());
    all.insert(all.end(), metagl::detail::gles32_required_names.begin(), metagl::detail::gles32_required_names.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all.end(), std::adjacent_find(all.begin(), all.end()));
    EXPECT_EQ(metagl::detail::kTypedEntryPointCount, all.size());
    EXPECT_EQ(360u, metagl::detail::kEntryPointCount);
    EXPECT_FALSE(std::binary_search(all.begin(), all.end(), "glDepthRange"));
}

}  // namespace
