#include "framework/renderers/opengl/ColorOutputMaskScope.h"
#include "framework/renderers/opengl/ContextHasS3tcEXT.h"
#include "framework/renderers/opengl/MrtOutputScope.h"
#include "framework/renderers/opengl/TextureBindingPreserved.h"

#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include <gtest/gtest.h>

namespace {

using VraTest::CallsNamed;
using VraTest::GlCall;
using namespace VRA::Internal::Renderers::VudoZI;

class GlScopeTest : public VraTest::RecordingGlTest {
protected:
    GlScopeTest() { Load(); }
};

TEST_F(GlScopeTest, MrtOutputScopeRestoresEveryOutputItHolds)
{
    { const MrtOutputScope none(0); }
    EXPECT_TRUE(CallsNamed({"glDrawBuffers"}).empty());
    try {
        const MrtOutputScope three(3);
        throw std::runtime_error("clear failed");
    } catch (const std::runtime_error&) {
    }
    const std::vector<GlCall> calls = CallsNamed({"glDrawBuffers"});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<double>{3, 0x8CE0, 0x8CE1, 0x8CE2}));
}

TEST_F(GlScopeTest, ColorOutputMaskScopeNarrowsToTheWrittenOutputsAndRestoresAll)
{
    constexpr double kNone = 0;
    struct Case {
        const char* name;
        int boundTargets;
        std::uint32_t mask;
        std::vector<std::vector<double>> expected;
    };
    const std::vector<Case> cases = {
        {"one target", 1, 1, {}},
        {"mask covers both targets", 2, 3, {}},
        {"mask covers more than is bound", 2, 15, {}},
        {"output 0 of two", 2, 1, {{2, 0x8CE0, kNone}, {2, 0x8CE0, 0x8CE1}}},
        {"outputs 0 and 2 of three", 3, 5, {{3, 0x8CE0, kNone, 0x8CE2}, {3, 0x8CE0, 0x8CE1, 0x8CE2}}},
        {"only output 1 of four", 4, 2,
            {{4, kNone, 0x8CE1, kNone, kNone}, {4, 0x8CE0, 0x8CE1, 0x8CE2, 0x8CE3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearCalls();
        try {
            const ColorOutputMaskScope outputs(c.boundTargets, c.mask);
            throw std::runtime_error("draw failed");
        } catch (const std::runtime_error&) {
        }
        const std::vector<GlCall> calls = CallsNamed({"glDrawBuffers"});
        ASSERT_EQ(calls.size(), c.expected.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].args, c.expected[i]);
        }
    }
}

TEST_F(GlScopeTest, TextureBindingPreservedInvalidatesAndRebindsWhatWasActive)
{
    fake.SetInteger(0x84E0, static_cast<metagl::GLint>(metagl::kTexture0Token + 5));
    fake.SetInteger(0x8069, 42);
    auto state = std::make_shared<VudoZITextureBindingState>();
    state->Bind(metagl::texture_unit(5), metagl::TextureTarget::TEXTURE_2D, 42);
    const std::uint64_t generation = state->Generation();
    ClearCalls();
    { const TextureBindingPreserved preserved(metagl::TextureTarget::TEXTURE_2D, state); }
    EXPECT_EQ(state->Generation(), generation + 1);
    const std::vector<GlCall> calls = CallsNamed({"glActiveTexture", "glBindTexture"});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, std::vector<double>{metagl::kTexture0Token + 5.0});
    EXPECT_EQ(calls[1].args, (std::vector<double>{0x0DE1, 42}));
    ClearCalls();
    state->Bind(metagl::texture_unit(5), metagl::TextureTarget::TEXTURE_2D, 42);
    EXPECT_EQ(CallsNamed({"glBindTexture"}).size(), 1u) << "the record must not trust the old entry";
}

// A process-wide answer would keep the first context's S3TC support for every later one.
TEST(ContextS3tc, FollowsTheContextLoadedOnTheThread)
{
    struct Case {
        std::vector<std::string> extensions;
        bool s3tc;
    };
    const Case cases[] = {
        {{"GL_EXT_texture_compression_s3tc"}, true},
        {{}, false},
        {{"WEBGL_compressed_texture_s3tc"}, true},
        {{"GL_ANGLE_texture_compression_dxt5"}, true},
        {{"GL_EXT_texture_compression_rgtc"}, false},
    };
    for (const Case& c : cases) {
        VraTest::ScopedMetaglThreadState threadState;
        VraTest::FakeGlContext fake;
        fake.ProvideAll();
        fake.SetString(0x1F02, "4.6.0");
        fake.SetIndexedExtensions(c.extensions);
        ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
        EXPECT_EQ(ContextHasS3tcEXT(), c.s3tc) << ::testing::PrintToString(c.extensions);
    }
}

}  // namespace
