// State checks of single-component, argument-shape and comparison rules.

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/InstructionChecks.h"
#include "framework/shader_translator/Masks.h"

namespace VRA::Shader {

namespace {

void requireReplicate(Context* ctx, int source, const char* message)
{
    if (!replicate_swizzle(ctx->source_args[source].swizzle)) {
        fail(ctx, message);
    }
}

bool isValidComparison(uint32_t controls)
{
    return controls >= 1 && controls <= 6;
}

bool sameRegister(const SourceArgInfo& a, const SourceArgInfo& b)
{
    return a.regtype == b.regtype && a.regnum == b.regnum;
}

bool destinationMatches(const DestArgInfo& dst, const SourceArgInfo& src)
{
    return dst.regtype == src.regtype && dst.regnum == src.regnum;
}

}  // namespace

void state_RCP(Context* ctx)
{
    requireReplicate(ctx, 0, "RCP without replicate swizzle");
}

void state_RSQ(Context* ctx)
{
    requireReplicate(ctx, 0, "RSQ without replicate swizzle");
}

void state_EXP(Context* ctx)
{
    requireReplicate(ctx, 0, "EXP src0 must have replicate swizzle");
}

void state_LOG(Context* ctx)
{
    requireReplicate(ctx, 0, "LOG src0 must have replicate swizzle");
}

void state_EXPP(Context* ctx)
{
    requireReplicate(ctx, 0, "EXPP src0 must have replicate swizzle");
}

void state_LOGP(Context* ctx)
{
    requireReplicate(ctx, 0, "LOGP src0 must have replicate swizzle");
}

void state_POW(Context* ctx)
{
    if (!replicate_swizzle(ctx->source_args[0].swizzle)) {
        fail(ctx, "POW src0 must have replicate swizzle");
    } else if (!replicate_swizzle(ctx->source_args[1].swizzle)) {
        fail(ctx, "POW src1 must have replicate swizzle");
    }
}

void state_DP2ADD(Context* ctx)
{
    requireReplicate(ctx, 2, "DP2ADD src2 must have replicate swizzle");
}

void state_DP4(Context* ctx)
{
    if (!shader_version_atleast(ctx, 1, 4)) {
        ++ctx->instruction_count;
    }
}

void state_FRC(Context* ctx)
{
    if (ctx->dest_arg.result_mod & MOD_SATURATE) {
        fail(ctx, "FRC destination can't use saturate modifier");
    } else if (!shader_version_atleast(ctx, 2, 0) && !writemask_y(ctx->dest_arg.writemask) &&
               !writemask_xy(ctx->dest_arg.writemask)) {
        fail(ctx, "FRC writemask must be .y or .xy for shader model 1.x");
    }
}

namespace {

// Below shader model 3 the two extra sources are plain, distinct constants.
bool checkSincosConstants(Context* ctx)
{
    for (int i = 1; i <= 2; ++i) {
        const SourceArgInfo& src = ctx->source_args[i];
        if (src.regtype != REG_TYPE_CONST) {
            failf(ctx, "SINCOS src%d must be constfloat", i);
            return false;
        }
        if (src.src_mod != SRCMOD_NONE) {
            failf(ctx, "SINCOS src%d must have no modifiers", i);
            return false;
        }
        if (!no_swizzle(src.swizzle)) {
            failf(ctx, "SINCOS src%d must not swizzle", i);
            return false;
        }
    }
    if (ctx->source_args[1].regnum == ctx->source_args[2].regnum) {
        fail(ctx, "SINCOS src1 and src2 must be different registers");
        return false;
    }
    return true;
}

}  // namespace

void state_SINCOS(Context* ctx)
{
    const int mask = ctx->dest_arg.writemask;
    if (!writemask_x(mask) && !writemask_y(mask) && !writemask_xy(mask)) {
        fail(ctx, "SINCOS write mask must be .x or .y or .xy");
    } else if (!replicate_swizzle(ctx->source_args[0].swizzle)) {
        fail(ctx, "SINCOS src0 must have replicate swizzle");
    } else if (ctx->dest_arg.result_mod & MOD_SATURATE) {
        fail(ctx, "SINCOS destination can't use saturate modifier");
    } else if (!shader_version_atleast(ctx, 3, 0)) {
        checkSincosConstants(ctx);
    }
}

void state_SGN(Context* ctx)
{
    const SourceArgInfo& value = ctx->source_args[0];
    const SourceArgInfo& first = ctx->source_args[1];
    const SourceArgInfo& second = ctx->source_args[2];
    if (first.regtype != REG_TYPE_TEMP || second.regtype != REG_TYPE_TEMP) {
        fail(ctx, "SGN scratch operands must be temporary registers");
    } else if (first.regnum == second.regnum) {
        fail(ctx, "SGN scratch operands must use different registers");
    } else if (first.src_mod != SRCMOD_NONE || second.src_mod != SRCMOD_NONE) {
        fail(ctx, "SGN scratch operands must have no modifiers");
    } else if (!no_swizzle(first.swizzle) || !no_swizzle(second.swizzle)) {
        fail(ctx, "SGN scratch operands must not swizzle");
    } else if (value.regtype == REG_TYPE_TEMP && (sameRegister(value, first) || sameRegister(value, second))) {
        fail(ctx, "SGN value source must not alias a scratch register");
    }
}

void state_SETP(Context* ctx)
{
    if (ctx->dest_arg.regtype != REG_TYPE_PREDICATE) {
        fail(ctx, "SETP argument isn't predicate register");
    } else if (!isValidComparison(ctx->instruction_controls)) {
        fail(ctx, "SETP requires a valid comparison control");
    }
}

void state_MOVA(Context* ctx)
{
    if (ctx->dest_arg.regtype != REG_TYPE_ADDRESS) {
        fail(ctx, "MOVA argument isn't address register");
    }
}

void state_CMP(Context* ctx)
{
    ++ctx->cmps;
    if (shader_version_atleast(ctx, 1, 4)) {
        return;
    }
    if (ctx->cmps > 3) {
        fail(ctx, "only 3 CMP instructions allowed in this shader model");
    }
    for (int i = 0; i < 3; ++i) {
        if (destinationMatches(ctx->dest_arg, ctx->source_args[i])) {
            fail(ctx, "CMP dest can't match sources in this shader model");
        }
    }
    ++ctx->instruction_count;
}

void state_CND(Context* ctx)
{
    const SourceArgInfo& src = ctx->source_args[0];
    if (shader_version_atleast(ctx, 2, 0)) {
        fail(ctx, "CND not allowed in this shader model");
    } else if (!shader_version_atleast(ctx, 1, 4) &&
               (src.regtype != REG_TYPE_TEMP || src.regnum != 0 || src.swizzle != 0xFF)) {
        fail(ctx, "CND src must be r0.a in this shader model");
    }
}

bool comparison_control_valid(uint32_t controls)
{
    return isValidComparison(controls);
}

}  // namespace VRA::Shader
