#pragma once

#include "framework/graphics/GraphicsRendererFallbackRecord.h"
#include "framework/graphics/GraphicsRendererType.h"

#include <span>
#include <string_view>

namespace VRA {

// Which renderer the first graphics device tries, and which next: the
// program's preference, else VRA_GRAPHICS_RENDERER, else the build's default,
// followed by the fallback chain. Once a device has its renderer the choice
// is latched and the setters refuse.
class GraphicsRendererSelection {
public:
    GraphicsRendererSelection() = delete;

    static void SetPreferred(GraphicsRendererType type);
    // The type's printed name, ASCII letter case ignored.
    static void SetPreferred(std::string_view name);
    static void SetFallbackChain(std::span<const GraphicsRendererType> chain);
    static void EnableAutomaticFallback(bool enable);
    static bool IsFallbackEnabled();

    static GraphicsRendererType GetSelected();
    static GraphicsRendererType GetActive();
    static std::span<const GraphicsRendererType> GetAvailable();
    static bool IsAvailable(GraphicsRendererType type);
    static bool IsLatched();
    static std::span<const GraphicsRendererFallbackRecord> GetFallbackHistory();

    // Back to no preference, no fallback, an unread environment and no latch;
    // what the build published stays.
    static void ResetForTestingEXT();
};

}  // namespace VRA
