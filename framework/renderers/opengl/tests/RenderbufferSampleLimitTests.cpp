#include "framework/renderers/opengl/RenderbufferSampleLimit.h"

#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using VRA::Internal::Renderers::VudoZI::MaxRenderbufferSamples;

// What the sample-count query saw, and the counts it answers with.
struct FormatQueryScript {
    std::vector<metagl::GLint> answer;
    std::vector<double> seen;
    int calls = 0;
};
FormatQueryScript g_formatQueryScript;

void METAGL_APIENTRY scripted_internalformat_query(
    metagl::GLenum target, metagl::GLenum format, metagl::GLenum parameter, metagl::GLint count, metagl::GLint* values)
{
    ++g_formatQueryScript.calls;
    g_formatQueryScript.seen = {double(target), double(format), double(parameter), double(count)};
    for (std::size_t i = 0; i < g_formatQueryScript.answer.size() && i < static_cast<std::size_t>(count); ++i) {
        values[i] = g_formatQueryScript.answer[i];
    }
}

class SampleLimitTest : public VraTest::RecordingGlTest {
protected:
    SampleLimitTest()
    {
        g_formatQueryScript = FormatQueryScript{};
        fake.Override("glGetInternalformativ", reinterpret_cast<metagl::GlProcedure>(&scripted_internalformat_query));
        fake.SetInteger(0x8D57, 8);
    }
};

TEST_F(SampleLimitTest, AsksTheFormatWhereTheContextCanAnswer)
{
    Load("4.6.0");
    g_formatQueryScript.answer = {4, 2, 1};
    EXPECT_EQ(4, MaxRenderbufferSamples(metagl::InternalFormat::RGBA8));
    EXPECT_EQ((std::vector<double>{0x8D41, 0x8058, 0x80A9, 16}), g_formatQueryScript.seen);

    g_formatQueryScript.answer = {};
    EXPECT_EQ(0, MaxRenderbufferSamples(metagl::InternalFormat::RGBA8));
}

TEST_F(SampleLimitTest, DesktopBelow42UsesTheContextLimit)
{
    Load("3.3.0");
    EXPECT_EQ(8, MaxRenderbufferSamples(metagl::InternalFormat::RGBA16F));
    EXPECT_EQ(0, g_formatQueryScript.calls);
}

TEST_F(SampleLimitTest, ExtensionOpensTheFormatQueryOnOlderDesktops)
{
    Load("3.3.0", {"GL_ARB_internalformat_query"});
    g_formatQueryScript.answer = {2};
    EXPECT_EQ(2, MaxRenderbufferSamples(metagl::InternalFormat::RGBA8));
    EXPECT_EQ(1, g_formatQueryScript.calls);
}

}  // namespace
