#pragma once

#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/tests/FakePlatform.h"

#include <functional>
#include <memory>
#include <utility>

// A graphics device on the fake platform over a renderer the benchmark makes;
// the platform, renderer registry and selection are put back when it ends.
class BenchDevice {
public:
    using RendererFactory = std::function<std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>()>;

    explicit BenchDevice(RendererFactory makeRenderer)
    {
        using namespace Microsoft::Xna::Framework::Graphics;
        VRA::Platform::SetCurrentPlatform(&platform_);
        VRA::Internal::Renderers::GraphicsRendererDescriptor descriptor;
        descriptor.rendererType = VRA::GraphicsRendererType::OPENGL33;
        descriptor.rendererName = VRA::getGraphicsRendererName(descriptor.rendererType);
        descriptor.usesWindow = false;
        descriptor.probeAvailable = [] { return true; };
        descriptor.factory = [make = std::move(makeRenderer)](
                                 const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) { return make(); };
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        VRA::Internal::Renderers::GraphicsRendererRegistry::PublishForTesting({descriptor});
        device_ = std::make_unique<GraphicsDevice>(*GraphicsAdapter::getDefaultAdapterProperty(),
            GraphicsProfile::HiDef, PresentationParameters::CreateWindowedEXT(800, 480));
    }

    ~BenchDevice()
    {
        device_.reset();
        VRA::Internal::Renderers::GraphicsRendererRegistry::ResetForTesting();
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        VRA::Platform::SetCurrentPlatform(nullptr);
    }

    BenchDevice(const BenchDevice&) = delete;
    BenchDevice& operator=(const BenchDevice&) = delete;

    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device() { return *device_; }

private:
    VRA::Platform::Testing::FakePlatform platform_;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::GraphicsDevice> device_;
};
