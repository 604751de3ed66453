#include "framework/shader_translator/HashTable.h"

#include <cstring>

namespace VRA::Shader {

uint32_t hashBytes(const char* text, size_t length)
{
    uint32_t hash = 5381;
    for (size_t i = 0; i < length; ++i) {
        const auto signedByte = static_cast<int32_t>(static_cast<int8_t>(text[i]));
        hash = (hash * 33) ^ static_cast<uint32_t>(signedByte);
    }
    return hash;
}

uint32_t hash_hash_string(const void* key, void*)
{
    const auto* text = static_cast<const char*>(key);
    return hashBytes(text, std::strlen(text));
}

int hash_keymatch_string(const void* a, const void* b, void*)
{
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b)) == 0;
}

namespace {

uint32_t bucketOf(const HashTable* table, const void* key)
{
    return table->hash(key, table->data) & (table->table_len - 1);
}

}  // namespace

HashTable* hash_create(void* data, HashFunction hashFunction, KeyMatchFunction keyMatch,
                       ReleaseFunction release, int duplicatesAllowed, VRASHADER_malloc m,
                       VRASHADER_free f, void* d)
{
    const AllocatorPair allocator{m, f, d};
    auto* table = static_cast<HashTable*>(allocator.bytes(sizeof(HashTable)));
    if (table == nullptr) {
        return nullptr;
    }
    table->table = static_cast<HashItem**>(allocator.array(hashTableSize, sizeof(HashItem*)));
    if (table->table == nullptr) {
        allocator.free(table);
        return nullptr;
    }
    std::memset(table->table, 0, hashTableSize * sizeof(HashItem*));
    table->table_len = hashTableSize;
    table->stackable = duplicatesAllowed;
    table->data = data;
    table->hash = hashFunction;
    table->keymatch = keyMatch;
    table->nuke = release;
    table->allocator = allocator;
    return table;
}

int hash_find(HashTable* table, const void* key, const void** value)
{
    const uint32_t bucket = bucketOf(table, key);
    HashItem* previous = nullptr;
    for (HashItem* item = table->table[bucket]; item != nullptr; previous = item, item = item->next) {
        if (!table->keymatch(key, item->key, table->data)) {
            continue;
        }
        if (value != nullptr) {
            *value = item->value;
        }
        if (previous != nullptr && !table->stackable) {
            previous->next = item->next;
            item->next = table->table[bucket];
            table->table[bucket] = item;
        }
        return 1;
    }
    return 0;
}

int hash_insert(HashTable* table, const void* key, const void* value)
{
    if (!table->stackable && hash_find(table, key, nullptr)) {
        return 0;
    }
    auto* item = static_cast<HashItem*>(table->allocator.bytes(sizeof(HashItem)));
    if (item == nullptr) {
        return -1;
    }
    const uint32_t bucket = bucketOf(table, key);
    item->key = key;
    item->value = value;
    item->next = table->table[bucket];
    table->table[bucket] = item;
    return 1;
}

int hash_iter(const HashTable* table, const void* key, const void** value, void** iter)
{
    auto* item = static_cast<HashItem*>(*iter);
    item = item == nullptr ? table->table[bucketOf(table, key)] : item->next;
    for (; item != nullptr; item = item->next) {
        if (table->keymatch(key, item->key, table->data)) {
            *value = item->value;
            *iter = item;
            return 1;
        }
    }
    *value = nullptr;
    *iter = nullptr;
    return 0;
}

int hash_iter_keys(const HashTable* table, const void** key, void** iter)
{
    auto* item = static_cast<HashItem*>(*iter);
    uint32_t bucket = 0;
    if (item != nullptr) {
        bucket = bucketOf(table, item->key) + 1;
        item = item->next;
    }
    while (item == nullptr && bucket < table->table_len) {
        item = table->table[bucket++];
    }
    *iter = item;
    *key = item == nullptr ? nullptr : item->key;
    return item != nullptr;
}

int hash_remove(HashTable* table, const void* key, const void* context)
{
    const uint32_t bucket = bucketOf(table, key);
    HashItem* previous = nullptr;
    for (HashItem* item = table->table[bucket]; item != nullptr; previous = item, item = item->next) {
        if (!table->keymatch(key, item->key, table->data)) {
            continue;
        }
        if (previous == nullptr) {
            table->table[bucket] = item->next;
        } else {
            previous->next = item->next;
        }
        table->nuke(context, item->key, item->value, table->data);
        table->allocator.free(item);
        return 1;
    }
    return 0;
}

void hash_destroy(HashTable* table, const void* context)
{
    const AllocatorPair allocator = table->allocator;
    for (uint32_t bucket = 0; bucket < table->table_len; ++bucket) {
        HashItem* item = table->table[bucket];
        while (item != nullptr) {
            HashItem* next = item->next;
            table->nuke(context, item->key, item->value, table->data);
            allocator.free(item);
            item = next;
        }
    }
    allocator.free(table->table);
    allocator.free(table);
}

}  // namespace VRA::Shader
