#include "framework/renderers/opengl/AdaptCustomGlslForContext.h"
#include "framework/renderers/opengl/RewriteGlslEsVersionToDesktop.h"
#include "framework/renderers/opengl/tests/ScopedActiveProfile.h"

#include <gtest/gtest.h>

namespace {

using VRA::Internal::Renderers::VudoZI::AdaptCustomGlslForContext;
using VRA::Internal::Renderers::VudoZI::AdaptEsGlslForDesktop;
using VRA::Internal::Renderers::VudoZI::DesktopGlslSupport;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::GlslVersionNumber;
using VRA::Internal::Renderers::VudoZI::RewriteGlslEsVersionToDesktop;

TEST(GlslVersionRewrite, RewritesOnlyTheFirstEsVersionLineAndTheFollowingPrecision)
{
    struct Case {
        const char* name;
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"stock source", "#version 300 es\nprecision highp float;\nvoid main() {}\n",
            "#version 330 core\n\nvoid main() {}\n"},
        {"blanks everywhere, CRLF", "  # \tversion  300 \t es \r\nvoid main() {}",
            "#version 330 core\r\nvoid main() {}"},
        {"version line ends the text", "#version 300 es", "#version 330 core"},
        {"other token first", "#version 310 es\n#version 300 es\n", "#version 310 es\n#version 300 es\n"},
        {"not es", "#version 300\nprecision highp float;\n", "#version 300\nprecision highp float;\n"},
        {"define before version", "#define X 1\n#version 300 es\n", "#define X 1\n#version 330 core\n"},
        {"precision without blank stays", "#version 300 es\nprecisionhigh\n", "#version 330 core\nprecisionhigh\n"},
        {"third-line precision stays", "#version 300 es\n\nprecision highp float;\n",
            "#version 330 core\n\nprecision highp float;\n"},
        {"precision keeps its CR", "#version 300 es\r\n  precision mediump float;\r\nx",
            "#version 330 core\r\n\r\nx"},
        {"last precision line without newline", "#version 300 es\nprecision highp float;",
            "#version 330 core\n"},
        {"trailing text after es", "#version 300 es core\n", "#version 300 es core\n"},
        {"no version", "void main() {}\n", "void main() {}\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RewriteGlslEsVersionToDesktop(c.source, "300", "#version 330 core"), c.expected) << c.name;
    }
}

TEST(GlslVersionRewrite, GameSourcesTakeTheDesktopVersionTheContextAccepts)
{
    const std::string es300 = "#version 300 es\r\nprecision highp float;\r\nvoid main() {}\r\n";
    const std::string es310 = "#version 310 es\nvoid main() {}\n";
    const std::string es320 = "#version 320 es\nvoid main() {}\n";
    DesktopGlslSupport bare;
    bare.glslVersion = 460;
    DesktopGlslSupport compatible = bare;
    compatible.es30Compatibility = true;
    compatible.es31Compatibility = true;
    DesktopGlslSupport old = bare;
    old.glslVersion = 330;
    struct Case {
        const char* name;
        std::string source;
        DesktopGlslSupport support;
        std::string expected;
    };
    const Case cases[] = {
        {"3.00 rewritten, precision emptied", es300, bare, "#version 330 core\r\n\r\nvoid main() {}\r\n"},
        {"3.00 taken as it is", es300, compatible, es300},
        {"3.10 capped at 430", es310, bare, "#version 430 core\nvoid main() {}\n"},
        {"3.10 on a 3.30 context", es310, old, "#version 330 core\nvoid main() {}\n"},
        {"3.10 taken as it is", es310, compatible, es310},
        {"3.20 capped at 450", es320, bare, "#version 450 core\nvoid main() {}\n"},
        {"3.20 needs its own extension", es320, compatible, "#version 450 core\nvoid main() {}\n"},
        {"desktop source untouched", "#version 330 core\nvoid main() {}\n", bare,
            "#version 330 core\nvoid main() {}\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdaptEsGlslForDesktop(c.source, c.support), c.expected) << c.name;
    }
}

TEST(GlslVersionRewrite, ShadingLanguageVersionReadsAsAVersionNumber)
{
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {{"4.60", 460}, {"4.60 NVIDIA", 460}, {"3.30", 330}, {"4.5", 450}, {"1.5", 150},
        {"OpenGL ES GLSL ES 3.20", 330}, {"0.9", 330}, {"", 330}, {nullptr, 330}};
    for (const Case& c : cases) {
        EXPECT_EQ(GlslVersionNumber(c.text), c.expected) << (c.text == nullptr ? "null" : c.text);
    }
}

TEST(GlslVersionRewrite, EsProfilesPassGameSourcesUnchanged)
{
    const std::string source = "#version 310 es\nprecision highp float;\nvoid main() {}\n";
    for (const GlProfile profile : {GlProfile::OpenGLES30, GlProfile::WebGL2}) {
        const VudoZIRendererTest::ScopedActiveProfile active(profile);
        EXPECT_EQ(AdaptCustomGlslForContext(source), source);
    }
}

}  // namespace
