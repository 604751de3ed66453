#include "framework/shader_translator/tests/ParsedShader.h"

#include <gtest/gtest.h>

namespace {

using VraShaderTest::expectShaderCases;
using VraShaderTest::ParsedShader;

TEST(RegisterOperands, RangesByShaderModel)
{
    expectShaderCases({
        {"r2 in ps_1_1", "ps_1_1\nmov r2, c0", "temporary register r2 is out of range for this shader profile"},
        {"r5 in ps_1_4", "ps_1_4\nmov r5, c0\nmov r0, r5", nullptr},
        {"r12 in vs_2_0", "vs_2_0\nmov r12, c0", "temporary register r12 is out of range for this shader profile"},
        {"r31 in vs_2_x", "vs_2_x\nmov r31, c0\nmov oPos, r31", nullptr},
        {"v16 in a vertex shader", "vs_1_1\nmov r0, v16", "vertex input register v16 is out of range"},
        {"v2 in ps_2_0", "ps_2_0\ndcl v2\nmov r0, v2", "pixel color input register v2 is out of range"},
        {"v10 in ps_3_0", "ps_3_0\nmov r0, v10", "pixel input register v10 is out of range"},
        {"t8 in ps_2_0", "ps_2_0\ndcl t8", "pixel texture-coordinate register t8 is out of range"},
        {"t4 in ps_1_3", "ps_1_3\ntex t4", "pixel texture register t4 is out of range"},
        {"c8 in ps_1_1", "ps_1_1\nmov r0, c8", "pixel float constant c8 is out of range"},
        {"c224 in ps_3_0", "ps_3_0\nmov r0, c224", "pixel float constant c224 is out of range"},
        {"i16", "vs_2_0\nrep i16\nendrep", "integer constant i16 is out of range"},
        {"b16", "vs_2_0\nif b16\nendif", "Boolean constant b16 is out of range"},
        {"o12 in vs_3_0", "vs_3_0\nmov o12, c0", "vertex output register o12 is out of range"},
        {"oT8 in vs_2_0", "vs_2_0\nmov oT8, c0", "vertex texture output register oT8 is out of range"},
        {"oC4", "ps_2_0\nmov oC4, c0", "pixel color output register oC4 is out of range"},
        {"a1", "vs_2_0\nmova a1, c0", "address register a1 is out of range"},
    });
}

TEST(RegisterOperands, ReadsOfUnwrittenTemporaries)
{
    expectShaderCases({
        {"first instruction reads its own destination", "ps_1_1\nmov r0, r0", "Temp register r0 used uninitialized"},
        {"component not written", "ps_1_1\nmov r1.x, c0\nmov r0.xyz, r1", "Instruction reads uninitialized component(s) of r1"},
        {"fixed vector", "vs_1_1\nmov r1.xy, c0\ndp3 r0, r1, c0", "Fixed-vector instruction reads uninitialized component(s) of r1"},
        {"scalar read of a written x", "vs_1_1\nmov r1.x, c0\nrcp r0, r1.x\nmov oPos, r0", nullptr},
        {"vs_2_0 has no read checks", "vs_2_0\nmov oPos, r3", nullptr},
        {"ps_3_0 has no read checks", "ps_3_0\nmov oC0, r3", nullptr},
    });
}

TEST(RegisterOperands, RegisterClassesAndPermissions)
{
    expectShaderCases({
        {"sampler as first TEXLD source", "ps_2_0\ndcl_2d s0\ntexld r0, s0, s0", "sampler pseudo-register cannot be read directly"},
        {"vs_3_0 output read", "vs_3_0\ndcl_position0 o0\nmov r0, o0", "vertex output register cannot be an instruction source"},
        {"vs_2_0 oD0 read", "vs_2_0\nmov r0, oD0", "vertex output register cannot be an instruction source"},
        {"address as a source", "vs_2_0\nmov r0, a0", "address register cannot be an ordinary instruction source"},
        {"integer constant in add", "vs_2_0\nadd r0, i0, c0", "integer constant register requires LOOP or REP"},
        {"vFace outside a comparison", "ps_3_0\ndcl vFace\nmov r0, vFace", "vFace register requires a comparison condition operand"},
    });
}

TEST(RegisterOperands, TokenBits)
{
    expectShaderCases({
        {"reserved destination bit", "vs_2_0\n.word 0x02000001, 0x800F4000, 0xA0E40000",
         "Reserved bit #1 in destination token must be zero"},
        {"destination bit 31", "vs_2_0\n.word 0x02000001, 0x000F0000, 0xA0E40000",
         "Reserved bit #2 in destination token must be one"},
        {"source bit 31", "vs_2_0\n.word 0x02000001, 0x800F0000, 0x20E40000", "Reserved bit #2 in source token must be one"},
        {"shift 4 in ps_1_4", "ps_1_4\nmov_shift4 r0, c0", "Result shift scale isn't 1 to 3, or 13 to 15."},
        {"shift in a vertex shader", "vs_1_1\nmov_x2 r0, c0", "Result shift scale in non-pixel shader"},
        {"centroid outside DCL", "ps_2_0\nmov_centroid r0, c0", "Centroid modifier not allowed here"},
        {"bias from model 2", "ps_2_0\nmov r0, c0_bias", "illegal source mod for this Shader Model."},
        {"abs below model 3", "vs_2_0\nmov r0, c0_abs", "absolute source modifier requires Shader Model 3.0"},
        {"dz outside texld", "ps_1_4\nmov r0, c0_dz", "DZ source modifier requires TEXLD"},
        {"not on a float", "vs_3_0\nmov r0, !c0", "NOT only allowed on bool registers."},
    });
}

TEST(RegisterOperands, RelativeAddressing)
{
    expectShaderCases({
        {"pixel constants", "ps_3_0\ndefi i0, 2, 0, 1, 0\nloop aL, i0\nmov r0, c0[aL]\nendloop", "relative addressing of pixel constants is not supported"},
        {"replicate swizzle", "vs_2_0\n.word 0x03000001, 0x800F0000, 0xA0E42000, 0xB0040000", "relative address needs replicate swizzle"},
        {"invalid relative register", "vs_2_0\nmov r0, c0[r0.x]", "invalid register for relative address"},
        {"aL outside a loop", "vs_3_0\nmov r0, c0[aL]", "relative aL addressing requires LOOP/ENDLOOP scope"},
        {"relative inputs below model 3", "vs_2_0\nmova a0.x, c0.x\nmov r0, v0[a0.x]", "relative addressing of input registers not supported in this shader model"},
        {"relative destination", "vs_3_0\n.word 0x03000001, 0x800F2000, 0xB0000000, 0xA0E40000", "Relative addressing of dest tokens is unsupported"},
    });
}

// Without a constant table a relative constant read cannot be bounded,
// except in the bytecode profile, which only validates.
TEST(RegisterOperands, RelativeConstantsOutsideBytecodeNeedATable)
{
    const ParsedShader bytecode("vs_2_0\nmova a0.x, c0.x\nmov oPos, c2[a0.x]");
    EXPECT_EQ(bytecode.data().error_count, 0) << bytecode.allErrors();
}

TEST(RegisterOperands, BankedConstantsReadAsOneFile)
{
    const ParsedShader shader("vs_2_0\nmov oPos, c2050");
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    ASSERT_EQ(shader.data().uniform_count, 1);
    EXPECT_EQ(shader.data().uniforms[0].index, 2050);
    EXPECT_STREQ(shader.data().uniforms[0].name, "c2050");
}

TEST(RegisterOperands, CallersSwizzleRemapsVertexInputs)
{
    const VRASHADER_swizzle swizzle{VRASHADER_USAGE_TEXCOORD, 0, {2, 1, 0, 3}};
    const ParsedShader shader(VRA::Tools::ShaderAssembler::assemble("vs_3_0\ndcl_texcoord0 v3\ndcl_position0 o0\nmov o0, v3"),
                              "bytecode", {swizzle});
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    ASSERT_EQ(shader.data().swizzle_count, 1);
    EXPECT_EQ(shader.data().swizzles[0].swizzles[0], 2);
}

}  // namespace
