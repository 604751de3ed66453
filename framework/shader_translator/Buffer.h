#pragma once

// A growable byte buffer of linked blocks. Appends fill the last block's free
// room first and never move what is already held.

#include "framework/shader_translator/Allocator.h"

#include <cstdarg>
#include <cstddef>

namespace VRA::Shader {

struct BufferBlock {
    char* data;
    size_t bytes;
    BufferBlock* next;
};

struct Buffer {
    size_t total_bytes;
    BufferBlock* start;
    BufferBlock* end;
    size_t block_size;
    AllocatorPair allocator;
};

Buffer* buffer_create(size_t blocksize, VRASHADER_malloc m, VRASHADER_free f, void* d);
// length writable bytes that never span two blocks, or null.
char* buffer_reserve(Buffer* buffer, size_t length);
int buffer_append(Buffer* buffer, const void* data, size_t length);
int buffer_append_fmt(Buffer* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
int buffer_append_va(Buffer* buffer, const char* format, va_list va) __attribute__((format(printf, 2, 0)));
size_t buffer_size(const Buffer* buffer);
void buffer_empty(Buffer* buffer);
void buffer_destroy(Buffer* buffer);
// A NUL-terminated copy the caller owns; the buffer is left empty.
char* buffer_flatten(Buffer* buffer);
// Every non-null buffer joined in array order; each is left empty.
char* buffer_merge(Buffer** buffers, size_t count, size_t* length);
void buffer_patch(Buffer* buffer, size_t start, const void* data, size_t length);

}  // namespace VRA::Shader
