#pragma once

// Watches on the graphics library's process-wide state: the renderer registry,
// the renderer selection and the adapter's device-type switches.

#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/GraphicsRendererSelection.h"
#include "testsupport/ProcessStateWatch.h"

#include <string>

namespace VraTest {

inline std::string DescribeRendererRegistry()
{
    std::string text;
    for (const auto& descriptor : VRA::Internal::Renderers::GraphicsRendererRegistry::All()) {
        text += std::string(descriptor.rendererName) + " ";
    }
    return text;
}

inline std::string DescribeRendererSelection()
{
    return std::string(VRA::GraphicsRendererSelection::IsLatched() ? "latched" : "open") +
           (VRA::GraphicsRendererSelection::IsFallbackEnabled() ? ", fallback" : "") + ", history " +
           std::to_string(VRA::GraphicsRendererSelection::GetFallbackHistory().size());
}

inline std::string DescribeAdapterSwitches()
{
    using Microsoft::Xna::Framework::Graphics::GraphicsAdapter;
    return std::string(GraphicsAdapter::getUseNullDeviceProperty() ? "null " : "") +
           (GraphicsAdapter::getUseReferenceDeviceProperty() ? "reference" : "");
}

inline const ProcessStateWatch rendererRegistryWatch("renderer registry", DescribeRendererRegistry);
inline const ProcessStateWatch rendererSelectionWatch("renderer selection", DescribeRendererSelection);
inline const ProcessStateWatch adapterSwitchesWatch("adapter device switches", DescribeAdapterSwitches);

}  // namespace VraTest
