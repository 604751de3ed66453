#pragma once

// The operand shapes of the opcode table: each reads its instruction's
// operands and returns the instruction's tokens, the opcode token included.

#include "framework/shader_translator/ParseContext.h"

namespace VRA::Shader {

int parse_args_NULL(Context* ctx);
int parse_args_D(Context* ctx);
int parse_args_S(Context* ctx);
int parse_args_SS(Context* ctx);
int parse_args_DS(Context* ctx);
int parse_args_DSS(Context* ctx);
int parse_args_DSSS(Context* ctx);
int parse_args_DSSSS(Context* ctx);
int parse_args_DSSS_SGN(Context* ctx);
int parse_args_SINCOS(Context* ctx);
int parse_args_TEXCRD(Context* ctx);
int parse_args_TEXLD(Context* ctx);
int parse_args_DEF(Context* ctx);
int parse_args_DEFI(Context* ctx);
int parse_args_DEFB(Context* ctx);
int parse_args_DCL(Context* ctx);

}  // namespace VRA::Shader
