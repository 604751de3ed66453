#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/GlAddressMode.h"
#include "framework/renderers/opengl/VudoZISamplerTable.h"
#include "framework/renderers/opengl/tests/ScopedActiveProfile.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"
#include "framework/renderers/opengl/vudozi/UnsupportedFeatureException.h"

#include <gtest/gtest.h>

namespace {

using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZISamplerTable;
using VraTest::CallsNamed;
using VudoZIRendererTest::ScopedActiveProfile;
using VraTest::GlCall;
using VraTest::Recorded;

class SamplerTableTest : public VraTest::RecordingGlTest {
protected:
    SamplerTableTest() { Load(); }
    explicit SamplerTableTest(std::vector<std::string> missing)
    {
        withheld = std::move(missing);
        Load();
    }

    static std::vector<GlCall> SamplerWrites() { return CallsNamed({"glSamplerParameteri", "glSamplerParameterf"}); }

    VudoZISamplerTable table;
};

TEST_F(SamplerTableTest, MipStateIsWrittenOnceAndBiasOnlyOnDesktop)
{
    struct ProfileCase {
        GlProfile profile;
        bool writesBias;
    };
    for (const ProfileCase& c : {ProfileCase{GlProfile::OpenGL33Core, true}, ProfileCase{GlProfile::OpenGLES30, false},
             ProfileCase{GlProfile::WebGL2, false}}) {
        const ScopedActiveProfile profile(c.profile);
        VudoZISamplerTable fresh;
        ClearCalls();
        fresh.ApplySamplerMipState(0, 2, 0.5f);
        fresh.ApplySamplerMipState(0, 2, 0.5f);
        const double sampler = fresh.AcquireSampler(0).native_handle();
        std::vector<GlCall> expected{{"glSamplerParameterf", {sampler, 0x813A, 2.0}}};
        if (c.writesBias) {
            expected.push_back({"glSamplerParameterf", {sampler, 0x8501, 0.5}});
        }
        EXPECT_EQ(expected, SamplerWrites()) << int(c.profile);
        EXPECT_EQ((std::vector<GlCall>{{"glBindSampler", {0, sampler}}}), CallsNamed({"glBindSampler"}));
    }
}

TEST_F(SamplerTableTest, MaxMipLevelOutsideTheRangeMeansNoLimit)
{
    for (const int level : {-1, 1001}) {
        VudoZISamplerTable fresh;
        ClearCalls();
        fresh.ApplySamplerMipState(0, level, 0.0f);
        ASSERT_FALSE(SamplerWrites().empty());
        EXPECT_EQ(1000.0, SamplerWrites()[0].args[2]) << level;
    }
}

TEST_F(SamplerTableTest, AddressWMapsTheModeAndBindsOnce)
{
    table.ApplySamplerAddressW(3, 2);
    table.ApplySamplerAddressW(3, 2);
    const double sampler = table.AcquireSampler(3).native_handle();
    EXPECT_EQ((std::vector<GlCall>{{"glSamplerParameteri", {sampler, 0x8072, 0x8370}}}), SamplerWrites());
    EXPECT_EQ((std::vector<GlCall>{{"glBindSampler", {3, sampler}}}), CallsNamed({"glBindSampler"}));
    table.ApplySamplerAddressW(3, 0);
    EXPECT_EQ(0x2901, SamplerWrites().back().args[2]);
}

TEST_F(SamplerTableTest, UnitsOutsideTheTableAndLostContextsDoNothing)
{
    table.ApplySamplerAddressW(20, 1);
    table.ApplySamplerAddressW(-1, 1);
    table.ApplySamplerMipState(20, 0, 0.0f);
    EXPECT_TRUE(Recorded().calls.empty());
    EXPECT_THROW((void)table.AcquireSampler(20), std::out_of_range);

    metagl::MarkContextLost();
    table.ApplySamplerAddressW(0, 1);
    table.ApplySamplerMipState(0, 1, 0.0f);
    EXPECT_TRUE(Recorded().calls.empty());
}

TEST_F(SamplerTableTest, RecreatedSamplerForgetsTheOldShadow)
{
    table.ApplySamplerAddressW(1, 1);
    table.ForgetGlNames();
    metagl::MarkContextLost();
    ASSERT_TRUE(metagl::RestoreCurrentContext(&VraTest::FakeGlContext::GetProcAddress));
    ClearCalls();
    table.ApplySamplerAddressW(1, 1);
    EXPECT_EQ(1u, VraTest::CountOf("glGenSamplers"));
    EXPECT_EQ(0u, VraTest::CountOf("glDeleteSamplers"));
    EXPECT_EQ(1u, SamplerWrites().size());
    EXPECT_EQ(1u, VraTest::CountOf("glBindSampler"));
}

TEST_F(SamplerTableTest, FloatShadowComparesBits)
{
    table.WriteSamplerParameter(0, VRA::Internal::Renderers::VudoZI::SamplerShadowField::LodBias,
        metagl::SamplerParameter::TEXTURE_LOD_BIAS, 0.0f);
    table.WriteSamplerParameter(0, VRA::Internal::Renderers::VudoZI::SamplerShadowField::LodBias,
        metagl::SamplerParameter::TEXTURE_LOD_BIAS, -0.0f);
    EXPECT_EQ(2u, SamplerWrites().size());
}

class SamplerTableWithoutSamplersTest : public SamplerTableTest {
protected:
    SamplerTableWithoutSamplersTest() : SamplerTableTest({"glGenSamplers"}) {}
};

TEST_F(SamplerTableWithoutSamplersTest, ContextWithoutSamplerObjectsIsReported)
{
    EXPECT_THROW(table.ApplySamplerAddressW(0, 1), vudozi::UnsupportedFeatureException);
    EXPECT_TRUE(Recorded().calls.empty());
}

TEST(GlAddressModeTest, XnaModesMapToGlWrapModes)
{
    using VRA::Internal::Renderers::VudoZI::ToGlAddressMode;
    EXPECT_EQ(0x2901, ToGlAddressMode(0));
    EXPECT_EQ(0x812F, ToGlAddressMode(1));
    EXPECT_EQ(0x8370, ToGlAddressMode(2));
    EXPECT_EQ(0x2901, ToGlAddressMode(3));
    EXPECT_EQ(0x2901, ToGlAddressMode(-1));
}

}  // namespace
