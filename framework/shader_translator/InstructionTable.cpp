#include "framework/shader_translator/InstructionTable.h"

#include "framework/shader_translator/BytecodeProfile.h"
#include "framework/shader_translator/GlslInstructions.h"
#include "framework/shader_translator/InstructionChecks.h"
#include "framework/shader_translator/OperandShapes.h"

namespace VRA::Shader {

namespace {

constexpr int PIXEL = SHADER_TYPE_PIXEL;
constexpr int VERTEX = SHADER_TYPE_VERTEX;
constexpr int ANY = SHADER_TYPE_ANY;

// Profiles whose instruction emitters are not in this build have none.
#define VRA_EMITTERS(op) { emit_BYTECODE_instruction, nullptr, emit_GLSL_##op, nullptr }
#define VRA_ROW(op, name, slots, types, shape, state) \
    { name, slots, types, parse_args_##shape, state, VRA_EMITTERS(op) }
#define VRA_RESERVED { nullptr, 0, 0, parse_args_NULL, nullptr, VRA_EMITTERS(RESERVED) }

}  // namespace

const Instruction instructions[OPCODE_COUNT] = {
    VRA_ROW(NOP, "NOP", 1, ANY, NULL, nullptr),
    VRA_ROW(MOV, "MOV", 1, ANY, DS, nullptr),
    VRA_ROW(ADD, "ADD", 1, ANY, DSS, nullptr),
    VRA_ROW(SUB, "SUB", 1, ANY, DSS, nullptr),
    VRA_ROW(MAD, "MAD", 1, ANY, DSSS, nullptr),
    VRA_ROW(MUL, "MUL", 1, ANY, DSS, nullptr),
    VRA_ROW(RCP, "RCP", 1, ANY, DS, state_RCP),
    VRA_ROW(RSQ, "RSQ", 1, ANY, DS, state_RSQ),
    VRA_ROW(DP3, "DP3", 1, ANY, DSS, nullptr),
    VRA_ROW(DP4, "DP4", 1, ANY, DSS, state_DP4),
    VRA_ROW(MIN, "MIN", 1, ANY, DSS, nullptr),
    VRA_ROW(MAX, "MAX", 1, ANY, DSS, nullptr),
    VRA_ROW(SLT, "SLT", 1, VERTEX, DSS, nullptr),
    VRA_ROW(SGE, "SGE", 1, VERTEX, DSS, nullptr),
    VRA_ROW(EXP, "EXP", 1, ANY, DS, state_EXP),
    VRA_ROW(LOG, "LOG", 1, ANY, DS, state_LOG),
    VRA_ROW(LIT, "LIT", 3, VERTEX, DS, nullptr),
    VRA_ROW(DST, "DST", 1, VERTEX, DSS, nullptr),
    VRA_ROW(LRP, "LRP", 2, ANY, DSSS, nullptr),
    VRA_ROW(FRC, "FRC", 1, ANY, DS, state_FRC),
    VRA_ROW(M4X4, "M4X4", 4, ANY, DSS, state_M4X4),
    VRA_ROW(M4X3, "M4X3", 3, ANY, DSS, state_M4X3),
    VRA_ROW(M3X4, "M3X4", 4, ANY, DSS, state_M3X4),
    VRA_ROW(M3X3, "M3X3", 3, ANY, DSS, state_M3X3),
    VRA_ROW(M3X2, "M3X2", 2, ANY, DSS, state_M3X2),
    VRA_ROW(CALL, "CALL", 2, ANY, S, state_CALL),
    VRA_ROW(CALLNZ, "CALLNZ", 3, ANY, SS, state_CALLNZ),
    VRA_ROW(LOOP, "LOOP", 3, ANY, SS, state_LOOP),
    VRA_ROW(RET, "RET", 1, ANY, NULL, state_RET),
    VRA_ROW(ENDLOOP, "ENDLOOP", 2, ANY, NULL, state_ENDLOOP),
    VRA_ROW(LABEL, "LABEL", 0, ANY, S, state_LABEL),
    VRA_ROW(DCL, "DCL", 0, ANY, DCL, state_DCL),
    VRA_ROW(POW, "POW", 3, ANY, DSS, state_POW),
    VRA_ROW(CRS, "CRS", 2, ANY, DSS, nullptr),
    VRA_ROW(SGN, "SGN", 3, VERTEX, DSSS_SGN, state_SGN),
    VRA_ROW(ABS, "ABS", 1, ANY, DS, nullptr),
    VRA_ROW(NRM, "NRM", 3, ANY, DS, nullptr),
    VRA_ROW(SINCOS, "SINCOS", 8, ANY, SINCOS, state_SINCOS),
    VRA_ROW(REP, "REP", 3, ANY, S, state_REP),
    VRA_ROW(ENDREP, "ENDREP", 2, ANY, NULL, state_ENDREP),
    VRA_ROW(IF, "IF", 3, ANY, S, state_IF),
    VRA_ROW(IFC, "IF", 3, ANY, SS, state_IFC),
    VRA_ROW(ELSE, "ELSE", 1, ANY, NULL, state_ELSE),
    VRA_ROW(ENDIF, "ENDIF", 1, ANY, NULL, state_ENDIF),
    VRA_ROW(BREAK, "BREAK", 1, ANY, NULL, state_BREAK),
    VRA_ROW(BREAKC, "BREAK", 3, ANY, SS, state_BREAKC),
    VRA_ROW(MOVA, "MOVA", 1, VERTEX, DS, state_MOVA),
    VRA_ROW(DEFB, "DEFB", 0, ANY, DEFB, state_DEFB),
    VRA_ROW(DEFI, "DEFI", 0, ANY, DEFI, state_DEFI),
    VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED,  // 49-53
    VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED,  // 54-58
    VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED,  // 59-63
    VRA_ROW(TEXCRD, "TEXCRD", 1, PIXEL, TEXCRD, nullptr),
    VRA_ROW(TEXKILL, "TEXKILL", 2, PIXEL, D, state_TEXKILL),
    VRA_ROW(TEXLD, "TEXLD", 1, PIXEL, TEXLD, state_TEXLD),
    VRA_ROW(TEXBEM, "TEXBEM", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXBEML, "TEXBEML", 2, PIXEL, DS, nullptr),
    VRA_ROW(TEXREG2AR, "TEXREG2AR", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXREG2GB, "TEXREG2GB", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXM3X2PAD, "TEXM3X2PAD", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXM3X2TEX, "TEXM3X2TEX", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXM3X3PAD, "TEXM3X3PAD", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXM3X3TEX, "TEXM3X3TEX", 1, PIXEL, DS, nullptr),
    VRA_RESERVED,  // 75
    VRA_ROW(TEXM3X3SPEC, "TEXM3X3SPEC", 1, PIXEL, DSS, nullptr),
    VRA_ROW(TEXM3X3VSPEC, "TEXM3X3VSPEC", 1, PIXEL, DS, nullptr),
    VRA_ROW(EXPP, "EXPP", 1, VERTEX, DS, state_EXPP),
    VRA_ROW(LOGP, "LOGP", 1, VERTEX, DS, state_LOGP),
    VRA_ROW(CND, "CND", 1, PIXEL, DSSS, state_CND),
    VRA_ROW(DEF, "DEF", 0, ANY, DEF, state_DEF),
    VRA_ROW(TEXREG2RGB, "TEXREG2RGB", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXDP3TEX, "TEXDP3TEX", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXM3X2DEPTH, "TEXM3X2DEPTH", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXDP3, "TEXDP3", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXM3X3, "TEXM3X3", 1, PIXEL, DS, nullptr),
    VRA_ROW(TEXDEPTH, "TEXDEPTH", 1, PIXEL, D, nullptr),
    VRA_ROW(CMP, "CMP", 1, PIXEL, DSSS, state_CMP),
    VRA_ROW(BEM, "BEM", 2, PIXEL, DSS, nullptr),
    VRA_ROW(DP2ADD, "DP2ADD", 2, PIXEL, DSSS, state_DP2ADD),
    VRA_ROW(DSX, "DSX", 2, PIXEL, DS, nullptr),
    VRA_ROW(DSY, "DSY", 2, PIXEL, DS, nullptr),
    VRA_ROW(TEXLDD, "TEXLDD", 3, PIXEL, DSSSS, state_TEXLDD),
    VRA_ROW(SETP, "SETP", 1, ANY, DSS, state_SETP),
    VRA_ROW(TEXLDL, "TEXLDL", 2, ANY, DSS, state_TEXLDL),
    VRA_ROW(BREAKP, "BREAKP", 3, ANY, S, state_BREAKP),
};

#undef VRA_RESERVED
#undef VRA_ROW
#undef VRA_EMITTERS

}  // namespace VRA::Shader
