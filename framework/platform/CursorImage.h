#pragma once

#include <cstdint>

namespace VRA::Platform {

enum class SystemCursor : std::int32_t {
    Arrow = 0,
    IBeam = 1,
    Wait = 2,
    Crosshair = 3,
    SizeAll = 4,
    No = 5,
    Hand = 6,
    WaitArrow = 7,
    SizeNWSE = 8,
    SizeNESW = 9,
    SizeWE = 10,
    SizeNS = 11,
};

// A custom cursor; the pixels (R, G, B, A bytes, unpremultiplied, rows without
// gaps) stay the caller's.
struct CursorImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t hotSpotX = 0;
    std::int32_t hotSpotY = 0;
    const std::uint32_t* pixels = nullptr;
    std::uint64_t pixelCount = 0;
};

}  // namespace VRA::Platform
