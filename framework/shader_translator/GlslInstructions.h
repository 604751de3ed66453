#pragma once

// GLSL statements for each instruction, one emitter per opcode.

#include "framework/shader_translator/Profile.h"

#define VRA_GLSL_OPCODES(X)                                                                                         \
    X(NOP) X(MOV) X(ADD) X(SUB) X(MAD) X(MUL) X(RCP) X(RSQ) X(DP3) X(DP4) X(MIN) X(MAX) X(SLT) X(SGE) X(EXP)      \
    X(LOG) X(LIT) X(DST) X(LRP) X(FRC) X(M4X4) X(M4X3) X(M3X4) X(M3X3) X(M3X2) X(CALL) X(CALLNZ) X(LOOP) X(RET)  \
    X(ENDLOOP) X(LABEL) X(DCL) X(POW) X(CRS) X(SGN) X(ABS) X(NRM) X(SINCOS) X(REP) X(ENDREP) X(IF) X(IFC)       \
    X(ELSE) X(ENDIF) X(BREAK) X(BREAKC) X(MOVA) X(DEFB) X(DEFI) X(RESERVED) X(TEXCRD) X(TEXKILL) X(TEXLD)        \
    X(TEXBEM) X(TEXBEML) X(TEXREG2AR) X(TEXREG2GB) X(TEXM3X2PAD) X(TEXM3X2TEX) X(TEXM3X3PAD) X(TEXM3X3TEX)        \
    X(TEXM3X3SPEC) X(TEXM3X3VSPEC) X(EXPP) X(LOGP) X(CND) X(DEF) X(TEXREG2RGB) X(TEXDP3TEX) X(TEXM3X2DEPTH)      \
    X(TEXDP3) X(TEXM3X3) X(TEXDEPTH) X(CMP) X(BEM) X(DP2ADD) X(DSX) X(DSY) X(TEXLDD) X(SETP) X(TEXLDL) X(BREAKP)

namespace VRA::Shader {

#define VRA_GLSL_DECLARE(op) void emit_GLSL_##op(Context* ctx);
VRA_GLSL_OPCODES(VRA_GLSL_DECLARE)
#undef VRA_GLSL_DECLARE

}  // namespace VRA::Shader
