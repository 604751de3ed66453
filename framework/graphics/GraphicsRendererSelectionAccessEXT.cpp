#include "framework/graphics/GraphicsRendererSelectionAccessEXT.h"

#include "framework/graphics/GraphicsRendererSelectionState.h"
#include "framework/platform/Logger.h"

#include <string>

namespace VRA {

void GraphicsRendererSelectionAccessEXT::PublishAvailable(
    std::span<const GraphicsRendererType> available, GraphicsRendererType defaultType)
{
    Internal::GraphicsRendererSelectionState& state = Internal::SelectionState();
    state.available.assign(available.begin(), available.end());
    state.defaultType = defaultType;
    state.published = true;
    state.attemptOrder.clear();
}

void GraphicsRendererSelectionAccessEXT::Latch(GraphicsRendererType type)
{
    Internal::GraphicsRendererSelectionState& state = Internal::SelectionState();
    state.active = type;
    state.latched = true;
}

std::span<const GraphicsRendererType> GraphicsRendererSelectionAccessEXT::GetAttemptOrder()
{
    Internal::GraphicsRendererSelectionState& state = Internal::SelectionState();
    if (state.attemptOrder.empty()) {
        Internal::RebuildAttemptOrder();
    }
    return state.attemptOrder;
}

void GraphicsRendererSelectionAccessEXT::RecordFallback(const GraphicsRendererFallbackRecord& record)
{
    Internal::SelectionState().history.push_back(record);
    Logger::Warn("graphics renderer " + std::string(getGraphicsRendererName(record.type)) + " was not used ("
            + std::string(getGraphicsRendererFallbackReasonName(record.reason)) + "): " + record.message,
        LogCategory::RENDER);
}

}  // namespace VRA
