#include "runtime/SerializationInfo.h"

#include <algorithm>

namespace System::Runtime::Serialization {

void SerializationInfo::AddValue(const std::string& name, std::any value)
{
    if (name.empty()) {
        throw SerializationException("A serialized value's name cannot be empty.");
    }
    if (HasValue(name)) {
        throw SerializationException("The value '" + name + "' has already been added to this SerializationInfo.");
    }
    entries_.emplace_back(name, std::move(value));
}

bool SerializationInfo::HasValue(const std::string& name) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == name; });
}

const std::any& SerializationInfo::find(const std::string& name) const
{
    for (const auto& entry : entries_) {
        if (entry.first == name) {
            return entry.second;
        }
    }
    throw SerializationException("No value named '" + name + "' was added to this SerializationInfo.");
}

}  // namespace System::Runtime::Serialization
