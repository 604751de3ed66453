#pragma once

#include <cstdint>
#include <unordered_map>

namespace VRA::Internal::Input {

// How the renderer presenting into a window maps window positions to the back
// buffer the game draws in (scaling, letterboxing). Each answers false, leaving
// its outputs alone, when it cannot convert or the point misses the image.
class IWindowCoordinateMapping {
public:
    virtual ~IWindowCoordinateMapping() = default;
    virtual bool TransformWindowToLogical(float x, float y, float& logicalX, float& logicalY) const = 0;
    virtual bool TransformLogicalToWindow(float x, float y, float& windowX, float& windowY) const = 0;
};

// Platform window id to the mapping of the renderer presenting into it. A
// renderer adds itself when created for a window and removes itself when
// destroyed; the input classes only look ids up. Game thread only.
std::unordered_map<std::uint32_t, const IWindowCoordinateMapping*>& windowCoordinateMappings();

// The outputs start as the inputs and change only when the window's renderer
// converts the point.
bool WindowToLogical(std::uint32_t windowId, float x, float y, float& logicalX, float& logicalY);
bool LogicalToWindow(std::uint32_t windowId, float x, float y, float& windowX, float& windowY);

// Truncates toward zero, saturating at the int32 range; NaN gives 0.
std::int32_t TruncateToInt32(float value);

}  // namespace VRA::Internal::Input
