// State checks of TEXKILL and of texture sampling from shader model 2.

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/InstructionChecks.h"
#include "framework/shader_translator/Masks.h"
#include "framework/shader_translator/RegisterLists.h"

namespace VRA::Shader {

namespace {

// Samplers of register 3 cost three more slots.
void addSamplerThreeSlots(Context* ctx)
{
    if (ctx->source_args[1].regnum == 3) {
        ctx->instruction_count += 3;
    }
}

bool isTextureOrTemp(const SourceArgInfo& src)
{
    return src.regtype == REG_TYPE_TEXTURE || src.regtype == REG_TYPE_TEMP;
}

const RegisterList* samplerRecord(const Context* ctx, int regnum)
{
    return reglist_find(&ctx->samplers, REG_TYPE_SAMPLER, regnum);
}

void checkShaderModelTwoCoordinates(Context* ctx)
{
    const SourceArgInfo& coords = ctx->source_args[0];
    if (coords.regtype != REG_TYPE_TEMP) {
        return;
    }
    const RegisterList* sampler = samplerRecord(ctx, ctx->source_args[1].regnum);
    const RegisterList* temp = reglist_find(&ctx->used_registers, REG_TYPE_TEMP, coords.regnum);
    if (sampler == nullptr || temp == nullptr) {
        return;
    }
    int needed = sampler->index == 2 ? 0x3 : 0x7;
    if (ctx->instruction_controls != 0) {
        needed |= 0x8;
    }
    if ((needed & ~temp->written) != 0) {
        failf(ctx, "TEXLD reads uninitialized coordinate component(s) of r%d", coords.regnum);
    }
}

// The first failing rule of a list of (condition, message) pairs.
struct Rule {
    bool broken;
    const char* message;
};

template <size_t N>
bool failFirst(Context* ctx, const Rule (&rules)[N])
{
    for (const Rule& rule : rules) {
        if (rule.broken) {
            fail(ctx, rule.message);
            return true;
        }
    }
    return false;
}

}  // namespace

void state_TEXLD(Context* ctx)
{
    if (!shader_version_atleast(ctx, 2, 0)) {
        return;
    }
    const DestArgInfo& dst = ctx->dest_arg;
    const SourceArgInfo& src0 = ctx->source_args[0];
    const SourceArgInfo& src1 = ctx->source_args[1];
    const bool modelTwo = !shader_version_atleast(ctx, 3, 0);
    if (dst.result_mod & MOD_SATURATE) {
        fail(ctx, "TEXLD destination must not saturate");
    }
    if (modelTwo) {
        if (dst.regtype != REG_TYPE_TEMP) {
            fail(ctx, "Shader Model 2 TEXLD dest must be a temp register");
        }
        if (!writemask_xyzw(dst.writemask)) {
            fail(ctx, "Shader Model 2 TEXLD dest must use a full write mask");
        }
        if (!isTextureOrTemp(src0)) {
            fail(ctx, "Shader Model 2 TEXLD src0 must be texture or temp register");
        }
    }
    const Rule rules[] = {
        {src0.src_mod != SRCMOD_NONE, "TEXLD src0 must have no modifiers"},
        {src1.regtype != REG_TYPE_SAMPLER, "TEXLD src1 must be sampler register"},
        {src1.src_mod != SRCMOD_NONE, "TEXLD src1 must have no modifiers"},
        {ctx->instruction_controls > 2, "TEXLD has unknown control bits"},
    };
    failFirst(ctx, rules);
    if (modelTwo) {
        const Rule swizzles[] = {
            {!no_swizzle(src0.swizzle), "TEXLD src0 must not swizzle"},
            {!no_swizzle(src1.swizzle), "TEXLD src1 must not swizzle"},
        };
        failFirst(ctx, swizzles);
    }
    if (shader_version_exactly(ctx, 2, 0)) {
        checkShaderModelTwoCoordinates(ctx);
    }
    addSamplerThreeSlots(ctx);
}

void state_TEXLDL(Context* ctx)
{
    if (!shader_version_atleast(ctx, 3, 0)) {
        fail(ctx, "TEXLDL in version < Shader Model 3.0");
    }
    const Rule rules[] = {
        {(ctx->dest_arg.result_mod & MOD_SATURATE) != 0, "TEXLDL destination must not saturate"},
        {ctx->source_args[0].src_mod != SRCMOD_NONE, "TEXLDL src0 must have no modifiers"},
        {ctx->source_args[1].regtype != REG_TYPE_SAMPLER, "TEXLDL src1 must be sampler register"},
        {ctx->source_args[1].src_mod != SRCMOD_NONE, "TEXLDL src1 must have no modifiers"},
    };
    failFirst(ctx, rules);
    addSamplerThreeSlots(ctx);
}

void state_TEXLDD(Context* ctx)
{
    const DestArgInfo& dst = ctx->dest_arg;
    const SourceArgInfo* src = ctx->source_args;
    if (dst.result_mod & MOD_SATURATE) {
        fail(ctx, "TEXLDD destination must not saturate");
    } else if (!shader_version_atleast(ctx, 3, 0)) {
        const Rule rules[] = {
            {dst.regtype != REG_TYPE_TEMP, "Shader Model 2 TEXLDD dest must be a temp register"},
            {!writemask_xyzw(dst.writemask), "Shader Model 2 TEXLDD dest must use a full write mask"},
            {!isTextureOrTemp(src[0]), "Shader Model 2 TEXLDD src0 must be texture or temp register"},
            {!no_swizzle(src[0].swizzle), "Shader Model 2 TEXLDD src0 must not swizzle"},
            {!no_swizzle(src[1].swizzle), "Shader Model 2 TEXLDD src1 must not swizzle"},
            {!no_swizzle(src[2].swizzle), "Shader Model 2 TEXLDD src2 must not swizzle"},
            {!no_swizzle(src[3].swizzle), "Shader Model 2 TEXLDD src3 must not swizzle"},
        };
        failFirst(ctx, rules);
    }
    const Rule rules[] = {
        {src[0].src_mod != SRCMOD_NONE, "TEXLDD src0 must have no modifiers"},
        {src[1].regtype != REG_TYPE_SAMPLER, "TEXLDD src1 must be sampler register"},
        {src[1].src_mod != SRCMOD_NONE, "TEXLDD src1 must have no modifiers"},
        {src[2].src_mod != SRCMOD_NONE, "TEXLDD src2 must have no modifiers"},
        {src[3].src_mod != SRCMOD_NONE, "TEXLDD src3 must have no modifiers"},
    };
    failFirst(ctx, rules);
    addSamplerThreeSlots(ctx);
}

namespace {

bool texkillReadChecksApply(const Context* ctx)
{
    return ctx->major_ver == 1 || shader_version_exactly(ctx, 2, 0);
}

void checkTexkillRegisterClass(Context* ctx)
{
    const DestArgInfo& dst = ctx->dest_arg;
    if (!shader_version_atleast(ctx, 1, 4)) {
        if (dst.regtype != REG_TYPE_TEXTURE) {
            fail(ctx, "TEXKILL before Shader Model 1.4 must use a texture register");
        }
    } else if (!shader_version_atleast(ctx, 3, 0)) {
        if (dst.regtype != REG_TYPE_TEXTURE && dst.regtype != REG_TYPE_TEMP) {
            fail(ctx, "TEXKILL must use a temp or texture register");
        } else if (dst.regtype == REG_TYPE_TEMP && texkillReadChecksApply(ctx) &&
                   (0x7 & ~ctx->dest_prewrite_mask) != 0) {
            fail(ctx, "TEXKILL temporary XYZ components are uninitialized");
        }
    } else if (dst.regtype != REG_TYPE_TEMP && dst.regtype != REG_TYPE_INPUT) {
        fail(ctx, "Shader Model 3 TEXKILL must use a temp or input register");
    }
}

void checkTexkillDeclaration(Context* ctx)
{
    const DestArgInfo& dst = ctx->dest_arg;
    const bool declaredKind = dst.regtype == REG_TYPE_TEXTURE ||
                              (shader_version_atleast(ctx, 3, 0) && dst.regtype == REG_TYPE_INPUT);
    if (!shader_version_atleast(ctx, 2, 0) || !declaredKind) {
        return;
    }
    const int needed = shader_version_atleast(ctx, 3, 0) ? 0xF : 0x7;
    int declared = 0;
    for (const RegisterList* item = ctx->attributes.next; item != nullptr; item = item->next) {
        if (item->regtype == dst.regtype && item->regnum == dst.regnum) {
            declared |= item->writemask;
        }
    }
    if ((needed & ~declared) != 0) {
        failf(ctx, "TEXKILL register components are undeclared (need mask 0x%X)", needed);
    }
}

}  // namespace

void state_TEXKILL(Context* ctx)
{
    const DestArgInfo& dst = ctx->dest_arg;
    if (!writemask_xyzw(dst.writemask)) {
        fail(ctx, "TEXKILL writemask must be .xyzw");
    } else {
        checkTexkillRegisterClass(ctx);
    }
    checkTexkillDeclaration(ctx);
    // TEXKILL reads its operand and writes nothing.
    if (RegisterList* reg = reglist_find(&ctx->used_registers, dst.regtype, dst.regnum)) {
        reg->written = ctx->dest_prewrite_mask;
    }
}

}  // namespace VRA::Shader
