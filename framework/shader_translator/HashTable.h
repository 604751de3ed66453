#pragma once

// A fixed 256-bucket hash table on the caller's allocator. Found items move
// to the front of their bucket when keys are unique, so repeated lookups
// stay short without rehashing.

#include "framework/shader_translator/Allocator.h"

#include <cstdint>

namespace VRA::Shader {

using HashFunction = uint32_t (*)(const void* key, void* data);
using KeyMatchFunction = int (*)(const void* a, const void* b, void* data);
using ReleaseFunction = void (*)(const void* context, const void* key, const void* value, void* data);

struct HashItem {
    const void* key;
    const void* value;
    HashItem* next;
};

inline constexpr uint32_t hashTableSize = 256;

struct HashTable {
    HashItem** table;
    uint32_t table_len;
    int stackable;
    void* data;
    HashFunction hash;
    KeyMatchFunction keymatch;
    ReleaseFunction nuke;
    AllocatorPair allocator;
};

HashTable* hash_create(void* data, HashFunction hashFunction, KeyMatchFunction keyMatch,
                       ReleaseFunction release, int duplicatesAllowed, VRASHADER_malloc m,
                       VRASHADER_free f, void* d);
// 1 inserted, 0 key present (unique keys only), -1 out of memory.
int hash_insert(HashTable* table, const void* key, const void* value);
int hash_find(HashTable* table, const void* key, const void** value);
int hash_iter(const HashTable* table, const void* key, const void** value, void** iter);
int hash_iter_keys(const HashTable* table, const void** key, void** iter);
int hash_remove(HashTable* table, const void* key, const void* context);
void hash_destroy(HashTable* table, const void* context);

uint32_t hash_hash_string(const void* key, void* data);
int hash_keymatch_string(const void* a, const void* b, void* data);

// The string hash over exactly length bytes, each sign-extended.
uint32_t hashBytes(const char* text, size_t length);

}  // namespace VRA::Shader
