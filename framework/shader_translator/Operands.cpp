#include "framework/shader_translator/Operands.h"

#include "framework/shader_translator/Definitions.h"
#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/InstructionTable.h"
#include "framework/shader_translator/Masks.h"
#include "framework/shader_translator/RegisterLists.h"
#include "framework/shader_translator/RegisterNames.h"
#include "framework/shader_translator/Tokens.h"

namespace VRA::Shader {

namespace {

struct DecodedRegister {
    RegisterType regtype;
    int regnum;
};

DecodedRegister decodeRegister(uint32_t token)
{
    int regnum = static_cast<int>(token & 0x7FF);
    const uint32_t type = ((token >> 28) & 0x7) | ((token >> 8) & 0x18);
    auto regtype = static_cast<RegisterType>(type);
    if (regtype == REG_TYPE_CONST2 || regtype == REG_TYPE_CONST3 || regtype == REG_TYPE_CONST4) {
        regnum += 2048 * (static_cast<int>(regtype) - REG_TYPE_CONST2 + 1);
        regtype = REG_TYPE_CONST;
    }
    return {regtype, regnum};
}

void consumeToken(Context* ctx)
{
    ++ctx->tokens;
    --ctx->tokencount;
}

int temporaryLimit(const Context* ctx)
{
    if (shader_is_pixel(ctx) && ctx->major_ver == 1) {
        return ctx->minor_ver == 4 ? 6 : 2;
    }
    if (ctx->major_ver < 2 || (ctx->major_ver == 2 && ctx->minor_ver == 0)) {
        return 12;
    }
    return 32;
}

void validateTemporaryRegister(Context* ctx, RegisterType regtype, int regnum)
{
    if (regtype == REG_TYPE_TEMP && regnum >= temporaryLimit(ctx)) {
        failf(ctx, "temporary register r%d is out of range for this shader profile", regnum);
    }
}

void validateOutputRegister(Context* ctx, RegisterType regtype, int regnum)
{
    if (shader_is_vertex(ctx)) {
        if (shader_version_atleast(ctx, 3, 0)) {
            if (regtype == REG_TYPE_OUTPUT && regnum >= 12) {
                failf(ctx, "vertex output register o%d is out of range", regnum);
            }
            return;
        }
        if (regtype == REG_TYPE_RASTOUT && regnum >= 3) {
            fail(ctx, "vertex raster output register is out of range");
        } else if (regtype == REG_TYPE_ATTROUT && regnum >= 2) {
            failf(ctx, "vertex color output register oD%d is out of range", regnum);
        } else if (regtype == REG_TYPE_TEXCRDOUT && regnum >= 8) {
            failf(ctx, "vertex texture output register oT%d is out of range", regnum);
        }
    } else if (shader_is_pixel(ctx)) {
        if (regtype == REG_TYPE_COLOROUT && regnum >= 4) {
            failf(ctx, "pixel color output register oC%d is out of range", regnum);
        } else if (regtype == REG_TYPE_DEPTHOUT && regnum >= 1) {
            fail(ctx, "pixel depth output register is out of range");
        }
    }
}

}  // namespace

void validate_input_register(Context* ctx, RegisterType regtype, int regnum)
{
    if (regtype == REG_TYPE_INPUT) {
        if (shader_is_vertex(ctx)) {
            if (regnum >= 16) {
                failf(ctx, "vertex input register v%d is out of range", regnum);
            }
        } else if (shader_version_atleast(ctx, 3, 0)) {
            if (regnum >= 10) {
                failf(ctx, "pixel input register v%d is out of range", regnum);
            }
        } else if (regnum >= 2) {
            failf(ctx, "pixel color input register v%d is out of range", regnum);
        }
    } else if (regtype == REG_TYPE_TEXTURE && shader_is_pixel(ctx)) {
        if (ctx->major_ver == 2) {
            if (regnum >= 8) {
                failf(ctx, "pixel texture-coordinate register t%d is out of range", regnum);
            }
        } else if (ctx->major_ver == 1 && regnum >= (ctx->minor_ver == 4 ? 6 : 4)) {
            failf(ctx, "pixel texture register t%d is out of range", regnum);
        }
    }
}

void validate_constant_control_register(Context* ctx, RegisterType regtype, int regnum)
{
    switch (regtype) {
    case REG_TYPE_CONST:
        if (shader_is_pixel(ctx)) {
            const int limit = ctx->major_ver == 1 ? 8 : (ctx->major_ver == 2 ? 32 : 224);
            if (regnum >= limit) {
                failf(ctx, "pixel float constant c%d is out of range", regnum);
            }
        }
        break;
    case REG_TYPE_CONSTINT:
        if (regnum >= 16) {
            failf(ctx, "integer constant i%d is out of range", regnum);
        }
        break;
    case REG_TYPE_CONSTBOOL:
        if (regnum >= 16) {
            failf(ctx, "Boolean constant b%d is out of range", regnum);
        }
        break;
    case REG_TYPE_PREDICATE:
        if (regnum >= 1) {
            failf(ctx, "predicate register p%d is out of range", regnum);
        }
        break;
    case REG_TYPE_ADDRESS:
        if (shader_is_vertex(ctx) && regnum >= 1) {
            failf(ctx, "address register a%d is out of range", regnum);
        }
        break;
    case REG_TYPE_LOOP:
        if (regnum >= 1) {
            fail(ctx, "loop counter register is out of range");
        }
        break;
    default: break;
    }
}

bool fixed_vertex_input_usage(int regnum, VRASHADER_usage* usage, int* index)
{
    static const VRASHADER_usage firstSeven[] = {
        VRASHADER_USAGE_POSITION, VRASHADER_USAGE_BLENDWEIGHT, VRASHADER_USAGE_BLENDINDICES,
        VRASHADER_USAGE_NORMAL,   VRASHADER_USAGE_POINTSIZE,   VRASHADER_USAGE_COLOR,
        VRASHADER_USAGE_COLOR,
    };
    if (regnum >= 0 && regnum <= 6) {
        *usage = firstSeven[regnum];
        *index = regnum == 6 ? 1 : 0;
    } else if (regnum >= 7 && regnum <= 14) {
        *usage = VRASHADER_USAGE_TEXCOORD;
        *index = regnum - 7;
    } else if (regnum == 15 || regnum == 16) {
        *usage = regnum == 15 ? VRASHADER_USAGE_POSITION : VRASHADER_USAGE_NORMAL;
        *index = 1;
    } else {
        return false;
    }
    return true;
}

int parse_destination_token(Context* ctx, DestArgInfo* info)
{
    const uint32_t token = read_token(ctx->tokens);
    const DecodedRegister reg = decodeRegister(token);
    info->token = ctx->tokens;
    info->regnum = reg.regnum;
    info->regtype = reg.regtype;
    info->relative = (token >> 13) & 1;
    info->orig_writemask = static_cast<int>((token >> 16) & 0xF);
    info->result_mod = static_cast<int>((token >> 20) & 0xF);
    info->result_shift = static_cast<int>((token >> 24) & 0xF);
    set_dstarg_writemask(info, isscalar(ctx, reg.regtype, reg.regnum) ? 0x1 : info->orig_writemask);

    validateTemporaryRegister(ctx, reg.regtype, reg.regnum);
    validate_input_register(ctx, reg.regtype, reg.regnum);
    validateOutputRegister(ctx, reg.regtype, reg.regnum);
    validate_constant_control_register(ctx, reg.regtype, reg.regnum);

    consumeToken(ctx);
    if (token & 0xC000) {
        fail(ctx, "Reserved bit #1 in destination token must be zero");
    }
    if ((token & 0x80000000u) == 0) {
        fail(ctx, "Reserved bit #2 in destination token must be one");
    }

    if (info->relative) {
        if (!shader_is_vertex(ctx)) {
            fail(ctx, "Relative addressing in non-vertex shader");
        }
        if (!shader_version_atleast(ctx, 3, 0)) {
            fail(ctx, "Relative addressing in vertex shader version < 3.0");
        }
        if (!ctx->ctab_present && !ctx->ignores_ctab) {
            fail(ctx, "relative addressing unsupported without a CTAB");
        }
        fail(ctx, "Relative addressing of dest tokens is unsupported");
        return 2;
    }

    const int shift = info->result_shift;
    if (shift != 0) {
        if (!shader_is_pixel(ctx)) {
            fail(ctx, "Result shift scale in non-pixel shader");
        }
        if (shader_version_atleast(ctx, 2, 0)) {
            fail(ctx, "Result shift scale in pixel shader version >= 2.0");
        }
        if (!((shift >= 1 && shift <= 3) || (shift >= 13 && shift <= 15))) {
            fail(ctx, "Result shift scale isn't 1 to 3, or 13 to 15.");
        }
    }
    if ((info->result_mod & MOD_PP) && !shader_is_pixel(ctx)) {
        fail(ctx, "Partial precision result mod in non-pixel shader");
    }
    if (info->result_mod & MOD_CENTROID) {
        if (!shader_is_pixel(ctx)) {
            fail(ctx, "Centroid result mod in non-pixel shader");
        } else if (!ctx->centroid_allowed) {
            fail(ctx, "Centroid modifier not allowed here");
        }
    }
    if (static_cast<int>(reg.regtype) > REG_TYPE_MAX) {
        fail(ctx, "Register type is out of range");
    }
    if (isfail(ctx)) {
        return 1;
    }
    RegisterList* used = set_used_register(ctx, reg.regtype, reg.regnum, false);
    if (used == nullptr) {
        return 1;
    }
    ctx->has_dest = 1;
    ctx->dest_written_before = used->written != 0;
    ctx->dest_prewrite_mask = used->written;
    used->written |= info->writemask;
    return 1;
}

namespace {

bool isSourceAt(const Context* ctx, int index, Opcode opcode, int position)
{
    return ctx->current_opcode == opcode && index == position;
}

void checkSourceRegisterClass(Context* ctx, const SourceArgInfo* info)
{
    const RegisterType regtype = info->regtype;
    if (shader_is_vertex(ctx)) {
        const bool output = shader_version_atleast(ctx, 3, 0)
                                ? regtype == REG_TYPE_OUTPUT
                                : (regtype >= REG_TYPE_RASTOUT && regtype <= REG_TYPE_TEXCRDOUT);
        if (output) {
            fail(ctx, "vertex output register cannot be an instruction source");
        } else if (regtype == REG_TYPE_ADDRESS) {
            fail(ctx, "address register cannot be an ordinary instruction source");
        }
    } else if (shader_is_pixel(ctx) && (regtype == REG_TYPE_COLOROUT || regtype == REG_TYPE_DEPTHOUT)) {
        fail(ctx, "pixel output register cannot be an instruction source");
    }
}

void checkSourcePermissions(Context* ctx, const SourceArgInfo* info, int index)
{
    const uint32_t op = ctx->current_opcode;
    switch (info->regtype) {
    case REG_TYPE_SAMPLER:
        if (index != 1 || (op != OPCODE_TEXLD && op != OPCODE_TEXLDL && op != OPCODE_TEXLDD)) {
            fail(ctx, "sampler pseudo-register cannot be read directly");
        }
        break;
    case REG_TYPE_CONSTINT:
        if (!isSourceAt(ctx, index, OPCODE_LOOP, 1) && !isSourceAt(ctx, index, OPCODE_REP, 0)) {
            fail(ctx, "integer constant register requires LOOP or REP");
        }
        break;
    case REG_TYPE_CONSTBOOL:
        if (!isSourceAt(ctx, index, OPCODE_IF, 0) && !isSourceAt(ctx, index, OPCODE_CALLNZ, 1)) {
            fail(ctx, "Boolean constant register requires IF or CALLNZ");
        }
        break;
    case REG_TYPE_PREDICATE:
        if (!ctx->parsing_predicate && !isSourceAt(ctx, index, OPCODE_IF, 0) &&
            !isSourceAt(ctx, index, OPCODE_BREAKP, 0) && !isSourceAt(ctx, index, OPCODE_CALLNZ, 1)) {
            fail(ctx, "predicate register requires predication or flow control");
        }
        break;
    case REG_TYPE_LABEL:
        if (index != 0 || (op != OPCODE_CALL && op != OPCODE_CALLNZ && op != OPCODE_LABEL)) {
            fail(ctx, "label register requires CALL, CALLNZ, or LABEL");
        }
        break;
    case REG_TYPE_LOOP:
        if (!isSourceAt(ctx, index, OPCODE_LOOP, 0)) {
            fail(ctx, "loop counter register requires LOOP or relative addressing");
        }
        break;
    case REG_TYPE_MISCTYPE:
        if (info->regnum == 1 && !isSourceAt(ctx, index, OPCODE_CMP, 0) && op != OPCODE_IFC &&
            op != OPCODE_BREAKC && op != OPCODE_SETP) {
            fail(ctx, "vFace register requires a comparison condition operand");
        }
        break;
    default: break;
    }
}

// The usage and index of an input register, for the caller's swizzles.
bool inputUsage(const Context* ctx, int regnum, VRASHADER_usage* usage, int* index)
{
    if (!shader_version_atleast(ctx, 2, 0)) {
        return fixed_vertex_input_usage(regnum, usage, index);
    }
    for (const RegisterList* item = ctx->attributes.next; item != nullptr; item = item->next) {
        if (item->regtype == REG_TYPE_INPUT && item->regnum == regnum && item->usage >= 0) {
            *usage = static_cast<VRASHADER_usage>(item->usage);
            *index = static_cast<int>(item->index);
            return true;
        }
    }
    return false;
}

int remapInputSwizzle(const Context* ctx, const SourceArgInfo* info, int swizzle)
{
    if (info->regtype != REG_TYPE_INPUT || ctx->swizzles_count == 0 || !shader_is_vertex(ctx)) {
        return swizzle;
    }
    VRASHADER_usage usage;
    int index;
    if (!inputUsage(ctx, info->regnum, &usage, &index)) {
        return swizzle;
    }
    for (int i = 0; i < ctx->swizzles_count; ++i) {
        const VRASHADER_swizzle& mapping = ctx->swizzles[i];
        if (mapping.usage != usage || mapping.index != static_cast<unsigned int>(index)) {
            continue;
        }
        int remapped = 0;
        for (int component = 0; component < 4; ++component) {
            const int selector = (swizzle >> (component * 2)) & 3;
            remapped |= (mapping.swizzles[selector] & 3) << (component * 2);
        }
        return remapped;
    }
    return swizzle;
}

void setSwizzle(SourceArgInfo* info, int swizzle)
{
    info->swizzle = swizzle;
    info->swizzle_x = swizzle & 3;
    info->swizzle_y = (swizzle >> 2) & 3;
    info->swizzle_z = (swizzle >> 4) & 3;
    info->swizzle_w = (swizzle >> 6) & 3;
}

bool labelCalledFromLoop(const Context* ctx)
{
    if (ctx->current_subroutine == 0) {
        return false;
    }
    const RegisterList* label = reglist_find(&ctx->used_registers, REG_TYPE_LABEL, ctx->current_subroutine - 1);
    return label != nullptr && label->misc == 1;
}

// Reads the token that names the relative register; tokens consumed.
int parseRelativeAddress(Context* ctx, SourceArgInfo* info)
{
    if (!shader_version_atleast(ctx, 2, 0)) {
        info->relative_regtype = REG_TYPE_ADDRESS;
        info->relative_regnum = 0;
        info->relative_component = 0;
        return 1;
    }
    const uint32_t token = read_token(ctx->tokens);
    const DecodedRegister reg = decodeRegister(token);
    info->relative_regtype = reg.regtype;
    info->relative_regnum = reg.regnum;
    info->relative_component = static_cast<int>((token >> 16) & 3);
    consumeToken(ctx);
    if ((token & 0x80000000u) == 0) {
        fail(ctx, "bit #31 in relative address must be set");
    }
    if (token & 0x0F00E000u) {
        fail(ctx, "relative address reserved bit must be zero");
    }
    if (reg.regtype == REG_TYPE_ADDRESS && reg.regnum == 0) {
        if (!replicate_swizzle(static_cast<int>((token >> 16) & 0xFF))) {
            fail(ctx, "relative address needs replicate swizzle");
        }
    } else if (reg.regtype == REG_TYPE_LOOP && reg.regnum == 0) {
        if (ctx->loops == 0 && !labelCalledFromLoop(ctx)) {
            fail(ctx, "relative aL addressing requires LOOP/ENDLOOP scope");
        }
    } else {
        fail(ctx, "invalid register for relative address");
    }
    return 2;
}

void checkRelativeTarget(Context* ctx, SourceArgInfo* info)
{
    if (info->regtype == REG_TYPE_INPUT) {
        if (!shader_version_atleast(ctx, 3, 0)) {
            fail(ctx, "relative addressing of input registers not supported in this shader model");
        } else if (shader_is_pixel(ctx) && info->relative_regtype != REG_TYPE_LOOP) {
            fail(ctx, "pixel input relative addressing requires aL");
        }
        ctx->uses_relative_input = 1;
        set_used_register(ctx, info->relative_regtype, info->relative_regnum, false);
    } else if (info->regtype == REG_TYPE_CONST) {
        if (shader_is_pixel(ctx)) {
            fail(ctx, "relative addressing of pixel constants is not supported");
        } else if (!ctx->ignores_ctab) {
            if (!ctx->ctab_present) {
                fail(ctx, "relative addressing unsupported without a CTAB");
                return;
            }
            determine_constants_arrays(ctx);
            for (VariableList* var = ctx->variables; var != nullptr; var = var->next) {
                if (info->regnum >= var->index && info->regnum < var->index + var->count) {
                    var->used = 1;
                    info->relative_array = var;
                    set_used_register(ctx, info->relative_regtype, info->relative_regnum, false);
                    return;
                }
            }
            fail(ctx, "relative addressing of indeterminate array");
        }
    } else {
        fail(ctx, "relative addressing of invalid register");
    }
}

void checkSourceModifier(Context* ctx, const SourceArgInfo* info)
{
    const bool modelTwo = shader_version_atleast(ctx, 2, 0);
    const uint32_t op = ctx->current_opcode;
    switch (info->src_mod) {
    case SRCMOD_BIAS:
    case SRCMOD_BIASNEGATE:
    case SRCMOD_SIGN:
    case SRCMOD_SIGNNEGATE:
    case SRCMOD_COMPLEMENT:
    case SRCMOD_X2:
    case SRCMOD_X2NEGATE:
        if (modelTwo) {
            fail(ctx, "illegal source mod for this Shader Model.");
        }
        break;
    case SRCMOD_DZ:
        if (modelTwo) {
            fail(ctx, "illegal source mod for this Shader Model.");
        } else if (op != OPCODE_TEXLD) {
            fail(ctx, "DZ source modifier requires TEXLD");
        }
        break;
    case SRCMOD_DW:
        if (modelTwo) {
            fail(ctx, "illegal source mod for this Shader Model.");
        } else if (op != OPCODE_TEXLD && op != OPCODE_TEXCRD) {
            fail(ctx, "DW source modifier requires TEXLD or TEXCRD");
        }
        break;
    case SRCMOD_ABS:
    case SRCMOD_ABSNEGATE:
        if (!shader_version_atleast(ctx, 3, 0)) {
            fail(ctx, "absolute source modifier requires Shader Model 3.0");
        }
        break;
    case SRCMOD_NOT:
        if (modelTwo && info->regtype != REG_TYPE_CONSTBOOL && info->regtype != REG_TYPE_PREDICATE) {
            fail(ctx, "NOT only allowed on bool registers.");
        }
        break;
    default:
        if (info->src_mod >= SRCMOD_TOTAL) {
            fail(ctx, "Unknown source modifier");
        }
        break;
    }
}

bool readChecksApply(const Context* ctx)
{
    if (ctx->scratch_operand) {
        return false;
    }
    if (shader_is_pixel(ctx)) {
        return ctx->major_ver == 1 || shader_version_exactly(ctx, 2, 0);
    }
    return ctx->major_ver == 1;
}

int selectorMask(const SourceArgInfo* info, int components)
{
    const int selectors[4] = {info->swizzle_x, info->swizzle_y, info->swizzle_z, info->swizzle_w};
    int mask = 0;
    for (int i = 0; i < 4; ++i) {
        if (components & (1 << i)) {
            mask |= 1 << selectors[i];
        }
    }
    return mask;
}

struct ReadRule {
    int components;
    const char* message;
};

ReadRule readRuleFor(const Context* ctx, int index)
{
    static const char* const perComponent = "Instruction reads uninitialized component(s) of r%d";
    static const char* const scalar = "Scalar instruction reads uninitialized component of r%d";
    static const char* const fixed = "Fixed-vector instruction reads uninitialized component(s) of r%d";
    static const char* const special = "Special-vector instruction reads uninitialized component(s) of r%d";
    switch (ctx->current_opcode) {
    case OPCODE_MOV: case OPCODE_ADD: case OPCODE_SUB: case OPCODE_MAD: case OPCODE_MUL: case OPCODE_MIN:
    case OPCODE_MAX: case OPCODE_SLT: case OPCODE_SGE: case OPCODE_LRP: case OPCODE_FRC: case OPCODE_ABS:
    case OPCODE_CND: case OPCODE_CMP: case OPCODE_DSX: case OPCODE_DSY:
        return {ctx->dest_arg.writemask, perComponent};
    case OPCODE_RCP: case OPCODE_RSQ: case OPCODE_EXP: case OPCODE_LOG: case OPCODE_POW: case OPCODE_SINCOS:
    case OPCODE_EXPP: case OPCODE_LOGP:
        return {0x1, scalar};
    case OPCODE_DP3: case OPCODE_NRM: return {0x7, fixed};
    case OPCODE_DP4: return {0xF, fixed};
    case OPCODE_DP2ADD: return {index == 2 ? 0x1 : 0x3, fixed};
    case OPCODE_LIT: return {0xB, special};
    case OPCODE_DST: return {index == 0 ? 0x6 : 0xA, special};
    case OPCODE_CRS: return {0x7, special};
    default: return {0, nullptr};
    }
}

bool isMatrixOrTextureOpcode(uint32_t op)
{
    return (op >= OPCODE_M4X4 && op <= OPCODE_M3X2) || (op >= OPCODE_TEXCRD && op <= OPCODE_TEXM3X3VSPEC) ||
           (op >= OPCODE_TEXREG2RGB && op <= OPCODE_TEXDEPTH) || op == OPCODE_BEM;
}

void checkTemporaryRead(Context* ctx, const SourceArgInfo* info, int index)
{
    if (info->regtype != REG_TYPE_TEMP || !readChecksApply(ctx) || isMatrixOrTextureOpcode(ctx->current_opcode)) {
        return;
    }
    const RegisterList* reg = reglist_find(&ctx->used_registers, REG_TYPE_TEMP, info->regnum);
    const bool aliasesDest =
        ctx->has_dest && ctx->dest_arg.regtype == REG_TYPE_TEMP && ctx->dest_arg.regnum == info->regnum;
    const int base = aliasesDest ? ctx->dest_prewrite_mask : (reg == nullptr ? 0 : reg->written);
    if (base == 0) {
        failf(ctx, "Temp register r%d used uninitialized", info->regnum);
        return;
    }
    const ReadRule rule = readRuleFor(ctx, index);
    if (rule.message != nullptr && (selectorMask(info, rule.components) & ~base) != 0) {
        failf(ctx, rule.message, info->regnum);
    }
}

}  // namespace

int parse_source_token(Context* ctx, SourceArgInfo* info)
{
    const int index = ctx->sources_parsed++;
    if (ctx->tokencount == 0) {
        fail(ctx, "Out of tokens in source parameter");
        return 0;
    }
    const uint32_t token = read_token(ctx->tokens);
    const DecodedRegister reg = decodeRegister(token);
    info->token = ctx->tokens;
    info->regnum = reg.regnum;
    info->regtype = reg.regtype;
    info->relative = (token >> 13) & 1;
    info->src_mod = static_cast<SourceMod>((token >> 24) & 0xF);
    info->relative_array = nullptr;

    validateTemporaryRegister(ctx, reg.regtype, reg.regnum);
    validate_input_register(ctx, reg.regtype, reg.regnum);
    checkSourceRegisterClass(ctx, info);
    checkSourcePermissions(ctx, info, index);
    validate_constant_control_register(ctx, reg.regtype, reg.regnum);

    setSwizzle(info, remapInputSwizzle(ctx, info, static_cast<int>((token >> 16) & 0xFF)));
    consumeToken(ctx);
    if (token & 0xC000) {
        fail(ctx, "Reserved bits #1 in source token must be zero");
    }
    if ((token & 0x80000000u) == 0) {
        fail(ctx, "Reserved bit #2 in source token must be one");
    }

    int consumed = 1;
    if (info->relative) {
        if (ctx->tokencount == 0) {
            fail(ctx, "Out of tokens in relative source parameter");
            info->relative = 0;
        } else {
            if (shader_is_pixel(ctx) && !shader_version_atleast(ctx, 3, 0)) {
                fail(ctx, "Relative addressing in pixel shader version < 3.0");
            }
            consumed = parseRelativeAddress(ctx, info);
            checkRelativeTarget(ctx, info);
        }
    }
    checkSourceModifier(ctx, info);
    if (isfail(ctx)) {
        return consumed;
    }
    set_used_register(ctx, reg.regtype, reg.regnum, false);
    checkTemporaryRead(ctx, info, index);
    return consumed;
}

}  // namespace VRA::Shader
