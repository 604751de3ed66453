#pragma once

#include "framework/graphics/GlPresentationSurfaceState.h"

namespace VRA::Internal::Renderers {

// Converts between window coordinates (drawable pixels divided by the scale)
// and the game's logical coordinates through the default viewport rectangle.
class GlPresentationTransforms {
public:
    explicit GlPresentationTransforms(const GlPresentationSurfaceState& surface) noexcept : surface_(surface) {}

    // False, with the outputs untouched, while the drawable, the logical size
    // or the viewport rectangle is empty.
    [[nodiscard]] bool LogicalToWindow(float x, float y, float& outX, float& outY) const;
    // Writes the converted point whenever the sizes allow it; true only when
    // the point lies inside the viewport rectangle (not in a letterbox bar).
    [[nodiscard]] bool WindowToLogical(float x, float y, float& outX, float& outY) const;

private:
    struct Mapping {
        double logicalWidth;
        double logicalHeight;
        double left;
        double top;
        double width;
        double height;
    };

    [[nodiscard]] bool TryMapping(Mapping& mapping) const;

    const GlPresentationSurfaceState& surface_;
};

}  // namespace VRA::Internal::Renderers
