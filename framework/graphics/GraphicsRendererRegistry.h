#pragma once

#include "framework/graphics/GraphicsRendererType.h"
#include "framework/graphics/GraphicsRendererDescriptor.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// The renderers compiled into this build, in the order of the generated list;
// the first is the default. Each function builds the table on first use.
namespace VRA::Internal::Renderers::GraphicsRendererRegistry {

std::span<const GraphicsRendererDescriptor> All();
std::size_t Count();
// Null when the type is not compiled in.
const GraphicsRendererDescriptor* Find(GraphicsRendererType type);
// ASCII letter case is ignored; null when no name matches.
const GraphicsRendererDescriptor* Find(std::string_view name);
const GraphicsRendererDescriptor* Default();

// Replaces the table with the given descriptors (the first is the default)
// and publishes their types to the renderer selection, so that device and
// game tests run on fake renderers. Descriptors handed out earlier stay valid.
void PublishForTesting(std::vector<GraphicsRendererDescriptor> descriptors);
// Restores and republishes the compiled-in table.
void ResetForTesting();
// Rebuilds the table from the compiled-in list, for a renderer library that
// hands in its descriptor during start-up.
void RepublishCompiledIn();

}  // namespace VRA::Internal::Renderers::GraphicsRendererRegistry
