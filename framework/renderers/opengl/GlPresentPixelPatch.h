#pragma once

#include "framework/platform/IPlatformSurfacePresenter.h"

#include <functional>

namespace VRA::Internal::Renderers::VudoZI {

// A presenter that hands each region frame to a callback, so that the
// read-back path of a region present can patch the renderer's own window.
class GlPresentPixelPatch final : public Platform::IPlatformSurfacePresenter {
public:
    using Patch = std::function<bool(const Platform::SurfaceFrame&)>;

    explicit GlPresentPixelPatch(Patch patch);

    void SetScaleMode(Platform::PresentScaleMode mode, Platform::PresentFilter filter) override;
    bool SetVSync(bool enabled) override;
    // Throws std::logic_error: the patch only knows where a region goes.
    void Present(const Platform::SurfaceFrame& frame) override;
    // The destination is already part of the callback's mapping.
    bool PresentRegion(const Platform::SurfaceFrame& frame, const Platform::SurfaceDestination& destination) override;
    void GetTargetSize(std::int32_t& width, std::int32_t& height) const override;

private:
    Patch patch_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
