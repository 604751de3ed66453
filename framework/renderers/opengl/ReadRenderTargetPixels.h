#pragma once

#include "framework/renderers/opengl/RenderTargetColorStorage.h"

#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

// Reads a rectangle of the framebuffer bound for reading, in GL's bottom-up
// coordinates and row order, tightly packed in the storage's client layout
// (width x height x bytes per pixel). Half and 32-bit float storages that
// OpenGL ES cannot read in their own layout are read as RGBA floats and
// narrowed. False when GL reports an error.
[[nodiscard]] bool ReadRenderTargetPixels(int surfaceFormat, const RenderTargetColorStorage& storage, int x, int y,
    int width, int height, void* destination);

}  // namespace VRA::Internal::Renderers::VudoZI
