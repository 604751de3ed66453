#pragma once

#include "framework/graphics/ModelPointerCollection.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/KeyNotFoundException.h"

#include <string>

namespace VRA::Internal::Graphics {

// A pointer collection that also finds items by name; ParamName is the
// argument an empty name is reported against.
template <typename T, const char* ParamName>
class ModelNamedCollection : public ModelPointerCollection<T> {
public:
    using ModelPointerCollection<T>::ModelPointerCollection;
    using ModelPointerCollection<T>::operator[];

    // Fails with KeyNotFoundException on a miss.
    T* operator[](const std::string& name) const
    {
        T* found = nullptr;
        if (!TryGetValue(name, found)) {
            throw System::Collections::Generic::KeyNotFoundException("The given key was not present in the dictionary.");
        }
        return found;
    }

    // The first non-null item of exactly that name; an empty name is refused.
    bool TryGetValue(const std::string& name, T*& out) const
    {
        if (name.empty()) {
            throw System::ArgumentNullException(ParamName);
        }
        for (T* item : this->ItemsInternal()) {
            if (item != nullptr && item->getNameProperty() == name) {
                out = item;
                return true;
            }
        }
        out = nullptr;
        return false;
    }
};

}  // namespace VRA::Internal::Graphics
