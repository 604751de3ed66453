#include "framework/shader_translator/EffectBytes.h"

#include <cstring>

namespace VRA::Shader {

uint32_t effect_word_at(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16) |
           (static_cast<uint32_t>(at[3]) << 24);
}

uint32_t EffectCursor::word()
{
    if (left < 4) {
        left = 0;
        return 0;
    }
    const uint32_t value = effect_word_at(at);
    at += 4;
    left -= 4;
    return value;
}

void EffectCursor::skip(uint32_t bytes)
{
    const uint32_t taken = bytes < left ? bytes : left;
    at += taken;
    left -= taken;
}

char* effect_copy_text(const uint8_t* bytes, size_t length, const AllocatorPair& allocator)
{
    if (length >= maxAllocationBytes) {
        return nullptr;
    }
    auto* text = static_cast<char*>(allocator.bytes(length + 1));
    if (text == nullptr) {
        return nullptr;
    }
    if (length != 0) {
        std::memcpy(text, bytes, length);
    }
    text[length] = '\0';
    return text;
}

char* effect_read_string(const uint8_t* body, uint32_t bodyLength, uint32_t offset, const AllocatorPair& allocator,
                         bool* failed)
{
    if (offset > bodyLength || bodyLength - offset < 4) {
        return nullptr;
    }
    const uint32_t available = bodyLength - offset - 4;
    uint32_t length = effect_word_at(body + offset);
    length = length < available ? length : available;
    if (length == 0) {
        return nullptr;
    }
    char* text = effect_copy_text(body + offset + 4, length, allocator);
    if (text == nullptr) {
        *failed = true;
    }
    return text;
}

}  // namespace VRA::Shader
