#include "framework/graphics/RetiredGraphicsRenderers.h"

namespace VRA::Internal {

std::span<const RetiredGraphicsRenderer> RetiredGraphicsRenderers()
{
    static constexpr RetiredGraphicsRenderer table[] = {
        {"SDL_RENDERER", 1}, {"OPENGLES2", 2}, {"WEBGL1", 5}, {"BGFX", 7}, {"VULKAN", 8}, {"MAGNUM", 10},
        {"DIRECTX11", 14}, {"DIRECTX12", 15}, {"DIRECT2D", 16}, {"CANVAS", 17}, {"HTML_DOM", 18}, {"SKIA", 19},
        {"BLEND2D", 20}, {"FREEDIRECT", 21}, {"DIRECTX1", 23}, {"DIRECTX2", 24}, {"DIRECTX3", 25},
        {"DIRECTX5", 26}, {"DIRECTX6", 27}, {"DIRECTX7", 28}, {"DIRECTX8", 29}, {"DIRECTX10", 30},
        {"OPENGLES1", 32}, {"OPENGL4", 33}, {"OPENGL1", 34}, {"OPENGL2", 35}, {"WICKED", 36}, {"SOKOL", 37},
        {"DILIGENT", 38}, {"GLIDE", 39}, {"GDI", 40}, {"LLGL", 41}, {"METAL", 42}, {"SVG_DOM", 44},
        {"OPENVG", 45}, {"PORTABLEGL", 46}, {"TINYGL", 47}, {"IGL", 48}, {"PIXIJS", 49}, {"NANOVG", 50},
        {"RLGL", 51}};
    return table;
}

}  // namespace VRA::Internal
