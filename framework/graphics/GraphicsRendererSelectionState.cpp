#include "framework/graphics/GraphicsRendererSelectionState.h"

#include "framework/graphics/GraphicsRendererSelection.h"

#include <algorithm>

namespace VRA::Internal {

GraphicsRendererSelectionState& SelectionState()
{
    static GraphicsRendererSelectionState state;
    return state;
}

void RebuildAttemptOrder()
{
    GraphicsRendererSelectionState& state = SelectionState();
    state.attemptOrder.clear();
    const GraphicsRendererType selected = GraphicsRendererSelection::GetSelected();
    std::vector<GraphicsRendererType> order{selected};
    if (state.automaticFallback) {
        for (const GraphicsRendererType type : state.fallbackChain) {
            if (std::find(order.begin(), order.end(), type) == order.end()) {
                order.push_back(type);
            }
        }
    }
    state.attemptOrder = std::move(order);
}

}  // namespace VRA::Internal
