#include "framework/graphics/GraphicsRendererFallbackRecord.h"

#include <cstdint>
#include <iterator>

namespace VRA {

std::string_view getGraphicsRendererFallbackReasonName(GraphicsRendererFallbackReason reason)
{
    static constexpr std::string_view names[] = {
        "NotCompiledIn", "ProbeUnavailable", "InitializationFailed", "WindowKindConflict"};
    const auto index = static_cast<std::uint32_t>(reason);
    return index < std::size(names) ? names[index] : "UNKNOWN";
}

}  // namespace VRA
