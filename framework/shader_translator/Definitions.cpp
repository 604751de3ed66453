#include "framework/shader_translator/Definitions.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/Operands.h"
#include "framework/shader_translator/RegisterLists.h"

#include <cstring>

namespace VRA::Shader {

namespace {

bool semanticRulesApply(const Context* ctx, RegisterType rtype)
{
    if (!shader_version_atleast(ctx, 3, 0)) {
        return false;
    }
    if (shader_is_vertex(ctx)) {
        return rtype == REG_TYPE_INPUT || rtype == REG_TYPE_OUTPUT;
    }
    return rtype == REG_TYPE_INPUT;
}

// Shader model 3 packs several semantics into one register; each needs its
// own components and a unique usage within its bank.
bool checkSemantic(Context* ctx, RegisterType rtype, int regnum, VRASHADER_usage usage, int index, int writemask,
                   RegisterList** lastOfRegister)
{
    const bool fullMaskNeeded = writemask == 0 || (shader_is_vertex(ctx) && rtype == REG_TYPE_INPUT) ||
                                usage == VRASHADER_USAGE_POSITION || usage == VRASHADER_USAGE_POINTSIZE;
    if (fullMaskNeeded && writemask != 0xF) {
        fail(ctx, "DCL semantic requires a full writemask");
        return false;
    }
    for (RegisterList* item = ctx->attributes.next; item != nullptr; item = item->next) {
        if (item->regtype != rtype) {
            continue;
        }
        if (item->usage == usage && static_cast<int>(item->index) == index) {
            fail(ctx, "DCL semantic must be unique within its input or output bank");
            return false;
        }
        if (item->regnum == regnum) {
            if (item->writemask & writemask) {
                fail(ctx, "DCL semantic writemasks overlap in one register");
                return false;
            }
            *lastOfRegister = item;
        }
    }
    return true;
}

}  // namespace

RegisterList* add_attribute_register(Context* ctx, RegisterType rtype, int regnum, VRASHADER_usage usage, int index,
                                     int writemask, int flags)
{
    RegisterList* item = nullptr;
    if (semanticRulesApply(ctx, rtype)) {
        RegisterList* lastOfRegister = nullptr;
        if (!checkSemantic(ctx, rtype, regnum, usage, index, writemask, &lastOfRegister)) {
            return nullptr;
        }
        if (lastOfRegister != nullptr) {
            item = reglist_insert_after(ctx, lastOfRegister, rtype, regnum);
        }
    }
    if (item == nullptr) {
        item = reglist_insert(ctx, &ctx->attributes, rtype, regnum);
    }
    if (item == nullptr) {
        return nullptr;
    }
    item->usage = usage;
    item->index = static_cast<unsigned int>(index);
    item->writemask = writemask;
    item->misc = flags;
    if (rtype == REG_TYPE_OUTPUT && usage == VRASHADER_USAGE_POINTSIZE) {
        ctx->uses_pointsize = 1;
    }
    return item;
}

namespace {

// Stable insertion sort of the constant records by register index.
void sortConstantsByIndex(Context* ctx)
{
    ConstantsList* sorted = nullptr;
    ConstantsList* item = ctx->constants;
    while (item != nullptr) {
        ConstantsList* next = item->next;
        ConstantsList** slot = &sorted;
        while (*slot != nullptr && (*slot)->constant.index <= item->constant.index) {
            slot = &(*slot)->next;
        }
        item->next = *slot;
        *slot = item;
        item = next;
    }
    ctx->constants = sorted;
}

void addConstantArray(Context* ctx, ConstantsList* first, int base, int count)
{
    auto* var = static_cast<VariableList*>(Malloc(ctx, sizeof(VariableList)));
    if (var == nullptr) {
        return;
    }
    std::memset(static_cast<void*>(var), 0, sizeof(*var));
    var->type = VRASHADER_UNIFORM_FLOAT;
    var->index = base;
    var->count = count;
    var->constant = first;
    var->emit_position = -1;
    var->next = ctx->variables;
    ctx->variables = var;
}

}  // namespace

void determine_constants_arrays(Context* ctx)
{
    if (ctx->determined_constants_arrays) {
        return;
    }
    ctx->determined_constants_arrays = 1;
    if (ctx->constant_count <= 1) {
        return;
    }
    sortConstantsByIndex(ctx);

    int pairs = 0;
    ConstantsList* runStart = nullptr;
    ConstantsList* previous = nullptr;
    auto endRun = [&]() {
        if (runStart != nullptr && pairs > 0) {
            addConstantArray(ctx, runStart, runStart->constant.index,
                             previous->constant.index - runStart->constant.index + 1);
        }
    };
    for (ConstantsList* item = ctx->constants; item != nullptr; item = item->next) {
        if (item->constant.type != VRASHADER_UNIFORM_FLOAT) {
            continue;
        }
        if (previous != nullptr && item->constant.index == previous->constant.index + 1) {
            ++pairs;
        } else {
            endRun();
            runStart = item;
        }
        previous = item;
    }
    endRun();
}

namespace {

bool isOutputType(RegisterType regtype)
{
    return regtype == REG_TYPE_RASTOUT || regtype == REG_TYPE_ATTROUT || regtype == REG_TYPE_TEXCRDOUT ||
           regtype == REG_TYPE_COLOROUT || regtype == REG_TYPE_DEPTHOUT;
}

VRASHADER_usage outputUsage(RegisterType regtype, int regnum, int* index)
{
    *index = regnum;
    switch (regtype) {
    case REG_TYPE_RASTOUT:
        *index = 0;
        return regnum == 1 ? VRASHADER_USAGE_FOG : (regnum == 2 ? VRASHADER_USAGE_POINTSIZE : VRASHADER_USAGE_POSITION);
    case REG_TYPE_ATTROUT:
    case REG_TYPE_COLOROUT: return VRASHADER_USAGE_COLOR;
    case REG_TYPE_TEXCRDOUT: return VRASHADER_USAGE_TEXCOORD;
    default: return VRASHADER_USAGE_DEPTH;
    }
}

// Returns false when processing must stop.
bool defineInputRegister(Context* ctx, int regnum)
{
    static const char* const unknown = "BUG: we used a register we don't know how to define.";
    if (shader_version_atleast(ctx, 2, 0)) {
        fail(ctx, unknown);
        return true;
    }
    VRASHADER_usage usage = VRASHADER_USAGE_COLOR;
    int index = regnum;
    if (shader_is_vertex(ctx) && !fixed_vertex_input_usage(regnum, &usage, &index)) {
        fail(ctx, unknown);
        return true;
    }
    add_attribute_register(ctx, REG_TYPE_INPUT, regnum, usage, index, 0xF, 0);
    return true;
}

// Declares one used register that nothing defined; false ends the processing.
bool defineUsedRegister(Context* ctx, RegisterList** link)
{
    RegisterList* item = *link;
    const RegisterType regtype = item->regtype;
    const int regnum = item->regnum;
    const Profile* profile = ctx->profile;
    switch (regtype) {
    case REG_TYPE_TEMP:
    case REG_TYPE_LOOP:
    case REG_TYPE_LABEL:
    case REG_TYPE_PREDICATE: profile->global_emitter(ctx, regtype, regnum); return true;
    case REG_TYPE_ADDRESS:
        if (shader_is_pixel(ctx) && !shader_version_atleast(ctx, 2, 0)) {
            add_attribute_register(ctx, regtype, regnum, VRASHADER_USAGE_TEXCOORD, regnum, 0xF, 0);
        }
        profile->global_emitter(ctx, regtype, regnum);
        return true;
    case REG_TYPE_CONST:
    case REG_TYPE_CONSTINT:
    case REG_TYPE_CONSTBOOL: {
        // Moves to the uniforms list, keeping order.
        *link = item->next;
        item->next = nullptr;
        RegisterList* tail = &ctx->uniforms;
        while (tail->next != nullptr) {
            tail = tail->next;
        }
        tail->next = item;
        return true;
    }
    case REG_TYPE_INPUT: return defineInputRegister(ctx, regnum);
    default:
        if (isOutputType(regtype)) {
            if (shader_is_vertex(ctx) && shader_version_atleast(ctx, 3, 0)) {
                fail(ctx, "vs_3 can't use output registers without declaring them first.");
                return false;
            }
            int index = 0;
            const VRASHADER_usage usage = outputUsage(regtype, regnum, &index);
            add_attribute_register(ctx, regtype, regnum, usage, index, 0xF, 0);
            return true;
        }
        fail(ctx, "BUG: we used a register we don't know how to define.");
        return true;
    }
}

void emitVariables(Context* ctx)
{
    for (VariableList* var = ctx->variables; var != nullptr; var = var->next) {
        if (!var->used) {
            continue;
        }
        if (var->constant != nullptr) {
            ctx->profile->const_array_emitter(ctx, var->constant, var->index, var->count);
        } else {
            ctx->profile->array_emitter(ctx, var);
            ctx->uniform_float4_count += var->count;
        }
        ++ctx->uniform_count;
    }
}

const VariableList* containingArray(const Context* ctx, int regnum)
{
    for (const VariableList* var = ctx->variables; var != nullptr; var = var->next) {
        if (var->used && regnum >= var->index && regnum < var->index + var->count) {
            return var;
        }
    }
    return nullptr;
}

void emitUniforms(Context* ctx)
{
    for (RegisterList* item = ctx->uniforms.next; item != nullptr; item = item->next) {
        const VariableList* var = item->regtype == REG_TYPE_CONST ? containingArray(ctx, item->regnum) : nullptr;
        if (var != nullptr) {
            item->array = const_cast<VariableList*>(var);
            ctx->profile->uniform_emitter(ctx, item->regtype, item->regnum, var);
            continue;
        }
        ctx->profile->uniform_emitter(ctx, item->regtype, item->regnum, nullptr);
        ++ctx->uniform_count;
        switch (item->regtype) {
        case REG_TYPE_CONST: ++ctx->uniform_float4_count; break;
        case REG_TYPE_CONSTINT: ++ctx->uniform_int4_count; break;
        default: ++ctx->uniform_bool_count; break;
        }
    }
}

void emitSamplersAndAttributes(Context* ctx)
{
    for (const RegisterList* item = ctx->samplers.next; item != nullptr; item = item->next) {
        ++ctx->sampler_count;
        ctx->profile->sampler_emitter(ctx, item->regnum, static_cast<int>(item->index), item->misc != 0);
    }
    for (const RegisterList* item = ctx->attributes.next; item != nullptr; item = item->next) {
        ++ctx->attribute_count;
        ctx->profile->attribute_emitter(ctx, item->regtype, item->regnum, static_cast<VRASHADER_usage>(item->usage),
                                        static_cast<int>(item->index), item->writemask, item->misc);
    }
}

}  // namespace

void process_definitions(Context* ctx)
{
    determine_constants_arrays(ctx);
    RegisterList** link = &ctx->used_registers.next;
    while (*link != nullptr) {
        RegisterList* item = *link;
        if (reglist_find(&ctx->defined_registers, item->regtype, item->regnum) != nullptr) {
            link = &item->next;
            continue;
        }
        if (!defineUsedRegister(ctx, link)) {
            return;
        }
        if (*link == item) {
            link = &item->next;
        }
    }
    emitVariables(ctx);
    emitUniforms(ctx);
    emitSamplersAndAttributes(ctx);
    if (!isfail(ctx)) {
        ctx->profile->finalize_emitter(ctx);
    }
}

}  // namespace VRA::Shader
