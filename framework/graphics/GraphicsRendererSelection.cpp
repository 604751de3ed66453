#include "framework/graphics/GraphicsRendererSelection.h"

#include "framework/graphics/GraphicsRendererSelectionState.h"
#include "framework/graphics/RetiredGraphicsRenderers.h"

#include "runtime/ArgumentException.h"
#include "runtime/AsciiText.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace VRA {

namespace {

using Internal::GraphicsRendererSelectionState;
using Internal::SelectionState;

constexpr int rendererTypeCount = 10;

std::optional<GraphicsRendererType> TypeNamed(std::string_view name)
{
    for (int value = 0; value < rendererTypeCount; ++value) {
        const auto type = static_cast<GraphicsRendererType>(value);
        if (System::detail::EqualsIgnoringAsciiCase(name, getGraphicsRendererName(type))) {
            return type;
        }
    }
    return std::nullopt;
}

std::string AvailableList()
{
    const GraphicsRendererSelectionState& state = SelectionState();
    if (state.available.empty()) {
        return "<none>";
    }
    std::string list;
    for (const GraphicsRendererType type : state.available) {
        if (!list.empty()) {
            list += ", ";
        }
        list += getGraphicsRendererName(type);
    }
    return list;
}

std::optional<std::string> NotCompiledInMessage(GraphicsRendererType type)
{
    const GraphicsRendererSelectionState& state = SelectionState();
    if (!state.published || state.automaticFallback || GraphicsRendererSelection::IsAvailable(type)) {
        return std::nullopt;
    }
    const std::string name(getGraphicsRendererName(type));
    return "VRA::GraphicsRendererSelection: the " + name + " renderer is not compiled into this build. Available: "
        + AvailableList() + ". Rebuild with -DVRA_GRAPHICS_RENDERER=" + name
        + ", or configure a fallback chain with SetFallbackChain().";
}

std::string UnrecognizedNameMessage(std::string_view text)
{
    const std::string quoted = "\"" + std::string(text) + "\"";
    for (const Internal::RetiredGraphicsRenderer& row : Internal::RetiredGraphicsRenderers()) {
        if (System::detail::EqualsIgnoringAsciiCase(text, row.name)) {
            return quoted + " names the " + std::string(row.name)
                + " graphics renderer, which VRA has retired; its C ABI value " + std::to_string(row.cAbiValue)
                + " stays permanently reserved and no surviving renderer stands in for it "
                  "(docs/removed-renderers.md). Available in this build: "
                + AvailableList();
        }
    }
    return quoted + " does not name any VRA graphics renderer. Available in this build: " + AvailableList();
}

int Rank(GraphicsRendererType type)
{
    switch (type) {
    case GraphicsRendererType::OPENGLES3:
    case GraphicsRendererType::OPENGL33:
    case GraphicsRendererType::DIRECTX9:
        return 0;
    case GraphicsRendererType::WEBGL2:
    case GraphicsRendererType::WEBGPU:
    case GraphicsRendererType::SDLGPU:
        return 1;
    case GraphicsRendererType::SOFTWARE:
        return 12;
    case GraphicsRendererType::HEADLESS:
        return 21;
    case GraphicsRendererType::STUB:
        return 100;
    case GraphicsRendererType::LEGACY3D:
        break;
    }
    return 2;
}

std::vector<GraphicsRendererType> BuildAutomaticChain()
{
    std::vector<GraphicsRendererType> chain = SelectionState().available;
    std::stable_sort(chain.begin(), chain.end(),
        [](GraphicsRendererType a, GraphicsRendererType b) { return Rank(a) < Rank(b); });
    return chain;
}

void ThrowIfLatched(const char* operation)
{
    const GraphicsRendererSelectionState& state = SelectionState();
    if (!state.latched) {
        return;
    }
    const std::string active = state.active ? std::string(getGraphicsRendererName(*state.active)) : "<none>";
    throw System::InvalidOperationException(std::string("VRA::GraphicsRendererSelection::") + operation
        + " was called after VRA had already begun using the " + active
        + " renderer. The graphics renderer must be selected before the first GraphicsDevice is constructed; it "
          "cannot be changed afterwards.");
}

// Reads VRA_GRAPHICS_RENDERER once; a refused value is kept as a sticky error.
void ReadEnvironmentOnce()
{
    GraphicsRendererSelectionState& state = SelectionState();
    if (state.environmentRead) {
        return;
    }
    state.environmentRead = true;
    const char* value = std::getenv("VRA_GRAPHICS_RENDERER");
    if (value == nullptr || *value == '\0') {
        return;
    }
    const std::optional<GraphicsRendererType> type = TypeNamed(value);
    if (!type) {
        state.environmentError = "VRA_GRAPHICS_RENDERER=" + UnrecognizedNameMessage(value);
        return;
    }
    if (std::optional<std::string> message = NotCompiledInMessage(*type)) {
        state.environmentError = std::move(message);
        return;
    }
    state.environmentError.reset();
    state.environmentType = type;
}

}  // namespace

void GraphicsRendererSelection::SetPreferred(GraphicsRendererType type)
{
    ThrowIfLatched("SetPreferred");
    if (const std::optional<std::string> message = NotCompiledInMessage(type)) {
        throw System::InvalidOperationException(*message);
    }
    SelectionState().preferred = type;
    Internal::RebuildAttemptOrder();
}

void GraphicsRendererSelection::SetPreferred(std::string_view name)
{
    const std::optional<GraphicsRendererType> type = TypeNamed(name);
    if (!type) {
        throw System::ArgumentException(UnrecognizedNameMessage(name), std::string("name"));
    }
    SetPreferred(*type);
}

void GraphicsRendererSelection::SetFallbackChain(std::span<const GraphicsRendererType> chain)
{
    ThrowIfLatched("SetFallbackChain");
    GraphicsRendererSelectionState& state = SelectionState();
    state.fallbackChain.assign(chain.begin(), chain.end());
    state.automaticFallback = true;
    Internal::RebuildAttemptOrder();
}

void GraphicsRendererSelection::EnableAutomaticFallback(bool enable)
{
    ThrowIfLatched("EnableAutomaticFallback");
    GraphicsRendererSelectionState& state = SelectionState();
    state.automaticFallback = enable;
    state.fallbackChain = enable ? BuildAutomaticChain() : std::vector<GraphicsRendererType>{};
    Internal::RebuildAttemptOrder();
}

bool GraphicsRendererSelection::IsFallbackEnabled()
{
    return SelectionState().automaticFallback;
}

GraphicsRendererType GraphicsRendererSelection::GetSelected()
{
    const GraphicsRendererSelectionState& state = SelectionState();
    if (state.preferred) {
        return *state.preferred;
    }
    ReadEnvironmentOnce();
    if (state.environmentError) {
        throw System::InvalidOperationException(*state.environmentError);
    }
    return state.environmentType.value_or(state.defaultType);
}

GraphicsRendererType GraphicsRendererSelection::GetActive()
{
    const GraphicsRendererSelectionState& state = SelectionState();
    if (!state.active) {
        throw System::InvalidOperationException(
            "VRA::GraphicsRendererSelection::GetActive() was called before any graphics renderer had been created. "
            "Use GetSelected() for the renderer VRA will attempt.");
    }
    return *state.active;
}

std::span<const GraphicsRendererType> GraphicsRendererSelection::GetAvailable()
{
    return SelectionState().available;
}

bool GraphicsRendererSelection::IsAvailable(GraphicsRendererType type)
{
    const std::vector<GraphicsRendererType>& available = SelectionState().available;
    return std::find(available.begin(), available.end(), type) != available.end();
}

bool GraphicsRendererSelection::IsLatched()
{
    return SelectionState().latched;
}

std::span<const GraphicsRendererFallbackRecord> GraphicsRendererSelection::GetFallbackHistory()
{
    return SelectionState().history;
}

void GraphicsRendererSelection::ResetForTestingEXT()
{
    GraphicsRendererSelectionState& state = SelectionState();
    state.preferred.reset();
    state.environmentType.reset();
    state.environmentRead = false;
    state.environmentError.reset();
    state.automaticFallback = false;
    state.fallbackChain.clear();
    state.active.reset();
    state.history.clear();
    state.latched = false;
    state.attemptOrder.clear();
}

}  // namespace VRA
