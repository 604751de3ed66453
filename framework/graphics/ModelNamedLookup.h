#pragma once

#include "runtime/ArgumentNullException.h"
#include "runtime/KeyNotFoundException.h"

#include <string>
#include <vector>

namespace VRA::Internal::Graphics {

// The first non-null item of exactly that name; an empty name is refused.
template <typename T>
bool TryGetNamedModelItem(const std::vector<T*>& items, const std::string& name, const char* paramName, T*& out)
{
    if (name.empty()) {
        throw System::ArgumentNullException(paramName);
    }
    for (T* item : items) {
        if (item != nullptr && item->getNameProperty() == name) {
            out = item;
            return true;
        }
    }
    out = nullptr;
    return false;
}

template <typename T>
T* GetNamedModelItem(const std::vector<T*>& items, const std::string& name, const char* paramName)
{
    T* found = nullptr;
    if (!TryGetNamedModelItem(items, name, paramName, found)) {
        throw System::Collections::Generic::KeyNotFoundException("The given key was not present in the dictionary.");
    }
    return found;
}

}  // namespace VRA::Internal::Graphics
