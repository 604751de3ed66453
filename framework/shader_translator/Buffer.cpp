#include "framework/shader_translator/Buffer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace VRA::Shader {

Buffer* buffer_create(size_t blocksize, VRASHADER_malloc m, VRASHADER_free f, void* d)
{
    const AllocatorPair allocator{m, f, d};
    auto* buffer = static_cast<Buffer*>(allocator.bytes(sizeof(Buffer)));
    if (buffer == nullptr) {
        return nullptr;
    }
    buffer->total_bytes = 0;
    buffer->start = nullptr;
    buffer->end = nullptr;
    buffer->block_size = blocksize;
    buffer->allocator = allocator;
    return buffer;
}

namespace {

BufferBlock* newBufferBlock(Buffer* buffer, size_t needed)
{
    const size_t dataBytes = std::max(buffer->block_size, needed);
    if (dataBytes > maxAllocationBytes - sizeof(BufferBlock)) {
        return nullptr;
    }
    auto* block = static_cast<BufferBlock*>(buffer->allocator.bytes(sizeof(BufferBlock) + dataBytes));
    if (block == nullptr) {
        return nullptr;
    }
    block->data = reinterpret_cast<char*>(block + 1);
    block->bytes = 0;
    block->next = nullptr;
    return block;
}

void linkBufferBlock(Buffer* buffer, BufferBlock* block)
{
    if (buffer->end == nullptr) {
        buffer->start = block;
    } else {
        buffer->end->next = block;
    }
    buffer->end = block;
}

size_t tailRoom(const Buffer* buffer)
{
    const BufferBlock* tail = buffer->end;
    if (tail == nullptr || tail->bytes >= buffer->block_size) {
        return 0;
    }
    return buffer->block_size - tail->bytes;
}

// Releases every block; the buffer is empty afterwards.
void releaseBufferBlocks(Buffer* buffer)
{
    BufferBlock* block = buffer->start;
    while (block != nullptr) {
        BufferBlock* next = block->next;
        buffer->allocator.free(block);
        block = next;
    }
    buffer->start = nullptr;
    buffer->end = nullptr;
    buffer->total_bytes = 0;
}

char* copyBufferBlocks(const Buffer* buffer, char* out)
{
    for (const BufferBlock* block = buffer->start; block != nullptr; block = block->next) {
        std::memcpy(out, block->data, block->bytes);
        out += block->bytes;
    }
    return out;
}

}  // namespace

char* buffer_reserve(Buffer* buffer, size_t length)
{
    if (buffer == nullptr || length == 0) {
        return nullptr;
    }
    if (tailRoom(buffer) >= length) {
        BufferBlock* tail = buffer->end;
        char* reserved = tail->data + tail->bytes;
        tail->bytes += length;
        buffer->total_bytes += length;
        return reserved;
    }
    BufferBlock* block = newBufferBlock(buffer, length);
    if (block == nullptr) {
        return nullptr;
    }
    block->bytes = length;
    linkBufferBlock(buffer, block);
    buffer->total_bytes += length;
    return block->data;
}

int buffer_append(Buffer* buffer, const void* data, size_t length)
{
    if (buffer == nullptr) {
        return 0;
    }
    const auto* bytes = static_cast<const char*>(data);
    const size_t intoTail = std::min(tailRoom(buffer), length);
    if (intoTail > 0) {
        BufferBlock* tail = buffer->end;
        std::memcpy(tail->data + tail->bytes, bytes, intoTail);
        tail->bytes += intoTail;
        buffer->total_bytes += intoTail;
    }
    const size_t remainder = length - intoTail;
    if (remainder == 0) {
        return 1;
    }
    BufferBlock* block = newBufferBlock(buffer, remainder);
    if (block == nullptr) {
        return 0;
    }
    std::memcpy(block->data, bytes + intoTail, remainder);
    block->bytes = remainder;
    linkBufferBlock(buffer, block);
    buffer->total_bytes += remainder;
    return 1;
}

int buffer_append_fmt(Buffer* buffer, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = buffer_append_va(buffer, format, arguments);
    va_end(arguments);
    return result;
}

int buffer_append_va(Buffer* buffer, const char* format, va_list va)
{
    if (buffer == nullptr) {
        return 0;
    }
    char stackText[256];
    va_list first;
    va_copy(first, va);
    const int length = std::vsnprintf(stackText, sizeof(stackText), format, first);
    va_end(first);
    if (length < 0) {
        return 0;
    }
    const auto bytes = static_cast<size_t>(length);
    if (bytes < sizeof(stackText)) {
        return buffer_append(buffer, stackText, bytes);
    }
    auto* longText = static_cast<char*>(buffer->allocator.bytes(bytes + 1));
    if (longText == nullptr) {
        return 0;
    }
    va_list second;
    va_copy(second, va);
    std::vsnprintf(longText, bytes + 1, format, second);
    va_end(second);
    const int result = buffer_append(buffer, longText, bytes);
    buffer->allocator.free(longText);
    return result;
}

size_t buffer_size(const Buffer* buffer)
{
    return buffer == nullptr ? 0 : buffer->total_bytes;
}

void buffer_empty(Buffer* buffer)
{
    if (buffer != nullptr) {
        releaseBufferBlocks(buffer);
    }
}

void buffer_destroy(Buffer* buffer)
{
    if (buffer == nullptr) {
        return;
    }
    releaseBufferBlocks(buffer);
    const AllocatorPair allocator = buffer->allocator;
    allocator.free(buffer);
}

char* buffer_flatten(Buffer* buffer)
{
    if (buffer == nullptr || buffer->total_bytes >= maxAllocationBytes) {
        return nullptr;
    }
    auto* text = static_cast<char*>(buffer->allocator.bytes(buffer->total_bytes + 1));
    if (text == nullptr) {
        return nullptr;
    }
    *copyBufferBlocks(buffer, text) = '\0';
    releaseBufferBlocks(buffer);
    return text;
}

char* buffer_merge(Buffer** buffers, size_t count, size_t* length)
{
    *length = 0;
    const Buffer* first = nullptr;
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) {
        if (buffers[i] == nullptr) {
            continue;
        }
        if (first == nullptr) {
            first = buffers[i];
        }
        if (buffers[i]->total_bytes >= maxAllocationBytes - total) {
            return nullptr;
        }
        total += buffers[i]->total_bytes;
    }
    if (first == nullptr) {
        return nullptr;
    }
    auto* text = static_cast<char*>(first->allocator.bytes(total + 1));
    if (text == nullptr) {
        return nullptr;
    }
    char* out = text;
    for (size_t i = 0; i < count; ++i) {
        if (buffers[i] != nullptr) {
            out = copyBufferBlocks(buffers[i], out);
            releaseBufferBlocks(buffers[i]);
        }
    }
    *out = '\0';
    *length = total;
    return text;
}

void buffer_patch(Buffer* buffer, size_t start, const void* data, size_t length)
{
    if (buffer == nullptr || length == 0 || start > buffer->total_bytes ||
        length > buffer->total_bytes - start) {
        return;
    }
    const auto* bytes = static_cast<const char*>(data);
    size_t blockStart = 0;
    for (BufferBlock* block = buffer->start; block != nullptr && length > 0; block = block->next) {
        const size_t blockEnd = blockStart + block->bytes;
        if (start < blockEnd) {
            const size_t offset = start - blockStart;
            const size_t count = std::min(length, block->bytes - offset);
            std::memcpy(block->data + offset, bytes, count);
            bytes += count;
            start += count;
            length -= count;
        }
        blockStart = blockEnd;
    }
}

}  // namespace VRA::Shader
