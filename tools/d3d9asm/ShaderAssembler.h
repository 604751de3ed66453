#pragma once

// A Direct3D 9 shader assembler for test fixtures. It turns a readable text
// form into the shader token stream:
//
//   vs_2_0                      version (vs/ps, major, minor or "x" for 1)
//   dcl_position0 v0            declarations: dcl_<usage><index>, dcl_2d s0,
//   def c4, 1.0, 0, 0, 1        dcl_cube, dcl_volume, and plain dcl t0
//   mad_sat r0.xy, -v0.yx, c0, c1_abs
//   (!p0.x) mov r1, c[a0.x]     predication; c4[a0.x] and v[aL] relative reads
//   +mov r0.a, r1               co-issue
//   if_gt r0.x, c0.x            comparison controls gt eq ge lt ne le
//   phase                       the ps_1_4 phase token
//   .word 0xFFFE0200, 7         raw tokens
//   .comment TAG, 1, 2          a comment block with a four-letter tag
//   .ctab World, 2, 0, 4, 2, 3, 4, 4
//                               a constant-table entry: name, register set,
//                               index, count, class, type, rows, columns
//   .noend                      no END token at the end
//
// Comments start with ';' or "//". The END token is appended unless .noend
// is given. A syntax error throws std::runtime_error naming the line.

#include "tools/d3d9asm/CtabBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Tools {

class ShaderAssembler {
public:
    static std::vector<uint32_t> assemble(const std::string& text);
    // As assemble, with a CTAB comment placed right after the version token.
    static std::vector<uint32_t> assemble(const std::string& text, const CtabBuilder& ctab);
    static std::vector<unsigned char> bytes(const std::vector<uint32_t>& tokens);
};

}  // namespace VRA::Tools
