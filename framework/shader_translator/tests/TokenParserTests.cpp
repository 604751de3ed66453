#include "framework/shader_translator/tests/ParsedShader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using VRA::Tools::ShaderAssembler;
using VraShaderTest::ParsedShader;
using VraShaderTest::expectShaderCases;

TEST(TokenParser, VersionOnlyIsTruncated)
{
    const ParsedShader shader(std::vector<uint32_t>{0xFFFE0200});
    EXPECT_EQ(shader.errors(), std::vector<std::string>{"Corrupted or truncated shader"});
}

TEST(TokenParser, VersionTokenCases)
{
    const ParsedShader notShader(std::vector<uint32_t>{0x12340200, 0x0000FFFF});
    EXPECT_EQ(notShader.errors(), std::vector<std::string>{"Unsupported shader type or not a shader at all"});
    EXPECT_EQ(notShader.data().errors[0].error_position, 0);

    // The rest of an unsupported model is still checked.
    const ParsedShader fourZero(std::vector<uint32_t>{0xFFFE0400, 0x0000ABCD, 0x0000FFFF});
    EXPECT_TRUE(fourZero.hasError("Shader Model 4.0 is currently unsupported."));
    EXPECT_TRUE(fourZero.hasError("unknown token (0xabcd)"));

    const ParsedShader threeOne(std::vector<uint32_t>{0xFFFE0301, 0x0000FFFF});
    EXPECT_EQ(threeOne.data().error_count, 0) << threeOne.allErrors();
}

TEST(TokenParser, EndTokenMustEndTheStream)
{
    const ParsedShader early(std::vector<uint32_t>{0xFFFE0200, 0x0000FFFF, 0x00000000});
    ASSERT_TRUE(early.hasError("end token before end of stream"));
    EXPECT_EQ(early.data().errors[0].error_position, 4);
}

TEST(TokenParser, ErrorsCarryTheirTokenPosition)
{
    const ParsedShader shader(std::vector<uint32_t>{0xFFFE0200, 0x00000000, 0x12345678, 0x0000FFFF});
    ASSERT_EQ(shader.errors(), std::vector<std::string>{"unknown token (0x12345678)"});
    EXPECT_EQ(shader.data().errors[0].error_position, 8);
}

TEST(TokenParser, CommentBlocks)
{
    // A block running past the end is truncation; short blocks are skipped.
    const ParsedShader pastEnd(std::vector<uint32_t>{0xFFFE0200, 0x0010FFFE, 0x42415443, 0x0000FFFF});
    EXPECT_EQ(pastEnd.errors(), std::vector<std::string>{"Corrupted or truncated shader"});
    const ParsedShader highBit(std::vector<uint32_t>{0xFFFE0200, 0x8001FFFE, 0x0, 0x0000FFFF});
    EXPECT_TRUE(highBit.hasError("comment token high bit must be zero."));
    const ParsedShader otherTag(std::vector<uint32_t>{0xFFFE0200, 0x0002FFFE, 0x58585858, 0x1, 0x0000FFFF});
    EXPECT_EQ(otherTag.data().error_count, 0);
}

TEST(TokenParser, OpcodeAvailabilityByModel)
{
    expectShaderCases({
        {"texm3x2depth in ps_1_1", "ps_1_1\ntexm3x2depth t1, t0", "opcode 'TEXM3X2DEPTH' not available in pixel Shader Model 1.1."},
        {"lrp in vs_1_1", "vs_1_1\nlrp r0, v0, v1, v2", "opcode 'LRP' not available in vertex Shader Model 1.1."},
        {"break in vs_2_0", "vs_2_0\nrep i0\nbreak\nendrep", "opcode 'BREAK' not available in vertex Shader Model 2.0."},
        {"dsx in ps_2_0", "ps_2_0\ndcl t0\ndsx r0, t0", "opcode 'DSX' not available in pixel Shader Model 2.0."},
        {"slt in a pixel shader", "ps_3_0\nslt r0, r1, r2", "opcode 'SLT' not available in this shader type."},
        {"reserved opcode", "vs_2_0\n.word 0x01000031, 0x80000000", "Unknown opcode."},
    });
}

TEST(TokenParser, PredicationControlsAndCoissue)
{
    expectShaderCases({
        {"predicated vs_2_0", "vs_2_0\n(p0.x) mov r0, c0", "instruction predication requires Shader Model 2.x or later"},
        {"predicated vs_2_x", "vs_2_x\nsetp_gt p0, c0, c1\n(p0.x) mov r0, c0\nmov oPos, r0", nullptr},
        {"predicate not a predicate", "vs_2_x\n(r0.x) mov r1, c0", "Predicated instruction but not predicate register!"},
        {"predicate swizzle", "vs_2_x\n(p0.xy) mov r1, c0", "Predicated instruction register has wrong swizzle"},
        {"setp with no controls", "vs_2_x\nsetp p0, c0, c1", "SETP requires a valid comparison control"},
        {"controls on mov", "vs_2_0\nmov_ctl1 r0, c0", "opcode 'MOV' does not support instruction controls."},
        {"texldp in ps_1_4", "ps_1_4\ntexldp r0, t0", "opcode 'TEXLD' does not support instruction controls."},
        {"coissue in a vertex shader", "vs_1_1\n+mov r0, v0", "coissue instruction on non-pixel shader"},
        {"coissue from model 2", "ps_2_0\n+mov r0, c0", "coissue instruction in Shader Model >= 2.0"},
    });
    const ParsedShader texldp(R"(
        ps_2_0
        dcl t0
        dcl_2d s0
        texldp r0, t0, s0
        mov oC0, r0
    )");
    EXPECT_EQ(texldp.data().error_count, 0) << texldp.allErrors();
}

TEST(TokenParser, TokenCountField)
{
    // ADD has four tokens; a field of 2 is reported and three tokens consumed.
    const ParsedShader shader(std::vector<uint32_t>{0xFFFE0200, 0x02000002, 0x800F0000, 0x90E40000, 0x90E40001,
                                                    0x0000FFFF});
    EXPECT_TRUE(shader.hasError("wrong token count (4, not 3) for opcode 'ADD'.")) << shader.allErrors();
    // The stream goes on after three tokens: the last source reads as an instruction.
    EXPECT_TRUE(shader.hasError("instruction token high bit must be zero.")) << shader.allErrors();

    const ParsedShader modelOne(std::vector<uint32_t>{0xFFFE0101, 0x01000001, 0x800F0000, 0xA0E40000, 0x0000FFFF});
    EXPECT_TRUE(modelOne.hasError("instruction token count must be zero"));
}

TEST(TokenParser, SlotLimits)
{
    std::string vertex = "vs_1_1\n";
    for (int i = 0; i < 129; ++i) {
        vertex += "mov r0, c0\n";
    }
    expectShaderCases({
        {"vs_1_1 129 slots", vertex.c_str(), "vertex shader instruction count 129 exceeds the profile limit of 128 slots"},
        {"ps_1_1 five texture instructions", "ps_1_1\ntex t0\ntex t1\ntex t2\ntex t3\ntexcoord t0",
         "pixel shader texture instruction count 5 exceeds the ps_1_1 limit of 4 slots"},
        {"ps_1_4 six texture instructions", "ps_1_4\ntexld r0, t0\ntexld r1, t1\ntexld r2, t2\ntexld r3, t3\n"
                                            "texld r4, t4\ntexld r5, t5\nmov r0, r1", nullptr},
    });
}

TEST(TokenParser, DestinationClass)
{
    expectShaderCases({
        {"input destination", "vs_2_0\ndcl_position0 v0\nmov v0, c0", "input registers are read-only instruction operands"},
        {"texture destination ps_2_0", "ps_2_0\ndcl t0\nmov t0, c0", "pixel texture-coordinate input registers are read-only"},
        {"constant destination", "vs_2_0\nmov c0, r0", "float constant destination requires DEF"},
        {"address with mov in vs_2_0", "vs_2_0\nmov a0, c0", "Shader Model 2+ address destination requires MOVA"},
        {"predicate with mov", "vs_2_x\nmov p0, c0", "predicate destination requires SETP"},
        {"sampler destination", "ps_3_0\nmov s0, c0", "sampler pseudo-register cannot be an instruction destination"},
    });
}

TEST(TokenParser, EndOfStreamChecksArePositionedAfterTheStream)
{
    const ParsedShader shader("vs_3_0\ndefb b0, true\nif b0\nmov r0, c0");
    ASSERT_TRUE(shader.hasError("Unterminated flow-control block")) << shader.allErrors();
    EXPECT_EQ(shader.data().errors[shader.data().error_count - 1].error_position, -1);
}

TEST(TokenParser, FailedParseCarriesOnlyErrors)
{
    const ParsedShader shader("vs_2_0\nmov c0, r0");
    EXPECT_EQ(shader.errors(), std::vector<std::string>{"float constant destination requires DEF"});
    EXPECT_EQ(shader.data().output, nullptr);
    EXPECT_EQ(shader.data().profile, nullptr);
    EXPECT_EQ(shader.data().instruction_count, 0);
    EXPECT_EQ(shader.data().uniforms, nullptr);
}

}  // namespace
