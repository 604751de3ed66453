#include "framework/shader_translator/tests/ParsedShader.h"

#include <gtest/gtest.h>

namespace {

using VraShaderTest::expectShaderCases;
using VraShaderTest::ParsedShader;

TEST(InstructionChecks, DefinitionsComeFirst)
{
    expectShaderCases({
        {"def after mov", "vs_2_0\nmov r0, c0\ndef c1, 1, 2, 3, 4", "DEF token must come before any instructions"},
        {"def after def and dcl", "vs_2_0\ndcl_position0 v0\ndef c1, 1, 2, 3, 4\ndef c2, 1, 2, 3, 4\nmov oPos, v0", nullptr},
        {"pixel def twice", "ps_2_0\ndef c5, 1, 0, 0, 0\ndef c5, 2, 0, 0, 0", "pixel-shader float constant register defined more than once"},
        {"defi count 256", "vs_2_0\ndefi i0, 256, 0, 1, 0", "DEFI loop/repeat count must be between 0 and 255"},
        {"defi step -129", "vs_2_0\ndefi i0, 1, 0, -129, 0", "DEFI loop step must be between -128 and 127"},
        {"defi step 127", "vs_2_0\ndefi i0, 1, 0, 127, 0", nullptr},
        {"defi reserved", "vs_2_0\ndefi i0, 1, 0, 1, 7", "DEFI reserved component must be zero"},
        {"defb twice", "vs_2_0\ndefb b0, true\ndefb b0, false", "Boolean constant register defined more than once"},
        {"def into a temporary", "vs_2_0\ndef r0, 1, 0, 0, 0", "DEF using non-CONST register"},
    });
}

TEST(InstructionChecks, VertexRedefinitionKeepsTheLastValue)
{
    const ParsedShader shader("vs_2_0\ndef c5, 1, 0, 0, 0\ndef c5, 2, 0, 0, 0\nmov oPos, c5");
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    ASSERT_EQ(shader.data().constant_count, 1);
    EXPECT_EQ(shader.data().constants[0].value.f[0], 2.0f);
}

TEST(InstructionChecks, Declarations)
{
    expectShaderCases({
        {"ps_2_0 sampler type 5", "ps_2_0\ndcl_type5 s0", "unknown sampler texture type"},
        {"vs_3_0 sampler type 1", "vs_3_0\ndcl_type1 s0", "Unknown sampler texture type"},
        {"ps_3_0 packed inputs", "ps_3_0\ndcl_texcoord0 v0.xy\ndcl_texcoord1 v0.zw\nmov oC0, v0", nullptr},
        {"vs_2_0 v0 twice", "vs_2_0\ndcl_position0 v0\ndcl_normal0 v0", "shader register declared more than once"},
        {"dcl after an instruction", "vs_2_0\nmov r0, c0\ndcl_position0 v0", "DCL token must come before any instructions"},
        {"vs_2_0 repeated semantic", "vs_2_0\ndcl_position0 v0\ndcl_position0 v1", "vertex input semantic declared more than once"},
        {"vertex sampler s4", "vs_3_0\ndcl_2d s4", "vertex sampler register must be s0 through s3"},
        {"vPos mask", "ps_3_0\ndcl vPos.xyz", "DCL position writemask must be .x, .y, or .xy"},
        {"vFace mask", "ps_3_0\ndcl vFace.x", "DCL face writemask must be full"},
        {"vFace full", "ps_3_0\ndcl vFace\nif_gt vFace.x, c0.x\nmov oC0, c1\nendif", nullptr},
        {"dcl of a temporary", "vs_2_0\ndcl_position0 r0", "invalid DCL register type for this shader model"},
        {"saturated input", "vs_2_0\ndcl_position0_sat v0", "DCL register class does not permit destination modifiers"},
    });
}

TEST(InstructionChecks, ArgumentShapes)
{
    expectShaderCases({
        {"rcp without replicate", "vs_2_0\nrcp r0, c0", "RCP without replicate swizzle"},
        {"pow src1", "vs_2_0\npow r0, c0.x, c1", "POW src1 must have replicate swizzle"},
        {"frc model 1 mask", "vs_1_1\nfrc r0, c0", "FRC writemask must be .y or .xy for shader model 1.x"},
        {"sincos same constants", "vs_2_0\nsincos r0.xy, c2.x, c0, c0", "SINCOS src1 and src2 must be different registers"},
        {"sincos model 3", "vs_3_0\nsincos r0.xy, c2.x\nmov r1, r0", nullptr},
        {"sgn scratch", "vs_2_x\nsgn r0, c0, r1, r1", "SGN scratch operands must use different registers"},
        {"mova to a temporary", "vs_2_0\nmova r0, c0", "MOVA argument isn't address register"},
        {"cnd in ps_2_0", "ps_2_0\ncnd r0, c0, c1, c2", "opcode 'CND' not available in pixel Shader Model 2.0."},
        {"cnd source in ps_1_1", "ps_1_1\ndef c0, 1, 1, 1, 1\nmov r1, c0\ncnd r0, r1, c0, c0", "CND src must be r0.a in this shader model"},
    });
}

TEST(InstructionChecks, MatrixOperands)
{
    expectShaderCases({
        {"implied row", "vs_2_0\nm4x4 r5, r0, r4", "matrix destination cannot match an implied matrix source"},
        {"first row", "vs_2_0\nm4x4 r5, r0, r5", nullptr},
        {"vector", "vs_2_0\nm4x4 r5, r5, c0", "matrix destination cannot match the vector source"},
        {"mask", "vs_2_0\nm4x3 r0, r1, c0", "M4X3 writemask must be .xyz"},
        {"swizzled matrix", "vs_2_0\nm3x3 r0.xyz, r1, c0.yxzw", "matrix source cannot use a swizzle"},
        {"unwritten row in vs_1_1", "vs_1_1\nmov r0, c0\nmov r1, c0\nmov r2, c0\nm3x3 r4.xyz, r0, r1",
         "Matrix instruction reads uninitialized matrix component(s) of r3"},
    });
}

TEST(InstructionChecks, CmpCountsAndSlots)
{
    const ParsedShader shader(R"(
        ps_1_2
        def c0, 1, 1, 1, 1
        cmp r0, c0, c0, c0
        cmp r0, c0, c0, c0
        cmp r0, c0, c0, c0
        cmp r0, c0, c0, c0
    )");
    EXPECT_TRUE(shader.hasError("only 3 CMP instructions allowed in this shader model")) << shader.allErrors();

    const ParsedShader costs("ps_1_2\ndef c0, 1, 1, 1, 1\ncmp r0, c0, c0, c0\nmov r1, r0");
    ASSERT_EQ(costs.data().error_count, 0) << costs.allErrors();
    EXPECT_EQ(costs.data().instruction_count, 3);
}

TEST(InstructionChecks, TextureSampling)
{
    expectShaderCases({
        {"sm2 texld to an output", "ps_2_0\ndcl t0\ndcl_2d s0\ntexld oC0, t0, s0", "Shader Model 2 TEXLD dest must be a temp register"},
        {"texld src1 not a sampler", "ps_3_0\ndcl_texcoord0 v0\ntexld r0, v0, c0", "TEXLD src1 must be sampler register"},
        {"texldl in ps_2_0", "ps_2_x\ndcl t0\ndcl_2d s0\ntexldl r0, t0, s0", "TEXLDL in version < Shader Model 3.0"},
        {"texkill undeclared in ps_2_0", "ps_2_0\ntexkill t0", "TEXKILL register components are undeclared (need mask 0x7)"},
        {"texkill undeclared in ps_3_0", "ps_3_0\ndcl_texcoord0 v0.xy\ntexkill v0", "TEXKILL register components are undeclared (need mask 0xF)"},
        {"texkill mask", "ps_2_0\ndcl t0\ntexkill t0.xy", "TEXKILL writemask must be .xyzw"},
        {"texld coordinates", "ps_2_0\ndcl_2d s0\nmov r0.x, c0\ntexld r1, r0, s0", "TEXLD reads uninitialized coordinate component(s) of r0"},
        {"texld sm2", "ps_2_0\ndcl t0\ndcl_2d s0\ntexld r0, t0, s0\ntexkill t0\nmov oC0, r0", nullptr},
    });
}

TEST(InstructionChecks, SamplerThreeCostsThreeMoreSlots)
{
    const ParsedShader shader("ps_2_0\ndcl t0\ndcl_2d s3\ntexld r0, t0, s3\nmov oC0, r0");
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    EXPECT_EQ(shader.data().instruction_count, 5);
}

TEST(InstructionChecks, SamplerMapOverridesTheDeclaredType)
{
    const VRASHADER_samplerMap map{0, VRASHADER_SAMPLER_VOLUME};
    const ParsedShader shader(
        VRA::Tools::ShaderAssembler::assemble("ps_2_0\ndcl t0\ndcl_2d s0\ntexld r0, t0, s0\nmov oC0, r0"), "bytecode",
        {}, {map});
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    ASSERT_EQ(shader.data().sampler_count, 1);
    EXPECT_EQ(shader.data().samplers[0].type, VRASHADER_SAMPLER_VOLUME);
    EXPECT_STREQ(shader.data().samplers[0].name, "s0");
}

}  // namespace
