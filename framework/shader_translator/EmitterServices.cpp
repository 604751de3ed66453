#include "framework/shader_translator/EmitterServices.h"

#include <cstdarg>
#include <cstring>

namespace VRA::Shader {

void out_of_memory(Context* ctx)
{
    ctx->isfail = 1;
    ctx->out_of_memory = 1;
}

void* Malloc(Context* ctx, size_t bytes)
{
    void* block = AllocatorPair{ctx->malloc, ctx->free, ctx->malloc_data}.bytes(bytes);
    if (block == nullptr) {
        out_of_memory(ctx);
    }
    return block;
}

char* StrDup(Context* ctx, const char* text)
{
    const size_t bytes = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(Malloc(ctx, bytes));
    if (copy != nullptr) {
        std::memcpy(copy, text, bytes);
    }
    return copy;
}

void Free(Context* ctx, void* ptr)
{
    ctx->free(ptr, ctx->malloc_data);
}

void* MallocBridge(int bytes, void* data)
{
    return bytes < 0 ? nullptr : Malloc(static_cast<Context*>(data), static_cast<size_t>(bytes));
}

void FreeBridge(void* ptr, void* data)
{
    Free(static_cast<Context*>(data), ptr);
}

int isfail(const Context* ctx)
{
    return ctx->isfail || ctx->out_of_memory;
}

void failf(Context* ctx, const char* format, ...)
{
    ctx->isfail = 1;
    if (ctx->out_of_memory) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    errorlist_add_va(ctx->errors, nullptr, ctx->current_position, format, arguments);
    va_end(arguments);
}

void fail(Context* ctx, const char* message)
{
    failf(ctx, "%s", message);
}

namespace {

Buffer* sectionBuffer(Context* ctx, OutputSection section)
{
    Buffer*& buffer = ctx->sections[section];
    if (buffer == nullptr) {
        buffer = buffer_create(256, MallocBridge, FreeBridge, ctx);
    }
    return buffer;
}

}  // namespace

bool set_output(Context* ctx, OutputSection section)
{
    ctx->output = sectionBuffer(ctx, section);
    return ctx->output != nullptr;
}

void push_output(Context* ctx, OutputSection section)
{
    if (ctx->output_stack_len >= outputStackDepth) {
        fail(ctx, "Shader output nesting is too deep.");
        return;
    }
    ctx->output_stack[ctx->output_stack_len] = ctx->output;
    ctx->indent_stack[ctx->output_stack_len] = ctx->indent;
    ++ctx->output_stack_len;
    if (!set_output(ctx, section)) {
        return;
    }
    ctx->indent = 0;
}

void pop_output(Context* ctx)
{
    if (ctx->output_stack_len <= 0) {
        fail(ctx, "Shader output nesting is unbalanced.");
        return;
    }
    --ctx->output_stack_len;
    ctx->output = ctx->output_stack[ctx->output_stack_len];
    ctx->indent = ctx->indent_stack[ctx->output_stack_len];
}

namespace {

void appendIndent(Context* ctx)
{
    for (int level = 0; level < ctx->indent; ++level) {
        buffer_append(ctx->output, "\t", 1);
    }
}

}  // namespace

void output_line(Context* ctx, const char* format, ...)
{
    if (isfail(ctx)) {
        return;
    }
    appendIndent(ctx);
    va_list arguments;
    va_start(arguments, format);
    buffer_append_va(ctx->output, format, arguments);
    va_end(arguments);
    buffer_append(ctx->output, ctx->endline, static_cast<size_t>(ctx->endline_len));
}

void output_blank_line(Context* ctx)
{
    if (!isfail(ctx)) {
        buffer_append(ctx->output, ctx->endline, static_cast<size_t>(ctx->endline_len));
    }
}

uint32_t ver_ui32(uint8_t major, uint8_t minor)
{
    return (static_cast<uint32_t>(major) << 16) | (minor == 0xFF ? 1u : minor);
}

bool shader_version_supported(uint8_t major, uint8_t minor)
{
    return ver_ui32(major, minor) <= ver_ui32(3, 1);
}

bool shader_version_atleast(const Context* ctx, uint8_t major, uint8_t minor)
{
    return ver_ui32(ctx->major_ver, ctx->minor_ver) >= ver_ui32(major, minor);
}

bool shader_version_exactly(const Context* ctx, uint8_t major, uint8_t minor)
{
    return ctx->major_ver == major && ctx->minor_ver == minor;
}

bool shader_is_pixel(const Context* ctx)
{
    return ctx->shader_type == SHADER_TYPE_PIXEL;
}

bool shader_is_vertex(const Context* ctx)
{
    return ctx->shader_type == SHADER_TYPE_VERTEX;
}

}  // namespace VRA::Shader
