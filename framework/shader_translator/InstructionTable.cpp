#include "framework/shader_translator/InstructionTable.h"

#include "framework/shader_translator/BytecodeProfile.h"
#include "framework/shader_translator/InstructionChecks.h"
#include "framework/shader_translator/OperandShapes.h"

namespace VRA::Shader {

namespace {

constexpr int PIXEL = SHADER_TYPE_PIXEL;
constexpr int VERTEX = SHADER_TYPE_VERTEX;
constexpr int ANY = SHADER_TYPE_ANY;

// Profiles whose instruction emitters are not in this build have none.
#define VRA_EMITTERS { emit_BYTECODE_instruction, nullptr, nullptr, nullptr }
#define VRA_ROW(name, slots, types, shape, state) { name, slots, types, parse_args_##shape, state, VRA_EMITTERS }
#define VRA_RESERVED { nullptr, 0, 0, parse_args_NULL, nullptr, VRA_EMITTERS }

}  // namespace

const Instruction instructions[OPCODE_COUNT] = {
    VRA_ROW("NOP", 1, ANY, NULL, nullptr),
    VRA_ROW("MOV", 1, ANY, DS, nullptr),
    VRA_ROW("ADD", 1, ANY, DSS, nullptr),
    VRA_ROW("SUB", 1, ANY, DSS, nullptr),
    VRA_ROW("MAD", 1, ANY, DSSS, nullptr),
    VRA_ROW("MUL", 1, ANY, DSS, nullptr),
    VRA_ROW("RCP", 1, ANY, DS, state_RCP),
    VRA_ROW("RSQ", 1, ANY, DS, state_RSQ),
    VRA_ROW("DP3", 1, ANY, DSS, nullptr),
    VRA_ROW("DP4", 1, ANY, DSS, state_DP4),
    VRA_ROW("MIN", 1, ANY, DSS, nullptr),
    VRA_ROW("MAX", 1, ANY, DSS, nullptr),
    VRA_ROW("SLT", 1, VERTEX, DSS, nullptr),
    VRA_ROW("SGE", 1, VERTEX, DSS, nullptr),
    VRA_ROW("EXP", 1, ANY, DS, state_EXP),
    VRA_ROW("LOG", 1, ANY, DS, state_LOG),
    VRA_ROW("LIT", 3, VERTEX, DS, nullptr),
    VRA_ROW("DST", 1, VERTEX, DSS, nullptr),
    VRA_ROW("LRP", 2, ANY, DSSS, nullptr),
    VRA_ROW("FRC", 1, ANY, DS, state_FRC),
    VRA_ROW("M4X4", 4, ANY, DSS, state_M4X4),
    VRA_ROW("M4X3", 3, ANY, DSS, state_M4X3),
    VRA_ROW("M3X4", 4, ANY, DSS, state_M3X4),
    VRA_ROW("M3X3", 3, ANY, DSS, state_M3X3),
    VRA_ROW("M3X2", 2, ANY, DSS, state_M3X2),
    VRA_ROW("CALL", 2, ANY, S, state_CALL),
    VRA_ROW("CALLNZ", 3, ANY, SS, state_CALLNZ),
    VRA_ROW("LOOP", 3, ANY, SS, state_LOOP),
    VRA_ROW("RET", 1, ANY, NULL, state_RET),
    VRA_ROW("ENDLOOP", 2, ANY, NULL, state_ENDLOOP),
    VRA_ROW("LABEL", 0, ANY, S, state_LABEL),
    VRA_ROW("DCL", 0, ANY, DCL, state_DCL),
    VRA_ROW("POW", 3, ANY, DSS, state_POW),
    VRA_ROW("CRS", 2, ANY, DSS, nullptr),
    VRA_ROW("SGN", 3, VERTEX, DSSS_SGN, state_SGN),
    VRA_ROW("ABS", 1, ANY, DS, nullptr),
    VRA_ROW("NRM", 3, ANY, DS, nullptr),
    VRA_ROW("SINCOS", 8, ANY, SINCOS, state_SINCOS),
    VRA_ROW("REP", 3, ANY, S, state_REP),
    VRA_ROW("ENDREP", 2, ANY, NULL, state_ENDREP),
    VRA_ROW("IF", 3, ANY, S, state_IF),
    VRA_ROW("IF", 3, ANY, SS, state_IFC),
    VRA_ROW("ELSE", 1, ANY, NULL, state_ELSE),
    VRA_ROW("ENDIF", 1, ANY, NULL, state_ENDIF),
    VRA_ROW("BREAK", 1, ANY, NULL, state_BREAK),
    VRA_ROW("BREAK", 3, ANY, SS, state_BREAKC),
    VRA_ROW("MOVA", 1, VERTEX, DS, state_MOVA),
    VRA_ROW("DEFB", 0, ANY, DEFB, state_DEFB),
    VRA_ROW("DEFI", 0, ANY, DEFI, state_DEFI),
    VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED,  // 49-53
    VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED,  // 54-58
    VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED, VRA_RESERVED,  // 59-63
    VRA_ROW("TEXCRD", 1, PIXEL, TEXCRD, nullptr),
    VRA_ROW("TEXKILL", 2, PIXEL, D, state_TEXKILL),
    VRA_ROW("TEXLD", 1, PIXEL, TEXLD, state_TEXLD),
    VRA_ROW("TEXBEM", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXBEML", 2, PIXEL, DS, nullptr),
    VRA_ROW("TEXREG2AR", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXREG2GB", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXM3X2PAD", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXM3X2TEX", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXM3X3PAD", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXM3X3TEX", 1, PIXEL, DS, nullptr),
    VRA_RESERVED,  // 75
    VRA_ROW("TEXM3X3SPEC", 1, PIXEL, DSS, nullptr),
    VRA_ROW("TEXM3X3VSPEC", 1, PIXEL, DS, nullptr),
    VRA_ROW("EXPP", 1, VERTEX, DS, state_EXPP),
    VRA_ROW("LOGP", 1, VERTEX, DS, state_LOGP),
    VRA_ROW("CND", 1, PIXEL, DSSS, state_CND),
    VRA_ROW("DEF", 0, ANY, DEF, state_DEF),
    VRA_ROW("TEXREG2RGB", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXDP3TEX", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXM3X2DEPTH", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXDP3", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXM3X3", 1, PIXEL, DS, nullptr),
    VRA_ROW("TEXDEPTH", 1, PIXEL, D, nullptr),
    VRA_ROW("CMP", 1, PIXEL, DSSS, state_CMP),
    VRA_ROW("BEM", 2, PIXEL, DSS, nullptr),
    VRA_ROW("DP2ADD", 2, PIXEL, DSSS, state_DP2ADD),
    VRA_ROW("DSX", 2, PIXEL, DS, nullptr),
    VRA_ROW("DSY", 2, PIXEL, DS, nullptr),
    VRA_ROW("TEXLDD", 3, PIXEL, DSSSS, state_TEXLDD),
    VRA_ROW("SETP", 1, ANY, DSS, state_SETP),
    VRA_ROW("TEXLDL", 2, ANY, DSS, state_TEXLDL),
    VRA_ROW("BREAKP", 3, ANY, S, state_BREAKP),
};

#undef VRA_RESERVED
#undef VRA_ROW
#undef VRA_EMITTERS

}  // namespace VRA::Shader
