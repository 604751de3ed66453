#pragma once

#include <cstdint>
#include <string_view>

namespace VRA {

// The renderers the framework knows by name; a build compiles in some of them.
enum class GraphicsRendererType : std::int32_t {
    OPENGLES3 = 0,
    OPENGL33 = 1,
    WEBGL2 = 2,
    WEBGPU = 3,
    HEADLESS = 4,
    SOFTWARE = 5,
    STUB = 6,
    DIRECTX9 = 7,
    SDLGPU = 8,
    LEGACY3D = 9,
};

// The printed name of a type; "UNKNOWN" outside the enumeration.
std::string_view getGraphicsRendererName(GraphicsRendererType type);

}  // namespace VRA
