#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VRA::Internal {

// One node of a parsed JSON document. Only the field of its kind carries data.
// Object members stay in document order; a repeated key gives two members.
class JsonValue {
public:
    enum class Kind : std::int32_t { Null = 0, Bool = 1, Number = 2, String = 3, Array = 4, Object = 5 };

    struct Member;

    Kind kind = Kind::Null;
    bool boolValue = false;
    double numberValue = 0.0;
    std::string stringValue;
    std::vector<JsonValue> items;
    std::vector<Member> members;

    // The first member named `key` (byte for byte), or null when there is
    // none or this is not an object.
    [[nodiscard]] const JsonValue* FindMember(std::string_view key) const noexcept;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

}  // namespace VRA::Internal
