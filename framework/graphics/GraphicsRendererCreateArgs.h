#pragma once

#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/RendererDeviceEvent.h"

#include <cstdint>
#include <functional>

namespace VRA::Platform {
class IPlatformGlContext;
class IPlatformSurfacePresenter;
}  // namespace VRA::Platform

namespace VRA::Internal::Renderers {

// What the device hands a renderer descriptor's factory.
struct GraphicsRendererCreateArgs {
    IGraphicsRenderer::RendererSurfaceInfo surfaceInfo;
    VRA::Platform::IPlatformGlContext* glContext = nullptr;
    VRA::Platform::IPlatformSurfacePresenter* surfacePresenter = nullptr;
    std::int32_t virtualWidth = 0;
    std::int32_t virtualHeight = 0;
    std::int32_t presentationMode = 0;
    bool contextRecoveryEnabled = false;
    std::int32_t multiSampleCount = 0;
    std::int32_t swapInterval = 0;
    std::int32_t backBufferFormat = 0;
    std::int32_t depthStencilFormat = 0;
    bool isFullScreen = false;
    std::int32_t graphicsProfile = 0;
    std::function<void(const RendererDeviceEvent&)> deviceEvents;
};

}  // namespace VRA::Internal::Renderers
