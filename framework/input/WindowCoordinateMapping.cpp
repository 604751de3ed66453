#include "framework/input/WindowCoordinateMapping.h"

#include <cmath>

namespace VRA::Internal::Input {

namespace {

const IWindowCoordinateMapping* mappingOf(std::uint32_t windowId)
{
    const auto& mappings = windowCoordinateMappings();
    const auto found = mappings.find(windowId);
    return found != mappings.end() ? found->second : nullptr;
}

template <typename Convert>
bool convert(std::uint32_t windowId, float x, float y, float& outX, float& outY, Convert convertWith)
{
    outX = x;
    outY = y;
    const IWindowCoordinateMapping* mapping = mappingOf(windowId);
    if (mapping == nullptr) {
        return false;
    }
    float convertedX = 0.0f;
    float convertedY = 0.0f;
    if (!convertWith(*mapping, convertedX, convertedY)) {
        return false;
    }
    outX = convertedX;
    outY = convertedY;
    return true;
}

}  // namespace

std::unordered_map<std::uint32_t, const IWindowCoordinateMapping*>& windowCoordinateMappings()
{
    static std::unordered_map<std::uint32_t, const IWindowCoordinateMapping*> mappings;
    return mappings;
}

bool WindowToLogical(std::uint32_t windowId, float x, float y, float& logicalX, float& logicalY)
{
    return convert(windowId, x, y, logicalX, logicalY,
        [x, y](const IWindowCoordinateMapping& mapping, float& outX, float& outY) {
            return mapping.TransformWindowToLogical(x, y, outX, outY);
        });
}

bool LogicalToWindow(std::uint32_t windowId, float x, float y, float& windowX, float& windowY)
{
    return convert(windowId, x, y, windowX, windowY,
        [x, y](const IWindowCoordinateMapping& mapping, float& outX, float& outY) {
            return mapping.TransformLogicalToWindow(x, y, outX, outY);
        });
}

std::int32_t TruncateToInt32(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= -2147483648.0f) {
        return -2147483647 - 1;
    }
    if (value >= 2147483648.0f) {
        return 2147483647;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace VRA::Internal::Input
