#include "tools/d3d9asm/ShaderAssembler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using VRA::Tools::ShaderAssembler;

// The fixtures are only as good as their encoding: hand-encoded tokens of
// the published layout.
TEST(FixtureAssembler, EncodesTokensAsLaidOut)
{
    struct EncodingCase {
        const char* text;
        std::vector<uint32_t> tokens;
    };
    const EncodingCase cases[] = {
        {"vs_2_0\nmad r0, v0, c0, c1", {0xFFFE0200, 0x04000004, 0x800F0000, 0x90E40000, 0xA0E40000, 0xA0E40001, 0xFFFF}},
        {"vs_2_0\ndcl_texcoord3 v1", {0xFFFE0200, 0x0200001F, 0x80030005, 0x900F0001, 0xFFFF}},
        {"vs_2_0\ndef c4, 1, 0, 0, 1",
         {0xFFFE0200, 0x05000051, 0xA00F0004, 0x3F800000, 0, 0, 0x3F800000, 0xFFFF}},
        {"vs_2_0\nmov r0.xy, -c0[a0.x].yxzw",
         {0xFFFE0200, 0x03000001, 0x80030000, 0xA1E12000, 0xB0000000, 0xFFFF}},
        {"vs_1_1\nmov r0, c2050", {0xFFFE0101, 0x00000001, 0x800F0000, 0xB0E40802, 0xFFFF}},
        {"ps_2_0\ndcl_2d s0", {0xFFFF0200, 0x0200001F, 0x90000000, 0xA00F0800, 0xFFFF}},
        {"vs_2_x\n(!p0.x) add_sat r0, r1, r2", {0xFFFE0201, 0x14000002, 0x801F0000, 0x80E40001, 0x80E40002,
                                                 0xBD001000, 0xFFFF}},
        {"ps_1_4\n+mov_x2 r0.a, r1\nphase", {0xFFFF0104, 0x40000001, 0x81080000, 0x80E40001, 0xFFFD, 0xFFFF}},
        {"vs_3_0\nif_ge r0.x, c0.x\nendif", {0xFFFE0300, 0x02030029, 0x80000000, 0xA0000000, 0x0000002B, 0xFFFF}},
        {"vs_2_0\n.comment TEST, 7\n.noend", {0xFFFE0200, 0x0002FFFE, 0x54534554, 7}},
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(ShaderAssembler::assemble(c.text), c.tokens) << c.text;
    }
}

TEST(FixtureAssembler, SyntaxErrorsNameTheLine)
{
    try {
        ShaderAssembler::assemble("vs_2_0\nmov r0, c0\nfrobnicate r0");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "line 3: unknown opcode: frobnicate");
    }
}

}  // namespace
