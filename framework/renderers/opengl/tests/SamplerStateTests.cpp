#include "framework/renderers/opengl/AnisotropyLimits.h"
#include "framework/renderers/opengl/DeferredGlErrors.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/GlTraceChannels.h"
#include "framework/renderers/opengl/VudoZISamplerTable.h"
#include "framework/renderers/opengl/XnaTextureFilter.h"
#include "framework/renderers/opengl/tests/ScopedActiveProfile.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using VRA::Internal::Renderers::VudoZI::AnisotropyLimits;
using VRA::Internal::Renderers::VudoZI::DeferredGlErrors;
using VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::OverrideTraceChannelsForTesting;
using VRA::Internal::Renderers::VudoZI::VudoZISamplerTable;
using VraTest::CallsNamed;
using VraTest::GlCall;
using VraTest::Recorded;
using VudoZIRendererTest::ScopedActiveProfile;

constexpr const char* kAnisotropicExtension = "GL_EXT_texture_filter_anisotropic";

metagl::GLfloat g_scriptedMaxAnisotropy = 8.0f;

void METAGL_APIENTRY scripted_get_float(metagl::GLenum name, metagl::GLfloat* value)
{
    if (name == 0x84FF) {
        *value = g_scriptedMaxAnisotropy;
    }
}

// Trace channels forced for the test and given back to the environment after it.
class ScopedTraceChannels {
public:
    ScopedTraceChannels(bool sampler, bool target) { OverrideTraceChannelsForTesting(sampler, target); }
    ~ScopedTraceChannels() { OverrideTraceChannelsForTesting(std::nullopt, std::nullopt); }
    ScopedTraceChannels(const ScopedTraceChannels&) = delete;
    ScopedTraceChannels& operator=(const ScopedTraceChannels&) = delete;
};

class SamplerStateTest : public VraTest::RecordingGlTest {
protected:
    explicit SamplerStateTest(std::vector<std::string> extensions = {kAnisotropicExtension})
    {
        DeferredGlErrors::Forget();
        g_scriptedMaxAnisotropy = 8.0f;
        fake.Override("glGetFloatv", reinterpret_cast<metagl::GlProcedure>(&scripted_get_float));
        Load("4.6.0", std::move(extensions));
    }
    ~SamplerStateTest() override { DeferredGlErrors::Forget(); }

    static std::vector<GlCall> SamplerWrites() { return CallsNamed({"glSamplerParameteri", "glSamplerParameterf"}); }

    static std::optional<double> LastWriteOf(unsigned parameter)
    {
        std::optional<double> value;
        for (const GlCall& call : SamplerWrites()) {
            if (call.args[1] == parameter) {
                value = call.args[2];
            }
        }
        return value;
    }

    // The device's order: the state, then mip state, then W.
    void ApplyLikeTheDevice(int unit, int addressU, int addressW)
    {
        table.ApplySamplerState(unit, 0, addressU, addressU, 0);
        table.ApplySamplerMipState(unit, 0, 0.0f);
        table.ApplySamplerAddressW(unit, addressW);
    }

    ScopedActiveProfile profile{GlProfile::OpenGL33Core};
    VudoZISamplerTable table;
};

class SamplerStateWithoutAnisotropyTest : public SamplerStateTest {
protected:
    SamplerStateWithoutAnisotropyTest() : SamplerStateTest({}) {}
};

TEST_F(SamplerStateTest, FirstApplicationWritesEveryParameterAndTheSecondNothing)
{
    table.ApplySamplerState(2, 1, 1, 2, 0);
    const double sampler = table.AcquireSampler(2).native_handle();
    EXPECT_EQ((std::vector<GlCall>{
                  {"glSamplerParameteri", {sampler, 0x2801, 0x2700}},
                  {"glSamplerParameteri", {sampler, 0x2800, 0x2600}},
                  {"glSamplerParameterf", {sampler, 0x84FE, 1.0}},
                  {"glSamplerParameteri", {sampler, 0x2802, 0x812F}},
                  {"glSamplerParameteri", {sampler, 0x2803, 0x8370}},
                  {"glSamplerParameteri", {sampler, 0x8072, 0x812F}},
                  {"glSamplerParameterf", {sampler, 0x813A, 0.0}},
                  {"glSamplerParameterf", {sampler, 0x813B, 1000.0}},
                  {"glSamplerParameterf", {sampler, 0x8501, 0.0}},
                  {"glSamplerParameteri", {sampler, 0x884C, 0}},
              }),
        SamplerWrites());
    EXPECT_EQ((std::vector<GlCall>{{"glBindSampler", {2, sampler}}}), CallsNamed({"glBindSampler"}));

    ClearCalls();
    table.ApplySamplerState(2, 1, 1, 2, 0);
    EXPECT_TRUE(Recorded().calls.empty());
}

TEST_F(SamplerStateTest, OpenGlEsGetsNoLevelOfDetailBias)
{
    const ScopedActiveProfile es(GlProfile::OpenGLES30);
    table.ApplySamplerState(0, 0, 0, 0, 0);
    EXPECT_FALSE(LastWriteOf(0x8501).has_value());
    EXPECT_EQ(0x2703, LastWriteOf(0x2801));
}

TEST_F(SamplerStateTest, SlotsOutsideTheTableAndALostContextDoNothing)
{
    table.ApplySamplerState(20, 0, 0, 0, 0);
    table.ApplySamplerState(-1, 0, 0, 0, 0);
    EXPECT_TRUE(Recorded().calls.empty());
    metagl::MarkContextLost();
    table.ApplySamplerState(0, 0, 0, 0, 0);
    EXPECT_TRUE(Recorded().calls.empty());
}

TEST_F(SamplerStateTest, WModeOtherThanUWritesWrapRTwicePerApplication)
{
    ApplyLikeTheDevice(0, 1, 2);
    ClearCalls();
    ApplyLikeTheDevice(0, 1, 2);
    const double sampler = table.AcquireSampler(0).native_handle();
    EXPECT_EQ((std::vector<GlCall>{{"glSamplerParameteri", {sampler, 0x8072, 0x812F}},
                  {"glSamplerParameteri", {sampler, 0x8072, 0x8370}}}),
        SamplerWrites());

    ApplyLikeTheDevice(1, 1, 1);
    ClearCalls();
    ApplyLikeTheDevice(1, 1, 1);
    EXPECT_TRUE(SamplerWrites().empty());
}

TEST_F(SamplerStateTest, AnisotropyIsLimitedByTheFilterAndTheContext)
{
    struct AnisotropyCase {
        int filter;
        int requested;
        double written;
    };
    const AnisotropyCase cases[] = {{2, 16, 8.0}, {2, 4, 4.0}, {2, 0, 1.0}, {2, -1, 8.0}, {0, 16, 1.0}};
    int unit = 0;
    for (const AnisotropyCase& c : cases) {
        ClearCalls();
        table.ApplySamplerState(unit++, c.filter, 0, 0, c.requested);
        EXPECT_EQ(c.written, LastWriteOf(0x84FE)) << c.filter << " " << c.requested;
    }
}

TEST(SamplerAnisotropyTest, ContextWithoutAPositiveMaximumDoesNotLimit)
{
    EXPECT_EQ(12.0f, VRA::Internal::Renderers::VudoZI::SamplerAnisotropyFor(2, 12, AnisotropyLimits{true, 0.0f}));
}

TEST_F(SamplerStateWithoutAnisotropyTest, NoAnisotropyIsEverWritten)
{
    table.ApplySamplerState(0, 2, 0, 0, 16);
    table.ApplySamplerState(1, 0, 0, 0, 4);
    ASSERT_FALSE(SamplerWrites().empty());
    EXPECT_FALSE(LastWriteOf(0x84FE).has_value());
}

TEST(XnaTextureFilterTest, OrdinalsMapToGlFiltersAndUnknownOnesFilterAsLinear)
{
    using VRA::Internal::Renderers::VudoZI::TextureFilterName;
    using VRA::Internal::Renderers::VudoZI::ToGlTextureFilters;
    struct FilterCase {
        int ordinal;
        int min;
        int mag;
        std::string name;
    };
    const FilterCase cases[] = {
        {0, 0x2703, 0x2601, "Linear"},
        {1, 0x2700, 0x2600, "Point"},
        {3, 0x2701, 0x2601, "LinearMipPoint"},
        {4, 0x2702, 0x2600, "PointMipLinear"},
        {5, 0x2703, 0x2600, "MinLinearMagPointMipLinear"},
        {6, 0x2701, 0x2600, "MinLinearMagPointMipPoint"},
        {7, 0x2702, 0x2601, "MinPointMagLinearMipLinear"},
        {8, 0x2700, 0x2601, "MinPointMagLinearMipPoint"},
        {9, 0x2703, 0x2601, "<out-of-range>"},
        {-1, 0x2703, 0x2601, "<out-of-range>"},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(c.min, ToGlTextureFilters(c.ordinal).minFilter) << c.ordinal;
        EXPECT_EQ(c.mag, ToGlTextureFilters(c.ordinal).magFilter) << c.ordinal;
        EXPECT_EQ(c.name, TextureFilterName(c.ordinal)) << c.ordinal;
    }
}

TEST(GlTraceSwitchTest, OnlyANonEmptyValueNotStartingWithZeroSwitchesOn)
{
    using VRA::Internal::Renderers::VudoZI::TraceSwitchIsOn;
    EXPECT_FALSE(TraceSwitchIsOn(nullptr));
    EXPECT_FALSE(TraceSwitchIsOn(""));
    EXPECT_FALSE(TraceSwitchIsOn("0"));
    EXPECT_FALSE(TraceSwitchIsOn("0yes"));
    EXPECT_TRUE(TraceSwitchIsOn("1"));
    EXPECT_TRUE(TraceSwitchIsOn("yes"));
}

TEST_F(SamplerStateTest, TraceLineNamesTheStateAndBothChannelsShareOneSequence)
{
    const ScopedTraceChannels channels(true, true);
    ::testing::internal::CaptureStderr();
    VRA::Internal::Renderers::VudoZI::TargetTrace("bind", nullptr, "fbo=1");
    table.ApplySamplerState(4, 2, 0, 1, 16);
    const std::string out = ::testing::internal::GetCapturedStderr();

    const std::size_t targetSeq = out.find("[GFX168] seq=");
    const std::size_t samplerSeq = out.find("[GFX174] seq=");
    ASSERT_NE(std::string::npos, targetSeq) << out;
    ASSERT_NE(std::string::npos, samplerSeq) << out;
    const unsigned long first = std::stoul(out.substr(targetSeq + 13));
    EXPECT_EQ(first + 1, std::stoul(out.substr(samplerSeq + 13)));
    EXPECT_NE(std::string::npos, out.find(" ev=bind obj=0 fbo=1 glerr=none\n")) << out;
    EXPECT_NE(std::string::npos, out.find(" ev=apply-sampler slot=4 ordinal=2(Anisotropic) min=0x")) << out;
}

TEST_F(SamplerStateTest, ChannelOffWritesNothing)
{
    const ScopedTraceChannels channels(false, false);
    ::testing::internal::CaptureStderr();
    VRA::Internal::Renderers::VudoZI::TargetTrace("bind", nullptr, "");
    table.ApplySamplerState(0, 0, 0, 0, 0);
    EXPECT_EQ("", ::testing::internal::GetCapturedStderr());
}

// A trace names the pending errors; the renderer's own check after it must
// still find them, exactly as with the trace off.
TEST_F(SamplerStateTest, TracingLeavesPendingErrorsToLaterChecks)
{
    for (const bool traced : {false, true}) {
        const ScopedTraceChannels channels(traced, traced);
        fake.QueueErrors({0x501, 0x502});
        ::testing::internal::CaptureStderr();
        table.ApplySamplerState(0, 0, 0, 0, 0);
        const std::string out = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(traced, out.find(" glerr=InvalidValue+InvalidOperation\n") != std::string::npos) << out;
        EXPECT_EQ("InvalidValue(0x501), InvalidOperation(0x502)", DrainNativeGlErrors()) << traced;
        EXPECT_EQ("", DrainNativeGlErrors()) << traced;
    }
}

TEST_F(SamplerStateTest, KeptErrorsAreBoundedYetNoneIsLost)
{
    fake.QueueErrors(std::vector<metagl::GLenum>(40, 0x505));
    EXPECT_EQ(DeferredGlErrors::kLimit, DeferredGlErrors::Pending().size());
    const std::string drained = DrainNativeGlErrors();
    std::size_t entries = 0;
    for (std::size_t at = drained.find("OutOfMemory"); at != std::string::npos;
         at = drained.find("OutOfMemory", at + 1)) {
        ++entries;
    }
    EXPECT_EQ(40u, entries);
}

TEST_F(SamplerStateTest, KeptErrorsGoWithTheirContext)
{
    fake.QueueErrors({0x502});
    DeferredGlErrors::Defer();
    DeferredGlErrors::Forget();
    EXPECT_EQ("", DrainNativeGlErrors());
}

}  // namespace
