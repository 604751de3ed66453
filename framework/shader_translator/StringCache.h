#pragma once

// Interned texts: one shared copy per distinct text, owned by the cache.

#include "framework/shader_translator/Allocator.h"

#include <cstdint>

namespace VRA::Shader {

struct StringCacheNode {
    char* text;
    StringCacheNode* next;
};

struct StringCache {
    StringCacheNode** hashtable;
    uint32_t table_size;
    AllocatorPair allocator;
};

StringCache* stringcache_create(VRASHADER_malloc m, VRASHADER_free f, void* d);
const char* stringcache(StringCache* cache, const char* text);
const char* stringcache_len(StringCache* cache, const char* text, size_t length);
int stringcache_iscached(StringCache* cache, const char* text);
const char* stringcache_fmt(StringCache* cache, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// With add clear the lookup never inserts.
const char* stringcache_len_internal(StringCache* cache, const char* text, size_t length, int add);
void stringcache_destroy(StringCache* cache);

}  // namespace VRA::Shader
