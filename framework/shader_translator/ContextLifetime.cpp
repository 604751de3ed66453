#include "framework/shader_translator/ContextLifetime.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/RegisterLists.h"
#include "framework/shader_translator/Symbols.h"

#include <cstring>

namespace VRA::Shader {

namespace {

// The most items a constant table may describe in one parse: enough for any
// compiled shader, and a bound on the work a table shaped as a DAG can cause.
constexpr uint32_t constantTableItemBudget = 65536;

void clearTexturePadRegisters(Context* ctx)
{
    ctx->texm3x2pad_dst0 = -1;
    ctx->texm3x2pad_src0 = -1;
    ctx->texm3x3pad_dst0 = -1;
    ctx->texm3x3pad_src0 = -1;
    ctx->texm3x3pad_dst1 = -1;
    ctx->texm3x3pad_src1 = -1;
}

}  // namespace

Context* build_context(const unsigned char* tokenbuf, unsigned int bufsize,
                       const VRASHADER_swizzle* swiz, unsigned int swizcount, const VRASHADER_samplerMap* smap,
                       unsigned int smapcount, VRASHADER_malloc m, VRASHADER_free f, void* d)
{
    auto* ctx = static_cast<Context*>(AllocatorPair{m, f, d}.bytes(sizeof(Context)));
    if (ctx == nullptr) {
        return nullptr;
    }
    std::memset(static_cast<void*>(ctx), 0, sizeof(Context));
    ctx->malloc = m;
    ctx->free = f;
    ctx->malloc_data = d;
    ctx->endline = "\n";
    ctx->endline_len = 1;
    ctx->know_shader_size = bufsize != 0;
    ctx->tokencount = bufsize != 0 ? bufsize / 4 : 0xFFFFFFFF;
    ctx->orig_tokens = reinterpret_cast<const uint32_t*>(tokenbuf);
    ctx->tokens = ctx->orig_tokens;
    ctx->swizzles = swiz;
    ctx->swizzles_count = static_cast<int>(swizcount);
    ctx->samplermap = smap;
    ctx->samplermap_count = static_cast<int>(smapcount);
    ctx->current_position = ERROR_POSITION_BEFORE;
    ctx->profileid = -1;
    ctx->ctab_items_left = constantTableItemBudget;
    clearTexturePadRegisters(ctx);

    ctx->errors = errorlist_create(MallocBridge, FreeBridge, ctx);
    if (ctx->errors == nullptr) {
        f(ctx, d);
        return nullptr;
    }
    if (!set_output(ctx, SECTION_MAINLINE)) {
        errorlist_destroy(ctx->errors);
        f(ctx, d);
        return nullptr;
    }
    return ctx;
}

namespace {

void freeConstants(Context* ctx)
{
    ConstantsList* item = ctx->constants;
    while (item != nullptr) {
        ConstantsList* next = item->next;
        Free(ctx, item);
        item = next;
    }
    ctx->constants = nullptr;
}

void freeVariables(Context* ctx)
{
    VariableList* item = ctx->variables;
    while (item != nullptr) {
        VariableList* next = item->next;
        Free(ctx, item);
        item = next;
    }
    ctx->variables = nullptr;
}

void freeCalls(Context* ctx)
{
    CallRecord* item = ctx->calls;
    while (item != nullptr) {
        CallRecord* next = item->next;
        Free(ctx, item);
        item = next;
    }
    ctx->calls = nullptr;
}

}  // namespace

void destroy_context(Context* ctx)
{
    if (ctx == nullptr) {
        return;
    }
    for (Buffer* section : ctx->sections) {
        buffer_destroy(section);
    }
    freeConstants(ctx);
    free_reglist(ctx, ctx->used_registers.next);
    free_reglist(ctx, ctx->defined_registers.next);
    free_reglist(ctx, ctx->uniforms.next);
    free_reglist(ctx, ctx->attributes.next);
    free_reglist(ctx, ctx->samplers.next);
    freeCalls(ctx);
    freeVariables(ctx);
    errorlist_destroy(ctx->errors);
    free_symbols(ctx->free, ctx->malloc_data, ctx->symbols, ctx->symbol_count);
    VRASHADER_freePreshader(ctx->preshader);
    Free(ctx, ctx->mainfn);
    ctx->free(ctx, ctx->malloc_data);
}

}  // namespace VRA::Shader
