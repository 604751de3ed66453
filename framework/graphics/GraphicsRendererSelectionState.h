#pragma once

#include "framework/graphics/GraphicsRendererFallbackRecord.h"
#include "framework/graphics/GraphicsRendererType.h"

#include <optional>
#include <string>
#include <vector>

namespace VRA::Internal {

// The one process-wide record of the renderer selection. Every field starts
// at a constant, so the record works before any static initialiser has run.
struct GraphicsRendererSelectionState {
    std::vector<GraphicsRendererType> available;
    GraphicsRendererType defaultType = GraphicsRendererType::STUB;
    bool published = false;
    std::optional<GraphicsRendererType> preferred;
    std::optional<GraphicsRendererType> environmentType;
    bool environmentRead = false;
    std::optional<std::string> environmentError;
    bool automaticFallback = false;
    std::vector<GraphicsRendererType> fallbackChain;
    std::optional<GraphicsRendererType> active;
    std::vector<GraphicsRendererFallbackRecord> history;
    bool latched = false;
    // Empty until computed.
    std::vector<GraphicsRendererType> attemptOrder;
};

GraphicsRendererSelectionState& SelectionState();

// The selected renderer first, then (with fallback on) the chain, each type
// once. A failing selection leaves the order empty and propagates.
void RebuildAttemptOrder();

}  // namespace VRA::Internal
