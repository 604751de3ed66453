#pragma once

#include "testsupport/GlslangValidator.h"

#include <gtest/gtest.h>

#include <string>

// Fails the test when the GLSL does not compile as a vertex or a fragment
// stage; skips when the tool is missing.
#define VRA_EXPECT_GLSL_COMPILES(source, vertex)                                                       \
    do {                                                                                               \
        if (!::VraTest::GlslangValidator::Found()) {                                                   \
            GTEST_SKIP() << "glslangValidator not installed (Debian package glslang-tools)";          \
        }                                                                                              \
        const std::string vraGlslText = (source);                                                      \
        EXPECT_EQ(::VraTest::GlslangValidator::Errors({{vraGlslText, (vertex) ? "vert" : "frag"}}, false), \
            "")                                                                                        \
            << vraGlslText;                                                                            \
    } while (0)
