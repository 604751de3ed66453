#include "framework/shader_translator/tests/ParsedShader.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using VraShaderTest::ParsedShader;

TEST(BytecodeProfile, OutputIsTheInputShader)
{
    const ParsedShader shader(R"(
        vs_2_0
        dcl_position0 v0
        def c4, 1, 0, 0, 1
        mad r0, v0, c0, c1
        add r0, r0, c4
        mov oPos, r0
    )");
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    ASSERT_EQ(static_cast<size_t>(shader.data().output_len), shader.inputSize());
    EXPECT_EQ(0, std::memcmp(shader.data().output, shader.input(), shader.inputSize()));
    EXPECT_STREQ(shader.data().profile, "bytecode");
    EXPECT_STREQ(shader.data().mainfn, "main");
    EXPECT_EQ(shader.data().shader_type, 2);
    EXPECT_EQ(shader.data().major_ver, 2);
    EXPECT_EQ(shader.data().instruction_count, 3);
}

}  // namespace
