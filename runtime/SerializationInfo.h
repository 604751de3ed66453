#pragma once

#include "runtime/SerializationException.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace System::Runtime::Serialization {

// Ordered name-to-value store filled and read when exceptions are serialised.
class SerializationInfo {
public:
    void AddValue(const std::string& name, std::any value);
    bool HasValue(const std::string& name) const;

    template <typename T>
    T GetValue(const std::string& name) const
    {
        const std::any& value = find(name);
        if (const T* held = std::any_cast<T>(&value)) {
            return *held;
        }
        throw SerializationException("The value '" + name + "' was not stored as the requested type.");
    }

    int getMemberCountProperty() const { return static_cast<int>(entries_.size()); }

private:
    const std::any& find(const std::string& name) const;

    std::vector<std::pair<std::string, std::any>> entries_;
};

}  // namespace System::Runtime::Serialization
