// State checks of DCL, DEF, DEFI and DEFB: declarations and constant
// definitions, which must come before any instruction that costs a slot.

#include "framework/shader_translator/Definitions.h"
#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/InstructionChecks.h"
#include "framework/shader_translator/RegisterLists.h"

#include <cstring>

namespace VRA::Shader {

namespace {

bool mayDeclareTwice(const Context* ctx, RegisterType regtype)
{
    if (!shader_version_atleast(ctx, 3, 0)) {
        return false;
    }
    if (shader_is_pixel(ctx)) {
        return regtype == REG_TYPE_INPUT;
    }
    return regtype == REG_TYPE_INPUT || regtype == REG_TYPE_OUTPUT;
}

void checkDeclarationModifiers(Context* ctx)
{
    const DestArgInfo& dst = ctx->dest_arg;
    const bool pixelInput =
        shader_is_pixel(ctx) && (dst.regtype == REG_TYPE_INPUT || dst.regtype == REG_TYPE_TEXTURE);
    if (pixelInput) {
        if (dst.result_mod & ~(MOD_PP | MOD_CENTROID)) {
            fail(ctx, "pixel input DCL only permits partial precision and centroid modifiers");
        }
    } else if (dst.result_mod != 0) {
        fail(ctx, "DCL register class does not permit destination modifiers");
    }
}

void declareSamplerRegister(Context* ctx, int regnum, int textureType)
{
    const int limit = shader_is_vertex(ctx) ? 4 : 16;
    if (regnum >= limit) {
        fail(ctx, shader_is_vertex(ctx) ? "vertex sampler register must be s0 through s3"
                                        : "pixel sampler register must be s0 through s15");
        return;
    }
    for (int i = 0; i < ctx->samplermap_count; ++i) {
        if (ctx->samplermap[i].index == regnum) {
            textureType = static_cast<int>(ctx->samplermap[i].type) + 2;
            break;
        }
    }
    RegisterList* sampler = reglist_insert(ctx, &ctx->samplers, REG_TYPE_SAMPLER, regnum);
    if (sampler != nullptr) {
        sampler->index = static_cast<unsigned int>(textureType);
        sampler->flags |= 1;
    }
}

bool vertexSemanticRepeated(const Context* ctx, int usage, int index)
{
    for (const RegisterList* item = ctx->attributes.next; item != nullptr; item = item->next) {
        if (item->regtype == REG_TYPE_INPUT && item->usage == usage && static_cast<int>(item->index) == index) {
            return true;
        }
    }
    return false;
}

void declareAttribute(Context* ctx)
{
    const DestArgInfo& dst = ctx->dest_arg;
    const auto usage = static_cast<int>(ctx->dwords[0]);
    const auto index = static_cast<int>(ctx->dwords[1]);
    if (usage > VRASHADER_USAGE_SAMPLE && usage != -1) {
        fail(ctx, "unknown DCL usage");
        return;
    }
    if (shader_is_vertex(ctx) && !shader_version_atleast(ctx, 3, 0) && dst.regtype == REG_TYPE_INPUT &&
        vertexSemanticRepeated(ctx, usage, index)) {
        fail(ctx, "vertex input semantic declared more than once");
        return;
    }
    add_attribute_register(ctx, dst.regtype, dst.regnum, static_cast<VRASHADER_usage>(usage), index,
                           dst.writemask, dst.result_mod);
}

ConstantsList* addConstantRecord(Context* ctx, VRASHADER_uniformType type, int index)
{
    auto* item = static_cast<ConstantsList*>(Malloc(ctx, sizeof(ConstantsList)));
    if (item == nullptr) {
        return nullptr;
    }
    std::memset(static_cast<void*>(item), 0, sizeof(*item));
    item->constant.type = type;
    item->constant.index = index;
    ConstantsList** tail = &ctx->constants;
    while (*tail != nullptr) {
        tail = &(*tail)->next;
    }
    *tail = item;
    ++ctx->constant_count;
    return item;
}

ConstantsList* findConstant(Context* ctx, VRASHADER_uniformType type, int index)
{
    for (ConstantsList* item = ctx->constants; item != nullptr; item = item->next) {
        if (item->constant.type == type && item->constant.index == index) {
            return item;
        }
    }
    return nullptr;
}

// The placement and register rules every definition shares.
bool definitionAllowed(Context* ctx, RegisterType expected, const char* placement, const char* wrongRegister)
{
    if (ctx->instruction_count != 0) {
        fail(ctx, placement);
        return false;
    }
    if (ctx->dest_arg.regtype != expected) {
        fail(ctx, wrongRegister);
        return false;
    }
    return true;
}

bool isDefined(const Context* ctx, RegisterType regtype, int regnum)
{
    return reglist_find(&ctx->defined_registers, regtype, regnum) != nullptr;
}

}  // namespace

void state_DCL(Context* ctx)
{
    const DestArgInfo& dst = ctx->dest_arg;
    checkDeclarationModifiers(ctx);
    if (ctx->instruction_count != 0) {
        fail(ctx, "DCL token must come before any instructions");
    } else if (isDefined(ctx, dst.regtype, dst.regnum) && !mayDeclareTwice(ctx, dst.regtype)) {
        fail(ctx, "shader register declared more than once");
    } else if (dst.regtype == REG_TYPE_SAMPLER) {
        declareSamplerRegister(ctx, dst.regnum, static_cast<int>(ctx->dwords[0]));
    } else {
        declareAttribute(ctx);
    }
    set_defined_register(ctx, dst.regtype, dst.regnum);
}

void state_DEF(Context* ctx)
{
    if (!definitionAllowed(ctx, REG_TYPE_CONST, "DEF token must come before any instructions",
                           "DEF token using invalid register")) {
        return;
    }
    const int regnum = ctx->dest_arg.regnum;
    ConstantsList* item = findConstant(ctx, VRASHADER_UNIFORM_FLOAT, regnum);
    if (item != nullptr && shader_is_pixel(ctx)) {
        fail(ctx, "pixel-shader float constant register defined more than once");
        return;
    }
    if (item == nullptr) {
        item = addConstantRecord(ctx, VRASHADER_UNIFORM_FLOAT, regnum);
        if (item == nullptr) {
            return;
        }
        set_defined_register(ctx, REG_TYPE_CONST, regnum);
    }
    std::memcpy(item->constant.value.f, ctx->dwords, sizeof(item->constant.value.f));
}

void state_DEFI(Context* ctx)
{
    if (!definitionAllowed(ctx, REG_TYPE_CONSTINT, "DEFI token must come before any instructions",
                           "DEFI token using invalid register")) {
        return;
    }
    const int regnum = ctx->dest_arg.regnum;
    const auto step = static_cast<int32_t>(ctx->dwords[2]);
    if (isDefined(ctx, REG_TYPE_CONSTINT, regnum)) {
        fail(ctx, "integer constant register defined more than once");
    } else if (ctx->dwords[0] > 255) {
        fail(ctx, "DEFI loop/repeat count must be between 0 and 255");
    } else if (ctx->dwords[1] > 255) {
        fail(ctx, "DEFI loop initial value must be between 0 and 255");
    } else if (step < -128 || step > 127) {
        fail(ctx, "DEFI loop step must be between -128 and 127");
    } else if (ctx->dwords[3] != 0) {
        fail(ctx, "DEFI reserved component must be zero");
    } else if (ConstantsList* item = addConstantRecord(ctx, VRASHADER_UNIFORM_INT, regnum)) {
        std::memcpy(item->constant.value.i, ctx->dwords, sizeof(item->constant.value.i));
        set_defined_register(ctx, REG_TYPE_CONSTINT, regnum);
    }
}

void state_DEFB(Context* ctx)
{
    if (!definitionAllowed(ctx, REG_TYPE_CONSTBOOL, "DEFB token must come before any instructions",
                           "DEFB token using invalid register")) {
        return;
    }
    const int regnum = ctx->dest_arg.regnum;
    if (isDefined(ctx, REG_TYPE_CONSTBOOL, regnum)) {
        fail(ctx, "Boolean constant register defined more than once");
    } else if (ConstantsList* item = addConstantRecord(ctx, VRASHADER_UNIFORM_BOOL, regnum)) {
        item->constant.value.b = ctx->dwords[0] != 0 ? 1 : 0;
        set_defined_register(ctx, REG_TYPE_CONSTBOOL, regnum);
    }
}

}  // namespace VRA::Shader
