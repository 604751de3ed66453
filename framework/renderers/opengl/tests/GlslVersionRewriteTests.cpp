#include "framework/renderers/opengl/RewriteGlslEsVersionToDesktop.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
