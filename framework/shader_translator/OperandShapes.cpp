#include "framework/shader_translator/OperandShapes.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/Operands.h"
#include "framework/shader_translator/Tokens.h"

namespace VRA::Shader {

namespace {

int readDestination(Context* ctx)
{
    if (ctx->tokencount == 0) {
        fail(ctx, "Out of tokens in destination parameter");
        return 1;
    }
    return parse_destination_token(ctx, &ctx->dest_arg);
}

int readSources(Context* ctx, int count)
{
    int tokens = 0;
    for (int i = 0; i < count; ++i) {
        tokens += parse_source_token(ctx, &ctx->source_args[i]);
    }
    return tokens;
}

// Copies up to count value words into the instruction data; words past the
// end of the bytecode are left to the token parser's truncation check.
void readValueWords(Context* ctx, int count)
{
    for (int i = 0; i < count && ctx->tokencount > 0; ++i) {
        ctx->dwords[i] = read_token(ctx->tokens);
        ++ctx->tokens;
        --ctx->tokencount;
    }
}

int parseConstantDefinition(Context* ctx, RegisterType expected, int words, const char* wrongRegister,
                            const char* relative)
{
    readDestination(ctx);
    if (ctx->dest_arg.regtype != expected) {
        fail(ctx, wrongRegister);
    }
    if (ctx->dest_arg.relative) {
        fail(ctx, relative);
    }
    readValueWords(ctx, words);
    return 2 + words;
}

}  // namespace

int parse_args_NULL(Context*)
{
    return 1;
}

int parse_args_D(Context* ctx)
{
    return 1 + readDestination(ctx);
}

int parse_args_S(Context* ctx)
{
    return 1 + readSources(ctx, 1);
}

int parse_args_SS(Context* ctx)
{
    return 1 + readSources(ctx, 2);
}

int parse_args_DS(Context* ctx)
{
    const int dest = readDestination(ctx);
    return 1 + dest + readSources(ctx, 1);
}

int parse_args_DSS(Context* ctx)
{
    const int dest = readDestination(ctx);
    return 1 + dest + readSources(ctx, 2);
}

int parse_args_DSSS(Context* ctx)
{
    const int dest = readDestination(ctx);
    return 1 + dest + readSources(ctx, 3);
}

int parse_args_DSSSS(Context* ctx)
{
    const int dest = readDestination(ctx);
    return 1 + dest + readSources(ctx, 4);
}

int parse_args_DSSS_SGN(Context* ctx)
{
    int tokens = 1 + readDestination(ctx);
    tokens += readSources(ctx, 1);
    ctx->scratch_operand = 1;
    tokens += parse_source_token(ctx, &ctx->source_args[1]);
    tokens += parse_source_token(ctx, &ctx->source_args[2]);
    ctx->scratch_operand = 0;
    return tokens;
}

int parse_args_SINCOS(Context* ctx)
{
    const int dest = readDestination(ctx);
    return 1 + dest + readSources(ctx, shader_version_atleast(ctx, 3, 0) ? 1 : 3);
}

int parse_args_TEXCRD(Context* ctx)
{
    const int dest = readDestination(ctx);
    return 1 + dest + readSources(ctx, shader_version_atleast(ctx, 1, 4) ? 1 : 0);
}

int parse_args_TEXLD(Context* ctx)
{
    const int dest = readDestination(ctx);
    int sources = 0;
    if (shader_version_atleast(ctx, 2, 0)) {
        sources = 2;
    } else if (shader_version_atleast(ctx, 1, 4)) {
        sources = 1;
    }
    return 1 + dest + readSources(ctx, sources);
}

int parse_args_DEF(Context* ctx)
{
    return parseConstantDefinition(ctx, REG_TYPE_CONST, 4, "DEF using non-CONST register", "relative addressing in DEF");
}

int parse_args_DEFI(Context* ctx)
{
    return parseConstantDefinition(ctx, REG_TYPE_CONSTINT, 4, "DEFI using non-CONSTING register",
                                   "relative addressing in DEFI");
}

int parse_args_DEFB(Context* ctx)
{
    const int tokens = parseConstantDefinition(ctx, REG_TYPE_CONSTBOOL, 1, "DEFB using non-CONSTBOOL register",
                                               "relative addressing in DEFB");
    ctx->dwords[0] = ctx->dwords[0] != 0 ? 1 : 0;
    return tokens;
}

}  // namespace VRA::Shader
