#pragma once

#include "framework/graphics/GraphicsRendererType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VRA {

enum class GraphicsRendererFallbackReason : std::int32_t {
    NotCompiledIn = 0,
    ProbeUnavailable = 1,
    InitializationFailed = 2,
    WindowKindConflict = 3,
};

// The enumerator's own name; "UNKNOWN" outside the enumeration.
std::string_view getGraphicsRendererFallbackReasonName(GraphicsRendererFallbackReason reason);

// One renderer that was tried and not used, and why.
struct GraphicsRendererFallbackRecord {
    GraphicsRendererType type = GraphicsRendererType::STUB;
    GraphicsRendererFallbackReason reason = GraphicsRendererFallbackReason::NotCompiledIn;
    std::string message;
};

}  // namespace VRA
