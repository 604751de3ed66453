#pragma once

#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

namespace VRA::Platform::Sdl3 {

class Sdl3Window;

// Shows RGBA frames in one window's SDL surface. The window must outlive it.
class Sdl3SurfacePresenter final : public IPlatformSurfacePresenter {
public:
    explicit Sdl3SurfacePresenter(Sdl3Window& window);

    void SetScaleMode(PresentScaleMode mode, PresentFilter filter) override;
    bool SetVSync(bool enabled) override;
    void Present(const SurfaceFrame& frame) override;
    bool PresentRegion(const SurfaceFrame& frame, const SurfaceDestination& destination) override;
    void GetTargetSize(std::int32_t& width, std::int32_t& height) const override;

    // Where a frame of frameWidth x frameHeight lands on a surface of the given size.
    static Sdl::Rect Placement(PresentScaleMode mode, std::int32_t surfaceWidth, std::int32_t surfaceHeight,
        std::int32_t frameWidth, std::int32_t frameHeight);

private:
    // Presentation failures report as Present, whichever call made them.
    Sdl::Surface* surfaceOrThrow() const;
    void blit(const SurfaceFrame& frame, std::int32_t stride, Sdl::Surface* target, const Sdl::Rect& destination) const;

    Sdl3Window& window_;
    PresentScaleMode scaleMode_ = PresentScaleMode::Fit;
    PresentFilter filter_ = PresentFilter::Nearest;
};

}  // namespace VRA::Platform::Sdl3
