#include "framework/shader_translator/TokenParser.h"

#include "framework/shader_translator/ConstantTable.h"
#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/InstructionChecks.h"
#include "framework/shader_translator/InstructionTable.h"
#include "framework/shader_translator/Masks.h"
#include "framework/shader_translator/Operands.h"
#include "framework/shader_translator/Tokens.h"

#include <initializer_list>

namespace VRA::Shader {

namespace {

constexpr uint32_t endToken = 0x0000FFFF;
constexpr uint32_t phaseToken = 0x0000FFFD;
constexpr uint32_t ctabTag = 0x42415443;
constexpr uint32_t presTag = 0x53455250;

uint32_t currentToken(const Context* ctx)
{
    return read_token(ctx->tokens);
}

void consumeTokens(Context* ctx, uint32_t count)
{
    ctx->tokens += count;
    ctx->tokencount -= count;
    ctx->current_position += static_cast<int>(count * sizeof(uint32_t));
}

// False when the parse cannot go on past the version token.
bool parseVersionToken(Context* ctx, const char* profilestr)
{
    ctx->current_position = 0;
    if (ctx->tokencount == 0) {
        fail(ctx, "Expected version token, got none at all.");
        return false;
    }
    const uint32_t token = currentToken(ctx);
    ctx->version_token = token;
    const uint32_t shaderType = token >> 16;
    if (shaderType == 0xFFFF) {
        ctx->shader_type = SHADER_TYPE_PIXEL;
        ctx->shader_type_str = "ps";
    } else if (shaderType == 0xFFFE) {
        ctx->shader_type = SHADER_TYPE_VERTEX;
        ctx->shader_type_str = "vs";
    } else {
        fail(ctx, "Unsupported shader type or not a shader at all");
        return false;
    }
    ctx->major_ver = static_cast<uint8_t>((token >> 8) & 0xFF);
    ctx->minor_ver = static_cast<uint8_t>(token & 0xFF);
    if (!shader_version_supported(ctx->major_ver, ctx->minor_ver)) {
        failf(ctx, "Shader Model %u.%u is currently unsupported.", ctx->major_ver, ctx->minor_ver);
    }
    if (!isfail(ctx)) {
        ctx->profile->start_emitter(ctx, profilestr);
    }
    consumeTokens(ctx, 1);
    if (ctx->tokencount == 0) {
        fail(ctx, "Corrupted or truncated shader");
        return false;
    }
    return true;
}

uint32_t parseCommentToken(Context* ctx)
{
    const uint32_t token = currentToken(ctx);
    const uint32_t dataTokens = (token >> 16) & 0x7FFF;
    if (token & 0x80000000u) {
        fail(ctx, "comment token high bit must be zero.");
    }
    if (dataTokens < 2 || dataTokens >= ctx->tokencount) {
        return dataTokens + 1;
    }
    const uint32_t tag = read_token(ctx->tokens + 1);
    if (tag == presTag) {
        parse_preshader(ctx, ctx->tokens + 2, dataTokens - 1);
    } else if (tag == ctabTag) {
        if (ctx->ctab_present) {
            fail(ctx, "Shader has multiple CTAB sections");
        } else {
            parse_constant_table(ctx, ctx->tokens + 2, (dataTokens - 1) * 4, ctx->version_token, true,
                                 &ctx->symbols, &ctx->symbol_count);
        }
    }
    return dataTokens + 1;
}

uint32_t parseEndToken(Context* ctx)
{
    if (ctx->know_shader_size) {
        if (ctx->tokencount != 1) {
            fail(ctx, "end token before end of stream");
        }
    } else {
        ctx->tokencount = 1;
    }
    if (!isfail(ctx)) {
        ctx->profile->end_emitter(ctx);
    }
    return 1;
}

uint32_t parsePhaseToken(Context* ctx)
{
    if (!shader_is_pixel(ctx) || !shader_version_exactly(ctx, 1, 4)) {
        fail(ctx, "phase token only available in 1.4 pixel shaders");
    } else {
        // A phase starts a new texture block and slot budget.
        ++ctx->phase_count;
        ctx->arith_slot_count = 0;
        ctx->texture_slot_count = 0;
    }
    if (!isfail(ctx)) {
        ctx->profile->phase_emitter(ctx);
    }
    return 1;
}

bool opcodeInList(uint32_t opcode, std::initializer_list<uint32_t> list)
{
    for (uint32_t entry : list) {
        if (entry == opcode) {
            return true;
        }
    }
    return false;
}

bool availableInPixelOne(uint32_t op, int minor)
{
    if (opcodeInList(op, {OPCODE_NOP, OPCODE_MOV, OPCODE_ADD, OPCODE_SUB, OPCODE_MAD, OPCODE_MUL, OPCODE_DP3,
                          OPCODE_LRP, OPCODE_TEXCRD, OPCODE_TEXKILL, OPCODE_TEXLD, OPCODE_CND, OPCODE_DEF})) {
        return true;
    }
    if (minor >= 2 && opcodeInList(op, {OPCODE_DP4, OPCODE_CMP})) {
        return true;
    }
    if (minor <= 3 && opcodeInList(op, {OPCODE_TEXBEM, OPCODE_TEXBEML, OPCODE_TEXREG2AR, OPCODE_TEXREG2GB,
                                        OPCODE_TEXM3X2PAD, OPCODE_TEXM3X2TEX, OPCODE_TEXM3X3PAD, OPCODE_TEXM3X3TEX,
                                        OPCODE_TEXM3X3SPEC, OPCODE_TEXM3X3VSPEC})) {
        return true;
    }
    if ((minor == 2 || minor == 3) &&
        opcodeInList(op, {OPCODE_TEXREG2RGB, OPCODE_TEXDP3TEX, OPCODE_TEXDP3, OPCODE_TEXM3X3})) {
        return true;
    }
    if (minor == 3 && op == OPCODE_TEXM3X2DEPTH) {
        return true;
    }
    return minor == 4 && opcodeInList(op, {OPCODE_TEXDEPTH, OPCODE_BEM});
}

bool availableInVertexOne(uint32_t op)
{
    return op <= OPCODE_DST || opcodeInList(op, {OPCODE_FRC, OPCODE_M4X4, OPCODE_M4X3, OPCODE_M3X4, OPCODE_M3X3,
                                                 OPCODE_M3X2, OPCODE_DCL, OPCODE_EXPP, OPCODE_LOGP, OPCODE_DEF});
}

bool availableInPixelTwo(uint32_t op)
{
    return opcodeInList(op, {OPCODE_NOP,  OPCODE_MOV,  OPCODE_ADD,  OPCODE_SUB,    OPCODE_MAD,     OPCODE_MUL,
                             OPCODE_RCP,  OPCODE_RSQ,  OPCODE_DP3,  OPCODE_DP4,    OPCODE_MIN,     OPCODE_MAX,
                             OPCODE_EXP,  OPCODE_LOG,  OPCODE_LRP,  OPCODE_FRC,    OPCODE_M4X4,    OPCODE_M4X3,
                             OPCODE_M3X4, OPCODE_M3X3, OPCODE_M3X2, OPCODE_DCL,    OPCODE_POW,     OPCODE_CRS,
                             OPCODE_ABS,  OPCODE_NRM,  OPCODE_SINCOS, OPCODE_TEXKILL, OPCODE_TEXLD, OPCODE_DEF,
                             OPCODE_CMP,  OPCODE_DP2ADD});
}

bool availableInVertexTwo(uint32_t op)
{
    return op <= OPCODE_IF || opcodeInList(op, {OPCODE_ELSE, OPCODE_ENDIF, OPCODE_MOVA, OPCODE_DEFB, OPCODE_DEFI,
                                                OPCODE_EXPP, OPCODE_LOGP, OPCODE_DEF});
}

void checkAvailability(Context* ctx, uint32_t op, const Instruction& row)
{
    const char* name = row.opcode_string;
    if (ctx->major_ver == 1) {
        if (shader_is_pixel(ctx) && !availableInPixelOne(op, ctx->minor_ver)) {
            failf(ctx, "opcode '%s' not available in pixel Shader Model 1.%d.", name, ctx->minor_ver);
        } else if (shader_is_vertex(ctx) && !availableInVertexOne(op)) {
            failf(ctx, "opcode '%s' not available in vertex Shader Model 1.1.", name);
        }
    } else if (shader_version_exactly(ctx, 2, 0)) {
        if (shader_is_pixel(ctx) && !availableInPixelTwo(op)) {
            failf(ctx, "opcode '%s' not available in pixel Shader Model 2.0.", name);
        } else if (shader_is_vertex(ctx) && !availableInVertexTwo(op)) {
            failf(ctx, "opcode '%s' not available in vertex Shader Model 2.0.", name);
        }
    }
}

bool controlsAllowed(const Context* ctx, uint32_t op)
{
    return op == OPCODE_IFC || op == OPCODE_BREAKC || op == OPCODE_SETP ||
           (op == OPCODE_TEXLD && shader_version_atleast(ctx, 2, 0));
}

void parsePredicateOperand(Context* ctx)
{
    ctx->parsing_predicate = 1;
    SourceArgInfo& pred = ctx->predicate_arg;
    parse_source_token(ctx, &pred);
    if (pred.regtype != REG_TYPE_PREDICATE) {
        fail(ctx, "Predicated instruction but not predicate register!");
    } else if (pred.src_mod != SRCMOD_NONE && pred.src_mod != SRCMOD_NOT) {
        fail(ctx, "Predicated instruction register is not NONE or NOT");
    } else if (!no_swizzle(pred.swizzle) && !replicate_swizzle(pred.swizzle)) {
        fail(ctx, "Predicated instruction register has wrong swizzle");
    } else if (pred.relative) {
        fail(ctx, "relative addressing in predicated token");
    }
    ctx->parsing_predicate = 0;
}

void checkDestinationClass(Context* ctx, uint32_t op)
{
    const DestArgInfo& dst = ctx->dest_arg;
    if (!ctx->has_dest || op == OPCODE_DCL) {
        return;
    }
    if (op != OPCODE_TEXKILL) {
        if (dst.regtype == REG_TYPE_INPUT) {
            fail(ctx, "input registers are read-only instruction operands");
        } else if (dst.regtype == REG_TYPE_TEXTURE && shader_is_pixel(ctx) && ctx->major_ver >= 2) {
            fail(ctx, "pixel texture-coordinate input registers are read-only");
        }
    }
    switch (dst.regtype) {
    case REG_TYPE_CONST:
        if (op != OPCODE_DEF) {
            fail(ctx, "float constant destination requires DEF");
        }
        break;
    case REG_TYPE_CONSTINT:
        if (op != OPCODE_DEFI) {
            fail(ctx, "integer constant destination requires DEFI");
        }
        break;
    case REG_TYPE_CONSTBOOL:
        if (op != OPCODE_DEFB) {
            fail(ctx, "Boolean constant destination requires DEFB");
        }
        break;
    case REG_TYPE_ADDRESS:
        if (shader_is_vertex(ctx)) {
            if (ctx->major_ver == 1 && op != OPCODE_MOV) {
                fail(ctx, "Shader Model 1.1 address destination requires MOV");
            } else if (ctx->major_ver >= 2 && op != OPCODE_MOVA) {
                fail(ctx, "Shader Model 2+ address destination requires MOVA");
            }
        }
        break;
    case REG_TYPE_SAMPLER: fail(ctx, "sampler pseudo-register cannot be an instruction destination"); break;
    case REG_TYPE_MISCTYPE: fail(ctx, "miscellaneous input register cannot be an instruction destination"); break;
    case REG_TYPE_LOOP: fail(ctx, "loop counter register cannot be an instruction destination"); break;
    case REG_TYPE_PREDICATE:
        if (op != OPCODE_SETP) {
            fail(ctx, "predicate destination requires SETP");
        }
        break;
    default: break;
    }
}

bool isTextureAddressOpcode(uint32_t op)
{
    return (op >= OPCODE_TEXCRD && op <= OPCODE_TEXM3X3VSPEC) || (op >= OPCODE_TEXREG2RGB && op <= OPCODE_TEXDEPTH);
}

int pixelOneArithmeticSlots(const Context* ctx, uint32_t op)
{
    if (op == OPCODE_NOP || op == OPCODE_DEF || (isTextureAddressOpcode(op) && op != OPCODE_TEXBEML)) {
        return 0;
    }
    if (op == OPCODE_DP4 || op == OPCODE_CMP) {
        if (ctx->minor_ver <= 3) {
            return 2;
        }
        return ctx->coissue ? 0 : 1;
    }
    if (op == OPCODE_BEM) {
        return 2;
    }
    return ctx->coissue ? 0 : 1;
}

void countSlots(Context* ctx, uint32_t op, const Instruction& row)
{
    ctx->instruction_count += row.slots;
    if (shader_is_vertex(ctx)) {
        const int limit = ctx->major_ver == 1 ? 128 : (ctx->major_ver == 2 ? 256 : 0);
        if (limit != 0 && ctx->instruction_count > limit) {
            failf(ctx, "vertex shader instruction count %d exceeds the profile limit of %d slots",
                  ctx->instruction_count, limit);
        }
        return;
    }
    if (shader_version_exactly(ctx, 2, 0)) {
        if (op == OPCODE_TEXKILL || op == OPCODE_TEXLD) {
            if (++ctx->texture_slot_count > 32) {
                failf(ctx, "pixel shader texture instruction count %d exceeds the ps_2_0 limit of 32 slots",
                      ctx->texture_slot_count);
            }
        } else if ((ctx->arith_slot_count += row.slots) > 64) {
            failf(ctx, "pixel shader arithmetic instruction count %d exceeds the ps_2_0 limit of 64 slots",
                  ctx->arith_slot_count);
        }
    } else if (ctx->major_ver == 1) {
        if (isTextureAddressOpcode(op)) {
            const int limit = ctx->minor_ver == 4 ? 6 : 4;
            if (++ctx->texture_slot_count > limit) {
                failf(ctx, "pixel shader texture instruction count %d exceeds the ps_1_%d limit of %d slots",
                      ctx->texture_slot_count, ctx->minor_ver, limit);
            }
        }
        ctx->arith_slot_count += pixelOneArithmeticSlots(ctx, op);
        if (ctx->arith_slot_count > 8) {
            failf(ctx, "pixel shader arithmetic instruction count %d exceeds the ps_1_%d limit of 8 slots",
                  ctx->arith_slot_count, ctx->minor_ver);
        }
    }
}

void clearInstructionState(Context* ctx)
{
    ctx->sources_parsed = 0;
    ctx->parsing_predicate = 0;
    ctx->has_dest = 0;
    for (uint32_t& word : ctx->dwords) {
        word = 0;
    }
}

uint32_t parseInstructionToken(Context* ctx)
{
    const int startPosition = ctx->current_position;
    const uint32_t* startTokens = ctx->tokens;
    const uint32_t startCount = ctx->tokencount;
    const uint32_t token = currentToken(ctx);
    const uint32_t op = token & 0xFFFF;
    const uint32_t tokenField = (token >> 24) & 0xF;
    const bool predicated = (token >> 28) & 1;
    const Instruction& row = instructions[op];
    const emit_instruction emitter = row.emitter[ctx->profileid];

    if (token & 0x80000000u) {
        fail(ctx, "instruction token high bit must be zero.");
    }
    if (row.opcode_string == nullptr) {
        fail(ctx, "Unknown opcode.");
        return tokenField + 1;
    }
    ctx->coissue = (token >> 30) & 1;
    if (ctx->coissue) {
        if (!shader_is_pixel(ctx)) {
            fail(ctx, "coissue instruction on non-pixel shader");
        }
        if (shader_version_atleast(ctx, 2, 0)) {
            fail(ctx, "coissue instruction in Shader Model >= 2.0");
        }
    }
    if ((row.shader_types & ctx->shader_type) == 0) {
        failf(ctx, "opcode '%s' not available in this shader type.", row.opcode_string);
    }
    checkAvailability(ctx, op, row);
    if (predicated && !shader_version_atleast(ctx, 2, 1)) {
        fail(ctx, "instruction predication requires Shader Model 2.x or later");
    }
    ctx->instruction_controls = (token >> 16) & 0xFF;
    if (ctx->instruction_controls != 0 && !controlsAllowed(ctx, op)) {
        failf(ctx, "opcode '%s' does not support instruction controls.", row.opcode_string);
    }
    ctx->predicated = predicated;
    ++ctx->tokens;
    --ctx->tokencount;
    ctx->current_opcode = op;
    clearInstructionState(ctx);

    uint32_t used = static_cast<uint32_t>(row.parse_args(ctx));
    if (predicated) {
        parsePredicateOperand(ctx);
        ++used;
    }

    ctx->current_position = startPosition;
    ctx->tokens = startTokens;
    ctx->tokencount = startCount;

    // An instruction cut short is reported once, as truncation, by the stream loop.
    if (used > startCount) {
        return used;
    }
    if (row.state != nullptr) {
        row.state(ctx);
    }
    checkDestinationClass(ctx, op);
    countSlots(ctx, op, row);
    if (!isfail(ctx) && emitter != nullptr) {
        emitter(ctx);
    }
    ctx->previous_opcode = op;
    ctx->previous_has_dest = ctx->has_dest;
    ctx->previous_dest_writemask = ctx->has_dest ? ctx->dest_arg.orig_writemask : 0;
    ctx->previous_coissue = ctx->coissue;
    ctx->scratch_registers = 0;

    if (!shader_version_atleast(ctx, 2, 0)) {
        if (tokenField != 0) {
            fail(ctx, "instruction token count must be zero");
        }
        return used;
    }
    if (used != tokenField + 1) {
        failf(ctx, "wrong token count (%u, not %u) for opcode '%s'.", used, tokenField + 1, row.opcode_string);
        return tokenField + 1;
    }
    return used;
}

uint32_t parseToken(Context* ctx)
{
    const uint32_t token = currentToken(ctx);
    if ((token & 0xFFFF) == 0xFFFE) {
        return parseCommentToken(ctx);
    }
    if (token == endToken) {
        return parseEndToken(ctx);
    }
    if (token == phaseToken) {
        return parsePhaseToken(ctx);
    }
    if ((token & 0xFFFF) < OPCODE_COUNT) {
        return parseInstructionToken(ctx);
    }
    failf(ctx, "unknown token (0x%x)", token);
    return 1;
}

// Each token's failure flag is its own; the stream remembers any.
bool parseStream(Context* ctx)
{
    bool failed = false;
    while (ctx->tokencount > 0) {
        if (ctx->isfail) {
            ctx->isfail = 0;
            failed = true;
        }
        if (ctx->out_of_memory) {
            break;
        }
        const uint32_t count = parseToken(ctx);
        if (count > ctx->tokencount) {
            fail(ctx, "Corrupted or truncated shader");
            break;
        }
        consumeTokens(ctx, count);
    }
    return failed || ctx->isfail;
}

void checkEndOfStream(Context* ctx)
{
    ctx->current_position = ERROR_POSITION_AFTER;
    if (ctx->texm3x2pad_dst0 != -1 || ctx->texm3x3pad_dst0 != -1) {
        fail(ctx, "Incomplete texture-matrix instruction sequence");
    }
    if (ctx->flow_stack_depth != 0) {
        fail(ctx, "Unterminated flow-control block");
    }
    if (shader_is_vertex(ctx) && ctx->major_ver == 2 && ctx->static_flow_control_count > 16) {
        fail(ctx, "Static flow-control count exceeds the Shader Model 2 limit");
    }
    if (ctx->current_subroutine != 0) {
        fail(ctx, "Subroutine reached shader end without RET");
    }
    check_calls_at_end(ctx);
}

}  // namespace

void parse_token_stream(Context* ctx, const char* profilestr)
{
    if (!parseVersionToken(ctx, profilestr)) {
        ctx->isfail = 1;
        return;
    }
    bool failed = parseStream(ctx);
    if (ctx->out_of_memory) {
        return;
    }
    checkEndOfStream(ctx);
    failed = failed || ctx->isfail;
    ctx->isfail = failed ? 1 : 0;
}

}  // namespace VRA::Shader
