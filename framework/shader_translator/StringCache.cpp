#include "framework/shader_translator/StringCache.h"

#include "framework/shader_translator/HashTable.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace VRA::Shader {

StringCache* stringcache_create(VRASHADER_malloc m, VRASHADER_free f, void* d)
{
    const AllocatorPair allocator{m, f, d};
    auto* cache = static_cast<StringCache*>(allocator.bytes(sizeof(StringCache)));
    if (cache == nullptr) {
        return nullptr;
    }
    cache->hashtable = static_cast<StringCacheNode**>(allocator.array(hashTableSize, sizeof(StringCacheNode*)));
    if (cache->hashtable == nullptr) {
        allocator.free(cache);
        return nullptr;
    }
    std::memset(cache->hashtable, 0, hashTableSize * sizeof(StringCacheNode*));
    cache->table_size = hashTableSize;
    cache->allocator = allocator;
    return cache;
}

const char* stringcache_len_internal(StringCache* cache, const char* text, size_t length, int add)
{
    const uint32_t bucket = hashBytes(text, length) & (cache->table_size - 1);
    StringCacheNode* previous = nullptr;
    for (StringCacheNode* node = cache->hashtable[bucket]; node != nullptr; previous = node, node = node->next) {
        if (std::strncmp(node->text, text, length) != 0 || node->text[length] != '\0') {
            continue;
        }
        if (previous != nullptr) {
            previous->next = node->next;
            node->next = cache->hashtable[bucket];
            cache->hashtable[bucket] = node;
        }
        return node->text;
    }
    if (!add || length >= maxAllocationBytes - sizeof(StringCacheNode)) {
        return nullptr;
    }
    auto* node = static_cast<StringCacheNode*>(cache->allocator.bytes(sizeof(StringCacheNode) + length + 1));
    if (node == nullptr) {
        return nullptr;
    }
    node->text = reinterpret_cast<char*>(node + 1);
    std::memcpy(node->text, text, length);
    node->text[length] = '\0';
    node->next = cache->hashtable[bucket];
    cache->hashtable[bucket] = node;
    return node->text;
}

const char* stringcache_len(StringCache* cache, const char* text, size_t length)
{
    return stringcache_len_internal(cache, text, length, 1);
}

const char* stringcache(StringCache* cache, const char* text)
{
    return stringcache_len(cache, text, std::strlen(text));
}

int stringcache_iscached(StringCache* cache, const char* text)
{
    return stringcache_len_internal(cache, text, std::strlen(text), 0) != nullptr;
}

const char* stringcache_fmt(StringCache* cache, const char* format, ...)
{
    char stackText[128];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(stackText, sizeof(stackText), format, arguments);
    va_end(arguments);
    if (length < 0) {
        return nullptr;
    }
    if (static_cast<size_t>(length) < sizeof(stackText)) {
        return stringcache_len(cache, stackText, static_cast<size_t>(length));
    }
    auto* longText = static_cast<char*>(cache->allocator.bytes(static_cast<size_t>(length) + 1));
    if (longText == nullptr) {
        return nullptr;
    }
    va_start(arguments, format);
    std::vsnprintf(longText, static_cast<size_t>(length) + 1, format, arguments);
    va_end(arguments);
    const char* cached = stringcache_len(cache, longText, static_cast<size_t>(length));
    cache->allocator.free(longText);
    return cached;
}

void stringcache_destroy(StringCache* cache)
{
    if (cache == nullptr) {
        return;
    }
    for (uint32_t bucket = 0; bucket < cache->table_size; ++bucket) {
        StringCacheNode* node = cache->hashtable[bucket];
        while (node != nullptr) {
            StringCacheNode* next = node->next;
            cache->allocator.free(node);
            node = next;
        }
    }
    const AllocatorPair allocator = cache->allocator;
    allocator.free(cache->hashtable);
    allocator.free(cache);
}

}  // namespace VRA::Shader
