#pragma once

#include <cstdint>

namespace VRA {

// How the virtual back buffer is placed in the window; the renderer treats
// values above FixedHeight as Fit.
enum class PresentationMode : std::int32_t {
    Fit = 0,
    Fill = 1,
    Stretch = 2,
    Window = 3,
    FixedHeight = 4,
};

}  // namespace VRA
