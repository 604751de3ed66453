#pragma once

// State checks of the opcode table: each validates the current instruction
// after its operands were read, and may add slots and register records.

#include "framework/shader_translator/ParseContext.h"

namespace VRA::Shader {

// Arithmetic, matrix, declaration, definition and texture sampling.
void state_RCP(Context* ctx);
void state_RSQ(Context* ctx);
void state_DP4(Context* ctx);
void state_EXP(Context* ctx);
void state_LOG(Context* ctx);
void state_FRC(Context* ctx);
void state_M4X4(Context* ctx);
void state_M4X3(Context* ctx);
void state_M3X4(Context* ctx);
void state_M3X3(Context* ctx);
void state_M3X2(Context* ctx);
void state_DCL(Context* ctx);
void state_POW(Context* ctx);
void state_SGN(Context* ctx);
void state_SINCOS(Context* ctx);
void state_MOVA(Context* ctx);
void state_DEFB(Context* ctx);
void state_DEFI(Context* ctx);
void state_DEF(Context* ctx);
void state_TEXKILL(Context* ctx);
void state_TEXLD(Context* ctx);
void state_EXPP(Context* ctx);
void state_LOGP(Context* ctx);
void state_CND(Context* ctx);
void state_CMP(Context* ctx);
void state_DP2ADD(Context* ctx);
void state_TEXLDD(Context* ctx);
void state_SETP(Context* ctx);
void state_TEXLDL(Context* ctx);

// Flow control and subroutines.
void state_CALL(Context* ctx);
void state_CALLNZ(Context* ctx);
void state_LOOP(Context* ctx);
void state_RET(Context* ctx);
void state_ENDLOOP(Context* ctx);
void state_LABEL(Context* ctx);
void state_REP(Context* ctx);
void state_ENDREP(Context* ctx);
void state_IF(Context* ctx);
void state_IFC(Context* ctx);
void state_ELSE(Context* ctx);
void state_ENDIF(Context* ctx);
void state_BREAK(Context* ctx);
void state_BREAKC(Context* ctx);
void state_BREAKP(Context* ctx);

// After the stream: call nesting and undefined call targets.
void check_calls_at_end(Context* ctx);

}  // namespace VRA::Shader

namespace VRA::Shader {

// Comparison controls 1 to 6 (gt, eq, ge, lt, ne, le).
bool comparison_control_valid(uint32_t controls);

}  // namespace VRA::Shader
