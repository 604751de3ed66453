// The DCL operand shape: the declaration word, then the declared register.

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/Operands.h"
#include "framework/shader_translator/OperandShapes.h"
#include "framework/shader_translator/Tokens.h"

namespace VRA::Shader {

namespace {

constexpr uint32_t dclReservedBits = 0x7FF0FFE0;

struct DeclarationWord {
    uint32_t raw;
    uint32_t usage;
    uint32_t index;
    uint32_t textureType;
};

DeclarationWord splitDeclarationWord(uint32_t word)
{
    return {word, word & 0xF, (word >> 16) & 0xF, (word >> 27) & 0xF};
}

void storeUsage(Context* ctx, const DeclarationWord& word)
{
    ctx->dwords[0] = word.usage;
    ctx->dwords[1] = word.index;
    if (word.raw & dclReservedBits) {
        fail(ctx, "reserved bits in DCL dword aren't zero");
    }
}

void declareSampler(Context* ctx, const DeclarationWord& word, const char* unknownType)
{
    if (word.textureType < 2 || word.textureType > 4) {
        fail(ctx, unknownType);
    }
    if (word.raw & 0x07FFFFFF) {
        fail(ctx, "reserved bits in DCL dword aren't zero");
    }
    ctx->dwords[0] = word.textureType;
}

void declareTextureRegister(Context* ctx, const DeclarationWord& word)
{
    if (word.usage == VRASHADER_USAGE_TEXCOORD) {
        if (word.raw & 0x80000) {
            fail(ctx, "DCL texcoord usage must have 0-7 index");
        }
    } else if (word.usage == VRASHADER_USAGE_COLOR) {
        if (word.index != 0) {
            fail(ctx, "DCL color usage must have 0 index");
        }
    } else {
        fail(ctx, "Invalid DCL texture usage");
    }
    storeUsage(ctx, word);
}

void declareMiscRegister(Context* ctx, const DeclarationWord& word)
{
    // The mask as written: vFace reads as scalar, which replaces its mask.
    const DestArgInfo& dst = ctx->dest_arg;
    const int mask = dst.orig_writemask;
    if (dst.regnum == 0) {
        if (mask != 0x1 && mask != 0x2 && mask != 0x3) {
            fail(ctx, "DCL position writemask must be .x, .y, or .xy");
        }
    } else if (dst.regnum == 1) {
        if (mask != 0xF) {
            fail(ctx, "DCL face writemask must be full");
        }
        if (dst.result_mod != 0) {
            fail(ctx, "DCL face result modifier must be zero");
        }
        if (dst.result_shift != 0) {
            fail(ctx, "DCL face shift scale must be zero");
        }
    } else {
        fail(ctx, "invalid DCL register type for this shader model");
        return;
    }
    ctx->dwords[0] = static_cast<uint32_t>(-1);
    ctx->dwords[1] = 0;
    if (word.raw & 0x7FFFFFFF) {
        fail(ctx, "reserved bits in DCL dword aren't zero");
    }
}

void declarePixelShaderThree(Context* ctx, const DeclarationWord& word)
{
    switch (ctx->dest_arg.regtype) {
    case REG_TYPE_INPUT: storeUsage(ctx, word); break;
    case REG_TYPE_MISCTYPE: declareMiscRegister(ctx, word); break;
    case REG_TYPE_TEXTURE: declareTextureRegister(ctx, word); break;
    case REG_TYPE_SAMPLER: declareSampler(ctx, word, "unknown sampler texture type"); break;
    default: fail(ctx, "invalid DCL register type for this shader model"); break;
    }
}

void declarePixelShaderTwo(Context* ctx, const DeclarationWord& word)
{
    const DestArgInfo& dst = ctx->dest_arg;
    switch (dst.regtype) {
    case REG_TYPE_INPUT:
    case REG_TYPE_TEXTURE:
        ctx->dwords[0] = dst.regtype == REG_TYPE_INPUT ? VRASHADER_USAGE_COLOR : VRASHADER_USAGE_TEXCOORD;
        ctx->dwords[1] = static_cast<uint32_t>(dst.regnum);
        if (word.raw & 0x7FFFFFFF) {
            fail(ctx, "reserved bits in DCL dword aren't zero");
        }
        break;
    case REG_TYPE_SAMPLER: declareSampler(ctx, word, "unknown sampler texture type"); break;
    default: fail(ctx, "invalid DCL register type for this shader model"); break;
    }
}

void declareVertexShaderThree(Context* ctx, const DeclarationWord& word)
{
    switch (ctx->dest_arg.regtype) {
    case REG_TYPE_INPUT:
    case REG_TYPE_OUTPUT: storeUsage(ctx, word); break;
    case REG_TYPE_ADDRESS: declareTextureRegister(ctx, word); break;
    case REG_TYPE_SAMPLER: declareSampler(ctx, word, "Unknown sampler texture type"); break;
    default: fail(ctx, "invalid DCL register type for this shader model"); break;
    }
}

}  // namespace

int parse_args_DCL(Context* ctx)
{
    // A declaration cut short is reported by the token parser as truncated.
    if (ctx->tokencount < 2) {
        return 3;
    }
    const DeclarationWord word = splitDeclarationWord(read_token(ctx->tokens));
    ++ctx->tokens;
    --ctx->tokencount;
    if ((word.raw & 0x80000000u) == 0) {
        fail(ctx, "Bit #31 in DCL token must be one");
    }
    ctx->centroid_allowed = 1;
    parse_destination_token(ctx, &ctx->dest_arg);
    ctx->centroid_allowed = 0;
    if (ctx->dest_arg.result_shift != 0) {
        fail(ctx, "shift scale in DCL");
    }
    if (ctx->dest_arg.relative) {
        fail(ctx, "relative addressing in DCL");
    }

    if (shader_is_pixel(ctx) && shader_version_atleast(ctx, 3, 0)) {
        declarePixelShaderThree(ctx, word);
    } else if (shader_is_pixel(ctx) && ctx->major_ver == 2) {
        declarePixelShaderTwo(ctx, word);
    } else if (shader_is_vertex(ctx) && shader_version_atleast(ctx, 3, 0)) {
        declareVertexShaderThree(ctx, word);
    } else if (shader_is_vertex(ctx) && ctx->dest_arg.regtype == REG_TYPE_INPUT) {
        storeUsage(ctx, word);
    } else {
        fail(ctx, "invalid DCL register type for this shader model");
    }
    return 3;
}

}  // namespace VRA::Shader
