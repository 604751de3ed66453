#pragma once

// One row per Direct3D 9 opcode: name, slot cost, shader types, operand
// shape, state check and one instruction emitter per profile.

#include "framework/shader_translator/Profile.h"

namespace VRA::Shader {

enum Opcode : uint32_t {
    OPCODE_NOP = 0, OPCODE_MOV, OPCODE_ADD, OPCODE_SUB, OPCODE_MAD, OPCODE_MUL, OPCODE_RCP, OPCODE_RSQ,
    OPCODE_DP3, OPCODE_DP4, OPCODE_MIN, OPCODE_MAX, OPCODE_SLT, OPCODE_SGE, OPCODE_EXP, OPCODE_LOG,
    OPCODE_LIT, OPCODE_DST, OPCODE_LRP, OPCODE_FRC, OPCODE_M4X4, OPCODE_M4X3, OPCODE_M3X4, OPCODE_M3X3,
    OPCODE_M3X2, OPCODE_CALL, OPCODE_CALLNZ, OPCODE_LOOP, OPCODE_RET, OPCODE_ENDLOOP, OPCODE_LABEL,
    OPCODE_DCL, OPCODE_POW, OPCODE_CRS, OPCODE_SGN, OPCODE_ABS, OPCODE_NRM, OPCODE_SINCOS, OPCODE_REP,
    OPCODE_ENDREP, OPCODE_IF, OPCODE_IFC, OPCODE_ELSE, OPCODE_ENDIF, OPCODE_BREAK, OPCODE_BREAKC,
    OPCODE_MOVA, OPCODE_DEFB, OPCODE_DEFI,
    OPCODE_TEXCRD = 64, OPCODE_TEXKILL, OPCODE_TEXLD, OPCODE_TEXBEM, OPCODE_TEXBEML, OPCODE_TEXREG2AR,
    OPCODE_TEXREG2GB, OPCODE_TEXM3X2PAD, OPCODE_TEXM3X2TEX, OPCODE_TEXM3X3PAD, OPCODE_TEXM3X3TEX,
    OPCODE_RESERVED75, OPCODE_TEXM3X3SPEC, OPCODE_TEXM3X3VSPEC, OPCODE_EXPP, OPCODE_LOGP, OPCODE_CND,
    OPCODE_DEF, OPCODE_TEXREG2RGB, OPCODE_TEXDP3TEX, OPCODE_TEXM3X2DEPTH, OPCODE_TEXDP3, OPCODE_TEXM3X3,
    OPCODE_TEXDEPTH, OPCODE_CMP, OPCODE_BEM, OPCODE_DP2ADD, OPCODE_DSX, OPCODE_DSY, OPCODE_TEXLDD,
    OPCODE_SETP, OPCODE_TEXLDL, OPCODE_BREAKP,
    OPCODE_COUNT
};

// Reads the operands; returns the instruction's tokens, the opcode token included.
using args_function = int (*)(Context* ctx);
using state_function = void (*)(Context* ctx);

struct Instruction {
    const char* opcode_string;
    int slots;
    int shader_types;
    args_function parse_args;
    state_function state;
    emit_instruction emitter[profileCount];
};

extern const Instruction instructions[OPCODE_COUNT];

}  // namespace VRA::Shader
