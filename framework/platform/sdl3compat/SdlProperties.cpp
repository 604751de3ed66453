#include "framework/platform/sdl3compat/SdlProperties.h"

#include "framework/platform/sdl3compat/SdlInit.h"

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace VRA::Platform::Sdl {

namespace {

using Value = std::variant<void*, std::int64_t, bool>;
using PropertySet = std::map<std::string, Value>;

struct PropertyStore {
    std::mutex mutex;
    std::map<PropertiesID, PropertySet> sets;
    PropertiesID nextId = 1;
};

PropertyStore& store()
{
    static PropertyStore* const instance = new PropertyStore();
    return *instance;
}

template <typename T>
bool setValue(PropertiesID properties, const char* name, T value)
{
    if (name == nullptr || *name == '\0') {
        return SetError("property name must not be empty");
    }
    PropertyStore& s = store();
    const std::lock_guard lock(s.mutex);
    const auto found = s.sets.find(properties);
    if (found == s.sets.end()) {
        return SetError("invalid property set");
    }
    found->second[name] = value;
    return true;
}

template <typename T>
T getValue(PropertiesID properties, const char* name, T defaultValue)
{
    if (name == nullptr) {
        return defaultValue;
    }
    PropertyStore& s = store();
    const std::lock_guard lock(s.mutex);
    const auto set = s.sets.find(properties);
    if (set == s.sets.end()) {
        return defaultValue;
    }
    const auto entry = set->second.find(name);
    if (entry == set->second.end() || !std::holds_alternative<T>(entry->second)) {
        return defaultValue;
    }
    return std::get<T>(entry->second);
}

}  // namespace

PropertiesID CreateProperties()
{
    PropertyStore& s = store();
    const std::lock_guard lock(s.mutex);
    const PropertiesID id = s.nextId++;
    s.sets.emplace(id, PropertySet{});
    return id;
}

void DestroyProperties(PropertiesID properties)
{
    PropertyStore& s = store();
    const std::lock_guard lock(s.mutex);
    s.sets.erase(properties);
}

bool SetPointerProperty(PropertiesID properties, const char* name, void* value)
{
    return setValue<void*>(properties, name, value);
}

bool SetNumberProperty(PropertiesID properties, const char* name, std::int64_t value)
{
    return setValue<std::int64_t>(properties, name, value);
}

bool SetBooleanProperty(PropertiesID properties, const char* name, bool value)
{
    return setValue<bool>(properties, name, value);
}

void* GetPointerProperty(PropertiesID properties, const char* name, void* defaultValue)
{
    return getValue<void*>(properties, name, defaultValue);
}

std::int64_t GetNumberProperty(PropertiesID properties, const char* name, std::int64_t defaultValue)
{
    return getValue<std::int64_t>(properties, name, defaultValue);
}

bool GetBooleanProperty(PropertiesID properties, const char* name, bool defaultValue)
{
    return getValue<bool>(properties, name, defaultValue);
}

bool HasProperty(PropertiesID properties, const char* name)
{
    if (name == nullptr) {
        return false;
    }
    PropertyStore& s = store();
    const std::lock_guard lock(s.mutex);
    const auto set = s.sets.find(properties);
    return set != s.sets.end() && set->second.count(name) != 0;
}

}  // namespace VRA::Platform::Sdl
