#pragma once

#include "framework/graphics/GraphicsRendererFallbackRecord.h"
#include "framework/graphics/GraphicsRendererType.h"

#include <span>

namespace VRA {

// The framework's own side of the renderer selection: the renderer registry
// publishes what is compiled in, the graphics device walks the attempt order,
// records the renderers it passes over and latches the one it uses.
class GraphicsRendererSelectionAccessEXT {
public:
    GraphicsRendererSelectionAccessEXT() = delete;

    static void PublishAvailable(std::span<const GraphicsRendererType> available, GraphicsRendererType defaultType);
    static void Latch(GraphicsRendererType type);
    static std::span<const GraphicsRendererType> GetAttemptOrder();
    // Also logs a warning.
    static void RecordFallback(const GraphicsRendererFallbackRecord& record);
};

}  // namespace VRA
