#pragma once

#include <cstdint>

namespace VRA::Platform {

// A software-rendered frame: rows of R, G, B, A bytes, top row first. Borrowed for one call.
struct SurfaceFrame {
    const void* pixels = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Bytes from one row to the next; 0 means packed rows of width * 4 bytes.
    std::int32_t stride = 0;
};

// A rectangle in the window surface's pixels.
struct SurfaceDestination {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

enum class PresentScaleMode : std::int32_t {
    Stretch = 0,
    Fit = 1,
    Fill = 2,
    Center = 3,
    TopLeft = 4,
};

enum class PresentFilter : std::int32_t {
    Nearest = 0,
    Linear = 1,
};

// Shows software-rendered frames in one window.
class IPlatformSurfacePresenter {
public:
    IPlatformSurfacePresenter() = default;
    IPlatformSurfacePresenter(const IPlatformSurfacePresenter&) = delete;
    IPlatformSurfacePresenter& operator=(const IPlatformSurfacePresenter&) = delete;
    virtual ~IPlatformSurfacePresenter() = default;

    virtual void SetScaleMode(PresentScaleMode mode, PresentFilter filter) = 0;
    virtual bool SetVSync(bool enabled) = 0;
    virtual void Present(const SurfaceFrame& frame) = 0;
    // True when the region is on screen; false asks the caller to present the whole frame.
    virtual bool PresentRegion(const SurfaceFrame& frame, const SurfaceDestination& destination);
    virtual void GetTargetSize(std::int32_t& width, std::int32_t& height) const = 0;
};

}  // namespace VRA::Platform
