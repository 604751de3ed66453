#pragma once

// A hash table keyed by NUL-terminated texts. A copying map owns copies of
// its keys and values and releases them with the items.

#include "framework/shader_translator/HashTable.h"

namespace VRA::Shader {

using StringMap = HashTable;

StringMap* stringmap_create(int copy, VRASHADER_malloc m, VRASHADER_free f, void* d);
int stringmap_insert(StringMap* map, const char* key, const char* value);
int stringmap_find(StringMap* map, const char* key, const char** value);
int stringmap_remove(StringMap* map, const char* key);
void stringmap_destroy(StringMap* map);

void stringmap_nuke(const void* context, const void* key, const void* value, void* map);
void stringmap_nuke_noop(const void* context, const void* key, const void* value, void* map);

}  // namespace VRA::Shader
