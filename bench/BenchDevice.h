#pragma once

#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/tests/FakePlatform.h"

#include <memory>

namespace TerrainBench {

// A HiDef graphics device over a renderer of type R on a fake platform; puts
// the process state back when destroyed.
template <class R>
class BenchDevice {
public:
    BenchDevice()
    {
        VRA::Platform::SetCurrentPlatform(&platform_);
        VRA::Internal::Renderers::GraphicsRendererDescriptor descriptor;
        descriptor.rendererType = VRA::GraphicsRendererType::OPENGL33;
        descriptor.rendererName = VRA::getGraphicsRendererName(descriptor.rendererType);
        descriptor.usesWindow = false;
        descriptor.probeAvailable = [] { return true; };
        descriptor.factory = [](const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) {
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(std::make_unique<R>());
        };
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        VRA::Internal::Renderers::GraphicsRendererRegistry::PublishForTesting({descriptor});
        device_ = std::make_unique<Microsoft::Xna::Framework::Graphics::GraphicsDevice>(
            *Microsoft::Xna::Framework::Graphics::GraphicsAdapter::getDefaultAdapterProperty(),
            Microsoft::Xna::Framework::Graphics::GraphicsProfile::HiDef,
            Microsoft::Xna::Framework::Graphics::PresentationParameters::CreateWindowedEXT(800, 480));
    }
    BenchDevice(const BenchDevice&) = delete;
    BenchDevice& operator=(const BenchDevice&) = delete;

    ~BenchDevice()
    {
        device_.reset();
        VRA::Internal::Renderers::GraphicsRendererRegistry::ResetForTesting();
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        VRA::Platform::SetCurrentPlatform(nullptr);
    }

    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device() { return *device_; }

private:
    VRA::Platform::Testing::FakePlatform platform_;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::GraphicsDevice> device_;
};

} // namespace TerrainBench
