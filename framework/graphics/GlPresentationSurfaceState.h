#pragma once

#include "framework/graphics/IGraphicsRenderer.h"

#include <cstdint>

namespace VRA::Internal::Renderers {

// The drawable surface and how the game's logical (virtual) resolution maps
// onto it. Presentation modes: 0 fit with centred bars, 1 fill and crop,
// 2 stretch, 3 logical size = window size, 4 fixed height; values above 4
// behave as 0.
class GlPresentationSurfaceState {
public:
    static constexpr int ModeFit = 0;
    static constexpr int ModeFill = 1;
    static constexpr int ModeStretch = 2;
    static constexpr int ModeWindow = 3;
    static constexpr int ModeFixedHeight = 4;

    // A scale of 0 or less is stored as 1.
    void SetSurface(const IGraphicsRenderer::RendererSurfaceInfo& info);
    void SetVirtualResolution(int width, int height);
    void SetPresentationMode(int mode);

    std::uint32_t getWindowIdProperty() const { return windowId_; }
    int getPixelWidthProperty() const { return pixelWidth_; }
    int getPixelHeightProperty() const { return pixelHeight_; }
    float getScaleProperty() const { return scale_; }
    int getVirtualWidthProperty() const { return virtualWidth_; }
    int getVirtualHeightProperty() const { return virtualHeight_; }
    int getPresentationModeProperty() const { return mode_; }

    void GetLogicalSize(int& width, int& height) const;
    void GetDefaultViewportRect(int& x, int& y, int& width, int& height) const;

private:
    std::uint32_t windowId_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float scale_ = 1.0f;
    int virtualWidth_ = 0;
    int virtualHeight_ = 0;
    int mode_ = ModeFit;
};

}  // namespace VRA::Internal::Renderers
