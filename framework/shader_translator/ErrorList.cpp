#include "framework/shader_translator/ErrorList.h"

#include <cstdio>
#include <cstring>

namespace VRA::Shader {

ErrorList* errorlist_create(VRASHADER_malloc m, VRASHADER_free f, void* d)
{
    const AllocatorPair allocator{m, f, d};
    auto* list = static_cast<ErrorList*>(allocator.bytes(sizeof(ErrorList)));
    if (list == nullptr) {
        return nullptr;
    }
    std::memset(&list->head, 0, sizeof(list->head));
    list->tail = &list->head;
    list->count = 0;
    list->allocator = allocator;
    return list;
}

int errorlist_add(ErrorList* list, const char* filename, int position, const char* text)
{
    return errorlist_add_fmt(list, filename, position, "%s", text);
}

int errorlist_add_fmt(ErrorList* list, const char* filename, int position, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = errorlist_add_va(list, filename, position, format, arguments);
    va_end(arguments);
    return result;
}

namespace {

char* copyErrorFileName(const AllocatorPair& allocator, const char* filename)
{
    const size_t bytes = std::strlen(filename) + 1;
    auto* copy = static_cast<char*>(allocator.bytes(bytes));
    if (copy != nullptr) {
        std::memcpy(copy, filename, bytes);
    }
    return copy;
}

// The formatted text in a new block, or null.
char* formatErrorText(const AllocatorPair& allocator, const char* format, va_list va)
{
    char stackText[128];
    va_list first;
    va_copy(first, va);
    const int length = std::vsnprintf(stackText, sizeof(stackText), format, first);
    va_end(first);
    if (length < 0) {
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(length) + 1;
    auto* text = static_cast<char*>(allocator.bytes(bytes));
    if (text == nullptr) {
        return nullptr;
    }
    if (bytes <= sizeof(stackText)) {
        std::memcpy(text, stackText, bytes);
    } else {
        va_list second;
        va_copy(second, va);
        std::vsnprintf(text, bytes, format, second);
        va_end(second);
    }
    return text;
}

}  // namespace

int errorlist_add_va(ErrorList* list, const char* filename, int position, const char* format, va_list va)
{
    const AllocatorPair& allocator = list->allocator;
    auto* item = static_cast<ErrorItem*>(allocator.bytes(sizeof(ErrorItem)));
    if (item == nullptr) {
        return 0;
    }
    char* filenameCopy = nullptr;
    if (filename != nullptr) {
        filenameCopy = copyErrorFileName(allocator, filename);
        if (filenameCopy == nullptr) {
            allocator.free(item);
            return 0;
        }
    }
    char* text = formatErrorText(allocator, format, va);
    if (text == nullptr) {
        allocator.free(filenameCopy);
        allocator.free(item);
        return 0;
    }
    item->error.error = text;
    item->error.filename = filenameCopy;
    item->error.error_position = position;
    item->next = nullptr;
    list->tail->next = item;
    list->tail = item;
    ++list->count;
    return 1;
}

int errorlist_count(const ErrorList* list)
{
    return list->count;
}

VRASHADER_error* errorlist_flatten(ErrorList* list)
{
    if (list->count == 0) {
        return nullptr;
    }
    auto* errors = static_cast<VRASHADER_error*>(
        list->allocator.array(static_cast<size_t>(list->count), sizeof(VRASHADER_error)));
    if (errors == nullptr) {
        return nullptr;
    }
    ErrorItem* item = list->head.next;
    for (int i = 0; i < list->count; ++i) {
        ErrorItem* next = item->next;
        errors[i] = item->error;
        list->allocator.free(item);
        item = next;
    }
    list->head.next = nullptr;
    list->tail = &list->head;
    list->count = 0;
    return errors;
}

void errorlist_destroy(ErrorList* list)
{
    if (list == nullptr) {
        return;
    }
    ErrorItem* item = list->head.next;
    while (item != nullptr) {
        ErrorItem* next = item->next;
        list->allocator.free(const_cast<char*>(item->error.error));
        list->allocator.free(const_cast<char*>(item->error.filename));
        list->allocator.free(item);
        item = next;
    }
    const AllocatorPair allocator = list->allocator;
    allocator.free(list);
}

}  // namespace VRA::Shader
