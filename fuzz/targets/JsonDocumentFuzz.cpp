// Any text through the JSON reader: it either throws its own exception or
// returns a tree no deeper than its nesting limit, having read the whole text.
#include "framework/content/json/JsonParseException.h"
#include "framework/content/json/JsonParser.h"
#include "fuzz/FuzzRequire.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using VRA::Fuzz::requireThat;
using VRA::Internal::JsonValue;

std::uint64_t ContainerDepth(const JsonValue& value)
{
    std::uint64_t deepest = 0;
    for (const JsonValue& item : value.items) {
        deepest = std::max(deepest, ContainerDepth(item));
    }
    for (const JsonValue::Member& member : value.members) {
        deepest = std::max(deepest, ContainerDepth(member.value));
    }
    const bool container = value.kind == JsonValue::Kind::Array || value.kind == JsonValue::Kind::Object;
    return deepest + (container ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    VRA::Internal::Detail::JsonParser parser{text, 0};
    try {
        const JsonValue root = parser.ParseDocument();
        requireThat(parser.position == text.size());
        requireThat(ContainerDepth(root) <= VRA::Internal::Detail::JsonParser::kMaxNesting);
        requireThat(root.kind != JsonValue::Kind::Number || std::isfinite(root.numberValue));
    } catch (const VRA::Internal::JsonParseException&) {
    }
    return 0;
}
