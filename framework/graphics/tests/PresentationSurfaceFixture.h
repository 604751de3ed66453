#pragma once

#include "framework/graphics/GlPresentationSurfaceState.h"

namespace VraTest {

// A presentation surface of one window, sized and set up as the renderer's
// surface changes would leave it.
inline VRA::Internal::Renderers::GlPresentationSurfaceState MakePresentationSurface(int pixelWidth, int pixelHeight,
    int virtualWidth, int virtualHeight, int mode, float scale = 1.0f)
{
    VRA::Internal::Renderers::GlPresentationSurfaceState state;
    VRA::Internal::Renderers::IGraphicsRenderer::RendererSurfaceInfo info;
    info.windowId = 1;
    info.pixelWidth = pixelWidth;
    info.pixelHeight = pixelHeight;
    info.displayScale = scale;
    state.SetSurface(info);
    state.SetVirtualResolution(virtualWidth, virtualHeight);
    state.SetPresentationMode(mode);
    return state;
}

}  // namespace VraTest
