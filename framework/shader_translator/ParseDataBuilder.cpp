#include "framework/shader_translator/ParseDataBuilder.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/Symbols.h"

#include <cstring>
#include <initializer_list>

namespace VRA::Shader {

namespace {

VRASHADER_error outOfMemoryError = {"Out of memory", nullptr, ERROR_POSITION_NONE};

const VRASHADER_parseData outOfMemoryData = {
    1, &outOfMemoryError, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0, nullptr,
    0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
};

bool isOutputRegister(RegisterType regtype)
{
    switch (regtype) {
    case REG_TYPE_RASTOUT:
    case REG_TYPE_ATTROUT:
    case REG_TYPE_TEXCRDOUT:
    case REG_TYPE_COLOROUT:
    case REG_TYPE_DEPTHOUT: return true;
    default: return false;
    }
}

template <typename T>
T* allocateZeroed(Context* ctx, size_t count)
{
    if (count > maxRecords(sizeof(T))) {
        out_of_memory(ctx);
        return nullptr;
    }
    auto* items = static_cast<T*>(Malloc(ctx, count * sizeof(T)));
    if (items != nullptr) {
        std::memset(static_cast<void*>(items), 0, count * sizeof(T));
    }
    return items;
}

void buildOutput(Context* ctx, VRASHADER_parseData* data)
{
    size_t length = 0;
    char* output = buffer_merge(ctx->sections, joinedSectionCount, &length);
    if (output == nullptr) {
        out_of_memory(ctx);
        return;
    }
    if (length > maxAllocationBytes) {
        Free(ctx, output);
        out_of_memory(ctx);
        return;
    }
    data->output = output;
    data->output_len = static_cast<int>(length);
}

void buildConstants(Context* ctx, VRASHADER_parseData* data)
{
    if (ctx->constant_count == 0) {
        return;
    }
    auto* constants = allocateZeroed<VRASHADER_constant>(ctx, static_cast<size_t>(ctx->constant_count));
    if (constants == nullptr) {
        return;
    }
    const ConstantsList* item = ctx->constants;
    for (int i = 0; i < ctx->constant_count; ++i, item = item->next) {
        if (item == nullptr) {
            fail(ctx, "BUG: mismatched constant list and count");
            break;
        }
        constants[i] = item->constant;
    }
    data->constants = constants;
    data->constant_count = ctx->constant_count;
}

int fillArrayUniforms(Context* ctx, VRASHADER_uniform* uniforms)
{
    int filled = 0;
    for (const VariableList* var = ctx->variables; var != nullptr && filled < ctx->uniform_count; var = var->next) {
        if (!var->used) {
            continue;
        }
        char* name = ctx->profile->get_const_array_varname(ctx, var->index, var->count);
        if (name == nullptr) {
            continue;
        }
        VRASHADER_uniform& uniform = uniforms[filled++];
        uniform.type = VRASHADER_UNIFORM_FLOAT;
        uniform.index = var->index;
        uniform.array_count = var->count;
        uniform.constant = var->constant != nullptr;
        uniform.name = name;
    }
    return filled;
}

void buildUniforms(Context* ctx, VRASHADER_parseData* data)
{
    if (ctx->uniform_count == 0) {
        return;
    }
    auto* uniforms = allocateZeroed<VRASHADER_uniform>(ctx, static_cast<size_t>(ctx->uniform_count));
    if (uniforms == nullptr) {
        return;
    }
    data->uniforms = uniforms;
    data->uniform_count = ctx->uniform_count;
    int filled = fillArrayUniforms(ctx, uniforms);
    const RegisterList* item = ctx->uniforms.next;
    for (; filled < ctx->uniform_count && !isfail(ctx); item = item->next) {
        if (item == nullptr) {
            fail(ctx, "BUG: mismatched uniform list and count");
            return;
        }
        VRASHADER_uniformType type;
        switch (item->regtype) {
        case REG_TYPE_CONST:
            if (item->array != nullptr) {
                continue;
            }
            type = VRASHADER_UNIFORM_FLOAT;
            break;
        case REG_TYPE_CONSTINT: type = VRASHADER_UNIFORM_INT; break;
        case REG_TYPE_CONSTBOOL: type = VRASHADER_UNIFORM_BOOL; break;
        default: fail(ctx, "unknown uniform datatype"); return;
        }
        VRASHADER_uniform& uniform = uniforms[filled++];
        uniform.type = type;
        uniform.index = item->regnum;
        uniform.name = ctx->profile->get_varname(ctx, item->regtype, item->regnum);
    }
}

void buildAttributes(Context* ctx, VRASHADER_parseData* data)
{
    if (ctx->attribute_count <= 0) {
        return;
    }
    auto* inputs = allocateZeroed<VRASHADER_attribute>(ctx, static_cast<size_t>(ctx->attribute_count));
    auto* outputs = allocateZeroed<VRASHADER_attribute>(ctx, static_cast<size_t>(ctx->attribute_count));
    data->attributes = inputs;
    data->outputs = outputs;
    if (inputs == nullptr || outputs == nullptr) {
        return;
    }
    const RegisterList* item = ctx->attributes.next;
    for (int i = 0; i < ctx->attribute_count; ++i, item = item->next) {
        if (item == nullptr) {
            fail(ctx, "BUG: mismatched attribute list and count");
            return;
        }
        const bool output = isOutputRegister(item->regtype);
        VRASHADER_attribute& entry = output ? outputs[data->output_count++] : inputs[data->attribute_count++];
        entry.usage = static_cast<VRASHADER_usage>(item->usage);
        entry.index = static_cast<int>(item->index);
        entry.name = ctx->profile->get_varname(ctx, item->regtype, item->regnum);
        entry.flags = item->misc;
    }
}

void buildSamplers(Context* ctx, VRASHADER_parseData* data)
{
    if (ctx->sampler_count == 0) {
        return;
    }
    auto* samplers = allocateZeroed<VRASHADER_sampler>(ctx, static_cast<size_t>(ctx->sampler_count));
    if (samplers == nullptr) {
        return;
    }
    data->samplers = samplers;
    data->sampler_count = ctx->sampler_count;
    const RegisterList* item = ctx->samplers.next;
    for (int i = 0; i < ctx->sampler_count; ++i, item = item->next) {
        if (item == nullptr) {
            fail(ctx, "BUG: mismatched sampler list and count");
            return;
        }
        VRASHADER_sampler& sampler = samplers[i];
        sampler.type = static_cast<VRASHADER_samplerType>(static_cast<int>(item->index) - 2);
        sampler.index = item->regnum;
        sampler.name = ctx->profile->get_varname(ctx, item->regtype, item->regnum);
        sampler.texbem = item->misc;
        sampler.unsampled_bem = item->misc == 2 && (item->flags & 1) == 0;
    }
}

void buildSwizzles(Context* ctx, VRASHADER_parseData* data)
{
    if (ctx->swizzles_count <= 0) {
        return;
    }
    auto* swizzles = allocateZeroed<VRASHADER_swizzle>(ctx, static_cast<size_t>(ctx->swizzles_count));
    if (swizzles == nullptr) {
        return;
    }
    std::memcpy(swizzles, ctx->swizzles, static_cast<size_t>(ctx->swizzles_count) * sizeof(VRASHADER_swizzle));
    data->swizzles = swizzles;
    data->swizzle_count = ctx->swizzles_count;
}

void freeNamedArray(Context* ctx, void* array, int count, size_t stride, size_t nameOffset)
{
    if (array == nullptr) {
        return;
    }
    auto* bytes = static_cast<char*>(array);
    for (int i = 0; i < count; ++i) {
        char* name;
        std::memcpy(&name, bytes + static_cast<size_t>(i) * stride + nameOffset, sizeof(name));
        Free(ctx, name);
    }
    Free(ctx, array);
}

// Releases what the steps built before a failure stopped them.
void releasePartialData(Context* ctx, VRASHADER_parseData* data)
{
    Free(ctx, const_cast<char*>(data->output));
    Free(ctx, data->constants);
    freeNamedArray(ctx, data->uniforms, data->uniform_count, sizeof(VRASHADER_uniform),
                   offsetof(VRASHADER_uniform, name));
    freeNamedArray(ctx, data->attributes, data->attribute_count, sizeof(VRASHADER_attribute),
                   offsetof(VRASHADER_attribute, name));
    freeNamedArray(ctx, data->outputs, data->output_count, sizeof(VRASHADER_attribute),
                   offsetof(VRASHADER_attribute, name));
    freeNamedArray(ctx, data->samplers, data->sampler_count, sizeof(VRASHADER_sampler),
                   offsetof(VRASHADER_sampler, name));
    Free(ctx, data->swizzles);
    VRASHADER_error* errors = data->errors;
    const int errorCount = data->error_count;
    std::memset(static_cast<void*>(data), 0, sizeof(*data));
    data->errors = errors;
    data->error_count = errorCount;
}

void freeErrors(Context* ctx, VRASHADER_error* errors, int count)
{
    for (int i = 0; errors != nullptr && i < count; ++i) {
        Free(ctx, const_cast<char*>(errors[i].error));
        Free(ctx, const_cast<char*>(errors[i].filename));
    }
    Free(ctx, errors);
}

void moveResultsIntoData(Context* ctx, VRASHADER_parseData* data)
{
    data->profile = ctx->profile->name;
    data->instruction_count = ctx->instruction_count;
    data->shader_type = ctx->shader_type;
    data->major_ver = ctx->major_ver;
    data->minor_ver = ctx->minor_ver;
    data->mainfn = ctx->mainfn;
    data->symbol_count = ctx->symbol_count;
    data->symbols = ctx->symbols;
    data->preshader = ctx->preshader;
    ctx->mainfn = nullptr;
    ctx->symbols = nullptr;
    ctx->symbol_count = 0;
    ctx->preshader = nullptr;
}

}  // namespace

const VRASHADER_parseData* out_of_memory_parse_data()
{
    return &outOfMemoryData;
}

const VRASHADER_parseData* build_parsedata(Context* ctx)
{
    if (ctx->out_of_memory) {
        return &outOfMemoryData;
    }
    auto* data = allocateZeroed<VRASHADER_parseData>(ctx, 1);
    if (data == nullptr) {
        return &outOfMemoryData;
    }
    if (errorlist_count(ctx->errors) > 0) {
        ctx->isfail = 1;
    }
    using Step = void (*)(Context*, VRASHADER_parseData*);
    for (Step step : {buildOutput, buildConstants, buildUniforms, buildAttributes, buildSamplers}) {
        if (!isfail(ctx)) {
            step(ctx, data);
        }
    }
    data->error_count = errorlist_count(ctx->errors);
    data->errors = errorlist_flatten(ctx->errors);
    if (data->error_count > 0 && data->errors == nullptr) {
        out_of_memory(ctx);
    }
    if (!isfail(ctx)) {
        buildSwizzles(ctx, data);
    }
    if (isfail(ctx)) {
        releasePartialData(ctx, data);
        if (ctx->out_of_memory) {
            freeErrors(ctx, data->errors, data->error_count);
            Free(ctx, data);
            return &outOfMemoryData;
        }
    } else {
        moveResultsIntoData(ctx, data);
    }
    const bool builtIn = ctx->malloc == VRASHADER_internal_malloc && ctx->free == VRASHADER_internal_free;
    data->malloc = builtIn ? nullptr : ctx->malloc;
    data->free = builtIn ? nullptr : ctx->free;
    data->malloc_data = ctx->malloc_data;
    return data;
}

}  // namespace VRA::Shader
