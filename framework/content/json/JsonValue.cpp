#include "framework/content/json/JsonValue.h"

namespace VRA::Internal {

const JsonValue* JsonValue::FindMember(std::string_view key) const noexcept
{
    if (kind != Kind::Object) {
        return nullptr;
    }
    for (const Member& member : members) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

}  // namespace VRA::Internal
