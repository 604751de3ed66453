#include "framework/shader_translator/StringMap.h"

#include <cstring>

namespace VRA::Shader {

void stringmap_nuke_noop(const void*, const void*, const void*, void*) {}

void stringmap_nuke(const void*, const void* key, const void* value, void* map)
{
    const auto* table = static_cast<const StringMap*>(map);
    table->allocator.free(const_cast<void*>(key));
    table->allocator.free(const_cast<void*>(value));
}

StringMap* stringmap_create(int copy, VRASHADER_malloc m, VRASHADER_free f, void* d)
{
    ReleaseFunction release = copy ? stringmap_nuke : stringmap_nuke_noop;
    StringMap* map = hash_create(nullptr, hash_hash_string, hash_keymatch_string, release, 0, m, f, d);
    if (map != nullptr) {
        map->data = map;
    }
    return map;
}

namespace {

char* copyMapText(const AllocatorPair& allocator, const char* text)
{
    const size_t bytes = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(allocator.bytes(bytes));
    if (copy != nullptr) {
        std::memcpy(copy, text, bytes);
    }
    return copy;
}

}  // namespace

int stringmap_insert(StringMap* map, const char* key, const char* value)
{
    if (map->nuke == stringmap_nuke_noop) {
        return hash_insert(map, key, value);
    }
    const AllocatorPair& allocator = map->allocator;
    char* keyCopy = copyMapText(allocator, key);
    char* valueCopy = value == nullptr ? nullptr : copyMapText(allocator, value);
    if (keyCopy == nullptr || (value != nullptr && valueCopy == nullptr)) {
        allocator.free(keyCopy);
        allocator.free(valueCopy);
        return -1;
    }
    const int result = hash_insert(map, keyCopy, valueCopy);
    if (result != 1) {
        allocator.free(keyCopy);
        allocator.free(valueCopy);
    }
    return result;
}

int stringmap_find(StringMap* map, const char* key, const char** value)
{
    const void* found = nullptr;
    const int result = hash_find(map, key, &found);
    if (value != nullptr) {
        *value = static_cast<const char*>(found);
    }
    return result;
}

int stringmap_remove(StringMap* map, const char* key)
{
    return hash_remove(map, key, nullptr);
}

void stringmap_destroy(StringMap* map)
{
    hash_destroy(map, nullptr);
}

}  // namespace VRA::Shader
