#pragma once

#include <array>
#include <optional>

namespace VRA::Internal::Renderers::VudoZI {

// What a sprite flush knows about where it draws.
struct SpriteViewportInputs {
    // A render target with a positive size is bound.
    bool usableTarget = false;
    int targetWidth = 0;
    int targetHeight = 0;
    // The last viewport set covered the whole target or presentation rectangle.
    bool viewportIsFull = true;
    // GL coordinates: x, y, width, height.
    std::array<int, 4> entryViewport{};
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    // The letter-boxed presentation rectangle, XNA coordinates.
    std::array<int, 4> defaultRect{};
    int logicalWidth = 0;
    int logicalHeight = 0;
};

// The viewport a flush sets (if any) and the size its orthographic projection spans.
struct SpriteViewportPlan {
    std::optional<std::array<int, 4>> setViewport;
    int logicalWidth = 0;
    int logicalHeight = 0;
    // For the viewport trace.
    bool customViewport = false;
    int defaultGlY = 0;
    int fullWidth = 0;
    int fullHeight = 0;
};

// A full viewport is re-established from the target (the back buffer may
// have been resized since it was set); a custom one is kept, and on the back
// buffer its size is scaled from pixels to logical units.
[[nodiscard]] SpriteViewportPlan PlanSpriteViewport(const SpriteViewportInputs& in);

}  // namespace VRA::Internal::Renderers::VudoZI
