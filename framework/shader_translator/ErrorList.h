#pragma once

// Positioned error messages collected in the order found.

#include "framework/shader_translator/Allocator.h"

#include <cstdarg>

namespace VRA::Shader {

struct ErrorItem {
    VRASHADER_error error;
    ErrorItem* next;
};

struct ErrorList {
    ErrorItem head;
    ErrorItem* tail;
    int count;
    AllocatorPair allocator;
};

ErrorList* errorlist_create(VRASHADER_malloc m, VRASHADER_free f, void* d);
// 1 added, 0 out of memory or a text that cannot be formatted (nothing added).
int errorlist_add(ErrorList* list, const char* filename, int position, const char* text);
int errorlist_add_fmt(ErrorList* list, const char* filename, int position, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int errorlist_add_va(ErrorList* list, const char* filename, int position, const char* format, va_list va)
    __attribute__((format(printf, 4, 0)));
int errorlist_count(const ErrorList* list);
// The caller owns the array and its texts; the list is left empty.
VRASHADER_error* errorlist_flatten(ErrorList* list);
void errorlist_destroy(ErrorList* list);

}  // namespace VRA::Shader
