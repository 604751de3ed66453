#include "framework/renderers/opengl/metagl/tests/FakeContextScripts.h"

#include <stdexcept>
#include <thread>

namespace {

using MetaglTest::MetaglFakeContextTest;
using MetaglTest::ScriptContext;

class MetaglContextTrackingTest : public MetaglFakeContextTest {
protected:
    bool Load() { return metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress); }
};

TEST(MetaglNewThread, StartsWithNothingKnown)
{
    metagl::ContextInfo info{metagl::ContextApi::OpenGLES, 9, 9, 9, metagl::ContextStatus::Current};
    bool anyExtension = true;
    bool anyFlag = true;
    std::thread fresh([&] {
        info = metagl::GetContextInfo();
        anyExtension = metagl::HasExtension("GL_KHR_debug") || !metagl::GetCapabilities().extensions.empty();
        anyFlag = metagl::SupportsGLES20() || metagl::SupportsDesktopOpenGL() || metagl::IsContextLost();
    });
    fresh.join();
    EXPECT_EQ(metagl::ContextInfo{}, info);
    EXPECT_FALSE(anyExtension);
    EXPECT_FALSE(anyFlag);
}

struct TrackedVersionCase {
    const char* version;
    const char* renderer;
    metagl::ContextApi api;
    std::int32_t major;
    std::int32_t minor;
    bool es20, es30, es31, es32, desktop, angle;
    bool indexedExtensions;
};

TEST_F(MetaglContextTrackingTest, VersionTextSetsApiVersionFlagsAndExtensionSource)
{
    using metagl::ContextApi;
    const TrackedVersionCase cases[] = {
        {"OpenGL ES 3.2 NVIDIA 531.18", "GeForce", ContextApi::OpenGLES, 3, 2, true, true, true, true, false, false, true},
        {"OpenGL ES 3.0 Mesa", "llvmpipe", ContextApi::OpenGLES, 3, 0, true, true, false, false, false, false, true},
        {"OpenGL ES 2.0 (ANGLE 2.1.0)", "Direct3D", ContextApi::OpenGLES, 2, 0, true, false, false, false, false, true, false},
        {"WebGL 2.0 (OpenGL ES 3.0 Chromium)", "WebKit", ContextApi::OpenGLES, 0, 0, false, false, false, false, false, false, false},
        {"4.6.0 NVIDIA 531.18", "ANGLE (NVIDIA GeForce)", ContextApi::DesktopOpenGL, 4, 6, false, false, false, false, true, true, true},
        {"WebGL 1.0", "WebKit", ContextApi::DesktopOpenGL, 2, 1, false, false, false, false, true, false, false},
    };
    for (const TrackedVersionCase& c : cases) {
        ScriptContext(fake, c.version);
        fake.SetString(MetaglTest::kRenderer, c.renderer);
        fake.SetString(MetaglTest::kExtensions, "GL_from_string");
        fake.SetIndexedExtensions({"GL_by_index"});
        // Asked only when the desktop text gives no version.
        fake.SetInteger(MetaglTest::kMajorVersion, 2);
        fake.SetInteger(MetaglTest::kMinorVersion, 1);
        ASSERT_TRUE(Load()) << c.version;

        const metagl::ContextInfo info = metagl::GetContextInfo();
        const metagl::Capabilities& caps = metagl::GetCapabilities();
        EXPECT_EQ(c.api, info.api) << c.version;
        EXPECT_EQ(c.major, info.major) << c.version;
        EXPECT_EQ(c.minor, info.minor) << c.version;
        EXPECT_EQ(c.es20, caps.supports_gles20) << c.version;
        EXPECT_EQ(c.es30, caps.supports_gles30) << c.version;
        EXPECT_EQ(c.es31, caps.supports_gles31) << c.version;
        EXPECT_EQ(c.es32, caps.supports_gles32) << c.version;
        EXPECT_EQ(c.desktop, caps.supports_desktop_gl) << c.version;
        EXPECT_EQ(c.angle, caps.is_angle) << c.version;
        EXPECT_FALSE(caps.supports_webgl1 || caps.supports_webgl2) << c.version;
        EXPECT_EQ(c.version, caps.version);
        EXPECT_EQ(c.renderer, caps.renderer);
        EXPECT_EQ(c.indexedExtensions, metagl::HasExtension("GL_by_index")) << c.version;
        EXPECT_EQ(!c.indexedExtensions, metagl::HasExtension("GL_from_string")) << c.version;
    }
}

struct DesktopVersionCase {
    const char* version;
    std::int32_t major;
    std::int32_t minor;
};

// Initialize refuses an unreadable version, so the tracker is driven directly
// on a loaded table whose version text then changes.
TEST_F(MetaglContextTrackingTest, UnreadableDesktopVersionIsAskedOfTheContext)
{
    const DesktopVersionCase cases[] = {
        {"", 4, 5},
        {"Mesa 4.1", 4, 5},
        {"0.0", 4, 5},
        {".5 beta", 0, 5},
        {"3.3.0", 3, 3},
    };
    ScriptContext(fake, "4.6.0");
    fake.SetInteger(MetaglTest::kMajorVersion, 4);
    fake.SetInteger(MetaglTest::kMinorVersion, 5);
    ASSERT_TRUE(Load());
    for (const DesktopVersionCase& c : cases) {
        fake.SetString(MetaglTest::kVersion, c.version);
        metagl::detail::UpdateContextAfterLoad();
        EXPECT_EQ(metagl::ContextApi::DesktopOpenGL, metagl::GetContextInfo().api) << c.version;
        EXPECT_EQ(c.major, metagl::GetContextInfo().major) << c.version;
        EXPECT_EQ(c.minor, metagl::GetContextInfo().minor) << c.version;
    }
}

TEST_F(MetaglContextTrackingTest, ExtensionStringSplitsAtSpacesAndMatchesWholeNames)
{
    ScriptContext(fake, "OpenGL ES 2.0");
    fake.SetString(MetaglTest::kExtensions, " GL_A  GL_EXT_texture_compression_s3tc ");
    ASSERT_TRUE(Load());

    EXPECT_EQ((std::vector<std::string>{"GL_A", "GL_EXT_texture_compression_s3tc"}),
        metagl::GetCapabilities().extensions);
    EXPECT_FALSE(metagl::HasExtension("GL_EXT_texture"));
    EXPECT_FALSE(metagl::HasExtension("gl_a"));
    EXPECT_TRUE(metagl::HasExtension("GL_A"));
}

TEST_F(MetaglContextTrackingTest, MissingStringsBecomeEmptyAndNullIndexedNamesAreSkipped)
{
    ScriptContext(fake, "3.3.0");
    fake.SetIndexedExtensions({"GL_one", "GL_two"});
    fake.SetInteger(0x821D, 3);  // one index past the list answers null
    ASSERT_TRUE(Load());
    EXPECT_EQ("", metagl::GetCapabilities().vendor);
    EXPECT_EQ("", metagl::GetCapabilities().shading_language_version);
    EXPECT_EQ((std::vector<std::string>{"GL_one", "GL_two"}), metagl::GetCapabilities().extensions);
}

TEST_F(MetaglContextTrackingTest, GenerationGrowsOnlyWithSuccessfulLoads)
{
    ScriptContext(fake, "4.1");
    ASSERT_TRUE(Load());
    EXPECT_EQ(1u, metagl::GetContextGeneration());

    fake.SetString(MetaglTest::kVersion, "3.2.0");
    ASSERT_FALSE(Load());
    EXPECT_EQ(1u, metagl::GetContextGeneration());
    EXPECT_EQ(metagl::ContextStatus::Lost, metagl::GetContextStatus());
    EXPECT_EQ(metagl::ContextApi::None, metagl::GetContextInfo().api);

    fake.SetString(MetaglTest::kVersion, "4.1");
    ASSERT_TRUE(Load());
    EXPECT_EQ(2u, metagl::GetContextGeneration());
    EXPECT_EQ(metagl::ContextStatus::Current, metagl::GetContextStatus());
}

TEST_F(MetaglContextTrackingTest, FailedLoadOnANewThreadKeepsStatusNone)
{
    ScriptContext(fake, "3.0");
    ASSERT_FALSE(Load());
    EXPECT_EQ(metagl::ContextStatus::None, metagl::GetContextStatus());
}

TEST_F(MetaglContextTrackingTest, MarkingLostDropsTableAndCapabilitiesButKeepsGeneration)
{
    ScriptContext(fake, "4.1");
    ASSERT_TRUE(Load());
    metagl::MarkContextLost();
    EXPECT_TRUE(metagl::IsContextLost());
    EXPECT_FALSE(metagl::IsInitialized());
    EXPECT_FALSE(metagl::SupportsDesktopOpenGL());
    EXPECT_EQ(1u, metagl::GetContextGeneration());

    metagl::MarkContextRestored();
    EXPECT_EQ(metagl::ContextStatus::Restored, metagl::GetContextStatus());
    EXPECT_FALSE(metagl::IsInitialized());
}

// Records what it is told into a shared log; can act on other listeners from inside a callback.
class RecordingListener : public metagl::ContextListener {
public:
    RecordingListener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void OnContextLost() override
    {
        log_.push_back(name_ + " lost");
        act();
    }
    void OnContextRestored() override
    {
        log_.push_back(name_ + " restored " + std::to_string(static_cast<int>(metagl::GetContextStatus())));
        if (throwOnRestore) {
            throw std::runtime_error("listener failed");
        }
        act();
    }

    metagl::ContextListener* removeInCallback = nullptr;
    metagl::ContextListener* addInCallback = nullptr;
    bool throwOnRestore = false;

private:
    void act()
    {
        if (removeInCallback != nullptr) {
            metagl::RemoveContextListener(removeInCallback);
        }
        if (addInCallback != nullptr) {
            metagl::AddContextListener(addInCallback);
        }
    }

    std::string name_;
    std::vector<std::string>& log_;
};

class MetaglListenerTest : public MetaglContextTrackingTest {
protected:
    ~MetaglListenerTest() override
    {
        for (RecordingListener* listener : {&a, &b, &c}) {
            metagl::RemoveContextListener(listener);
        }
    }

    std::vector<std::string> log;
    RecordingListener a{"a", log};
    RecordingListener b{"b", log};
    RecordingListener c{"c", log};
};

TEST_F(MetaglListenerTest, DuplicatesAndNullAreIgnored)
{
    metagl::AddContextListener(&a);
    metagl::AddContextListener(&a);
    metagl::AddContextListener(nullptr);
    metagl::NotifyContextLost();
    EXPECT_EQ((std::vector<std::string>{"a lost"}), log);

    metagl::RemoveContextListener(&a);
    metagl::RemoveContextListener(&b);
    metagl::NotifyContextLost();
    EXPECT_EQ(1u, log.size());
}

TEST_F(MetaglListenerTest, ListenersHearTheirOwnThreadAndLeaveFromAnyThread)
{
    metagl::AddContextListener(&a);
    metagl::AddContextListener(&b);
    std::thread([] {
        metagl::NotifyContextLost();
        metagl::detail::ClearCurrentContextState(metagl::ContextStatus::None);
    }).join();
    EXPECT_TRUE(log.empty());

    std::thread([this] { metagl::RemoveContextListener(&a); }).join();
    metagl::NotifyContextLost();
    EXPECT_EQ((std::vector<std::string>{"b lost"}), log);
}

TEST_F(MetaglListenerTest, RemovedInACallbackIsSkippedAddedIsToldNextTime)
{
    a.removeInCallback = &b;
    a.addInCallback = &c;
    metagl::AddContextListener(&a);
    metagl::AddContextListener(&b);

    metagl::NotifyContextLost();
    EXPECT_EQ((std::vector<std::string>{"a lost"}), log);
    EXPECT_TRUE(metagl::IsContextLost());

    log.clear();
    a.removeInCallback = nullptr;
    metagl::NotifyContextLost();
    EXPECT_EQ((std::vector<std::string>{"a lost", "c lost"}), log);
}

TEST_F(MetaglListenerTest, RestoreTellsListenersWhileRestoredThenIsCurrent)
{
    metagl::AddContextListener(&a);
    metagl::AddContextListener(&b);
    ScriptContext(fake, "4.1");
    ASSERT_TRUE(Load());
    metagl::NotifyContextLost();
    log.clear();

    ASSERT_TRUE(metagl::RestoreCurrentContext(&VraTest::FakeGlContext::GetProcAddress));
    EXPECT_EQ((std::vector<std::string>{"a restored 3", "b restored 3"}), log);
    EXPECT_EQ(metagl::ContextStatus::Current, metagl::GetContextStatus());
    EXPECT_EQ(2u, metagl::GetContextGeneration());
}

TEST_F(MetaglListenerTest, ThrowingRestoreListenerLeavesStatusCurrentAndStopsTheWalk)
{
    a.throwOnRestore = true;
    metagl::AddContextListener(&a);
    metagl::AddContextListener(&b);
    ScriptContext(fake, "4.1");
    ASSERT_TRUE(Load());

    EXPECT_THROW(metagl::NotifyContextRestored(), std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"a restored 3"}), log);
    EXPECT_EQ(metagl::ContextStatus::Current, metagl::GetContextStatus());
}

TEST_F(MetaglListenerTest, RestoreWithoutALoadedTableTellsNoOne)
{
    metagl::AddContextListener(&a);
    metagl::NotifyContextRestored();
    EXPECT_EQ(metagl::ContextStatus::None, metagl::GetContextStatus());

    ScriptContext(fake, "4.1");
    ASSERT_TRUE(Load());
    metagl::NotifyContextLost();
    log.clear();
    metagl::NotifyContextRestored();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(metagl::ContextStatus::Lost, metagl::GetContextStatus());

    fake.SetString(MetaglTest::kVersion, "3.0");
    EXPECT_FALSE(metagl::RestoreCurrentContext(&VraTest::FakeGlContext::GetProcAddress));
    EXPECT_TRUE(log.empty());
}

TEST_F(MetaglListenerTest, ListenersBelongToTheirThread)
{
    metagl::AddContextListener(&a);
    std::thread other([] { metagl::NotifyContextLost(); });
    other.join();
    EXPECT_TRUE(log.empty());
}

}  // namespace
