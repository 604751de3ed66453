#include "framework/graphics/GraphicsRendererType.h"

#include <cstdint>
#include <iterator>

namespace VRA {

std::string_view getGraphicsRendererName(GraphicsRendererType type)
{
    static constexpr std::string_view names[] = {
        "OPENGLES3", "OPENGL33", "WEBGL2", "WEBGPU", "HEADLESS", "SOFTWARE", "STUB", "DIRECTX9", "SDLGPU", "LEGACY3D"};
    const auto index = static_cast<std::uint32_t>(type);
    return index < std::size(names) ? names[index] : "UNKNOWN";
}

}  // namespace VRA
