#pragma once

// Services every emitter and the parser share: allocation through the
// caller's allocator, failure recording, output sections and lines, and
// shader-version tests. They keep no state outside the context.

#include "framework/shader_translator/ParseContext.h"

#include <cstddef>

namespace VRA::Shader {

void* Malloc(Context* ctx, size_t bytes);
char* StrDup(Context* ctx, const char* text);
void Free(Context* ctx, void* ptr);
void* MallocBridge(int bytes, void* data);
void FreeBridge(void* ptr, void* data);
void out_of_memory(Context* ctx);

int isfail(const Context* ctx);
void failf(Context* ctx, const char* format, ...) __attribute__((format(printf, 2, 3)));
void fail(Context* ctx, const char* message);

bool set_output(Context* ctx, OutputSection section);
void push_output(Context* ctx, OutputSection section);
void pop_output(Context* ctx);
void output_line(Context* ctx, const char* format, ...) __attribute__((format(printf, 2, 3)));
void output_blank_line(Context* ctx);

uint32_t ver_ui32(uint8_t major, uint8_t minor);
bool shader_version_supported(uint8_t major, uint8_t minor);
bool shader_version_atleast(const Context* ctx, uint8_t major, uint8_t minor);
bool shader_version_exactly(const Context* ctx, uint8_t major, uint8_t minor);
bool shader_is_pixel(const Context* ctx);
bool shader_is_vertex(const Context* ctx);

}  // namespace VRA::Shader
