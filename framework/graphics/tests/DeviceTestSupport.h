#pragma once

// A fake platform whose windows only record what is done to them, and a
// fixture that runs graphics devices on a recording renderer.

#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsRendererCreateArgs.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/ICompiledEffectRuntime.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/tests/RecordingRenderer.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/WindowDescription.h"
#include "testsupport/ScopedEnvironment.h"
#include "framework/platform/tests/FakePlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VraTest {

struct WindowLog {
    std::vector<std::string> calls;
    int alive = 0;
};

class FakeWindow : public VRA::Platform::IPlatformWindow {
public:
    FakeWindow(WindowLog& log, std::uint32_t id, int width, int height)
        : log_(log), id_(id), width_(width), height_(height)
    {
        ++log_.alive;
    }
    ~FakeWindow() override
    {
        --log_.alive;
        log_.calls.push_back("destroy " + std::to_string(id_));
    }

    std::uint32_t GetId() const override { return id_; }
    VRA::Platform::NativeWindowHandle GetNativeHandle() const override { return {}; }
    std::string GetTitle() const override { return ""; }
    void SetTitle(const std::string&) override {}
    VRA::Platform::WindowBounds GetClientBounds() const override
    {
        VRA::Platform::WindowBounds bounds;
        bounds.Width = width_;
        bounds.Height = height_;
        return bounds;
    }
    std::pair<std::int32_t, std::int32_t> GetPixelSize() const override { return {width_, height_}; }
    void SetSize(std::int32_t width, std::int32_t height) override
    {
        if (failSetSize) {
            throw std::runtime_error("scripted SetSize failure");
        }
        width_ = width;
        height_ = height;
        log_.calls.push_back("SetSize " + std::to_string(width) + "x" + std::to_string(height));
    }
    float GetDisplayScale() const override { return 1.0f; }
    bool IsResizable() const override { return false; }
    void SetResizable(bool) override {}
    bool IsBorderless() const override { return false; }
    void SetBorderless(bool) override {}
    void SetFullscreenMode(VRA::Platform::WindowFullscreenMode mode) override
    {
        log_.calls.push_back("SetFullscreenMode " + std::to_string(static_cast<int>(mode)));
    }
    VRA::Platform::WindowFullscreenMode GetFullscreenMode() const override
    {
        return VRA::Platform::WindowFullscreenMode::Windowed;
    }
    void Show() override {}
    void Hide() override {}
    void Minimize() override {}
    void Maximize() override {}
    void Restore() override {}
    bool Sync() override { return true; }
    bool HasFocus() const override { return true; }
    bool IsMinimized() const override { return false; }
    std::string GetDisplayName() const override { return ""; }

    static inline bool failSetSize = false;

private:
    WindowLog& log_;
    std::uint32_t id_;
    int width_;
    int height_;
};

// The recording renderer with a few scripted answers.
class TestRenderer : public VRA::Testing::RecordingRenderer {
public:
    bool canBeginDraw = true;
    bool supports3D = true;
    std::vector<int> swapIntervals;

    bool CanBeginDrawEXT() override { return canBeginDraw; }
    void SetSwapInterval(int interval) override { swapIntervals.push_back(interval); }
    bool SupportsCapability(VRA::GraphicsCapability capability) override
    {
        if (capability == VRA::GraphicsCapability::MultiStreamVertexInput) {
            return multiStream;
        }
        return static_cast<int>(capability) != 0 || supports3D;
    }

    // Draw answers; the defaults are those of the OpenGL renderer.
    bool multiStream = true;
    bool managedRangeValidation = false;
    bool baseInstances = false;
    bool RequiresManagedBufferedDrawRangeValidationEXT() override { return managedRangeValidation; }
    // Compiled effects: off by default; the runtime comes from the hook, null without one.
    bool compiledEffects = false;
    std::size_t lastCompiledEffectLength = 0;
    std::function<std::unique_ptr<VRA::Internal::Renderers::ICompiledEffectRuntime>()> createCompiledEffect;
    bool SupportsCompiledEffects() override { return compiledEffects; }
    std::unique_ptr<VRA::Internal::Renderers::ICompiledEffectRuntime> CreateCompiledEffect(const std::uint8_t*,
                                                                                           std::size_t length) override
    {
        lastCompiledEffectLength = length;
        return createCompiledEffect ? createCompiledEffect() : nullptr;
    }
    bool SupportsBaseInstanceDrawingEXT() override { return baseInstances; }
    bool makesBuffers = true;
    // Runs inside CreateVertexBuffer, as a renderer that calls back into the device would.
    std::function<void()> duringCreateVertexBuffer;
    std::unique_ptr<VRA::Internal::Renderers::IVertexBufferRenderer> CreateVertexBuffer(int vertexCount) override
    {
        if (duringCreateVertexBuffer) {
            duringCreateVertexBuffer();
        }
        return makesBuffers ? RecordingRenderer::CreateVertexBuffer(vertexCount) : nullptr;
    }

    // Back-buffer attachments that really exist.
    bool realDepth = true;
    bool realStencil = true;
    bool HasRealBackBufferDepthBuffer(bool requested) override { return requested && realDepth; }
    bool HasRealBackBufferStencilBuffer(bool requested) override { return requested && realStencil; }

    bool presentRegionResult = true;
    std::vector<RendererPresentRegionEXT> regions;
    bool PresentRegionEXT(const RendererPresentRegionEXT& region) override
    {
        regions.push_back(region);
        return presentRegionResult;
    }

    // The presentation rectangle; a negative width means the whole logical size.
    int presentX = 0;
    int presentY = 0;
    int presentWidth = -1;
    int presentHeight = -1;
    void GetDefaultViewportRect(int& x, int& y, int& width, int& height) override
    {
        x = presentWidth < 0 ? 0 : presentX;
        y = presentWidth < 0 ? 0 : presentY;
        width = presentWidth < 0 ? viewportWidth : presentWidth;
        height = presentWidth < 0 ? viewportHeight : presentHeight;
    }

    // Every pixel reads back as (column, row, 7, 255), each modulo 256.
    std::vector<std::string> reads;
    void ReadBackbuffer(int x, int y, int width, int height, std::uint8_t* out) override
    {
        reads.push_back(std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
                        std::to_string(height));
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                std::uint8_t* pixel = out + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(column)) * 4;
                pixel[0] = static_cast<std::uint8_t>(x + column);
                pixel[1] = static_cast<std::uint8_t>(y + row);
                pixel[2] = 7;
                pixel[3] = 255;
            }
        }
    }
};

class WindowPlatform : public VRA::Platform::Testing::FakePlatform {
public:
    WindowLog windows;
    std::vector<VRA::Platform::WindowDescription> created;
    bool returnNullWindow = false;

    std::unique_ptr<VRA::Platform::IPlatformWindow> CreateWindow(
        const VRA::Platform::WindowDescription& description) override
    {
        created.push_back(description);
        if (returnNullWindow) {
            return nullptr;
        }
        return std::make_unique<FakeWindow>(windows, nextId_++, description.width, description.height);
    }

    std::unique_ptr<VRA::Platform::IPlatformWindow> AdoptWindowHandle(std::uint64_t handle) override
    {
        windows.calls.push_back("adopt " + std::to_string(handle));
        return std::make_unique<FakeWindow>(windows, static_cast<std::uint32_t>(handle), 640, 360);
    }

private:
    std::uint32_t nextId_ = 100;
};

// Every test starts with a fresh renderer selection, a single fake OPENGL33
// renderer and the fake platform installed.
class DeviceFixture : public ::testing::Test {
protected:
    using Descriptor = VRA::Internal::Renderers::GraphicsRendererDescriptor;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using PresentationParameters = Microsoft::Xna::Framework::Graphics::PresentationParameters;

    void SetUp() override
    {
        environment.Unset("VRA_DEBUG_UNAVAILABLE_RENDERERS");
        environment.Unset("VRA_DEBUG_FAIL_RENDERER_INIT");
        environment.Unset("VRA_FORCE_HEADLESS_DEVICE_EXT");
        environment.Unset("VRA_GRAPHICS_RENDERER");
        VRA::Platform::SetCurrentPlatform(&platform);
        Microsoft::Xna::Framework::Graphics::GraphicsAdapter::AdaptersChanged();
        Publish({MakeDescriptor(VRA::GraphicsRendererType::OPENGL33)});
    }

    void TearDown() override
    {
        FakeWindow::failSetSize = false;
        VRA::Internal::Renderers::GraphicsRendererRegistry::ResetForTesting();
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        Microsoft::Xna::Framework::Graphics::GraphicsAdapter::setUseNullDeviceProperty(false);
        Microsoft::Xna::Framework::Graphics::GraphicsAdapter::setUseReferenceDeviceProperty(false);
        VRA::Platform::SetCurrentPlatform(nullptr);
    }

    Descriptor MakeDescriptor(VRA::GraphicsRendererType type)
    {
        Descriptor descriptor;
        descriptor.rendererType = type;
        descriptor.rendererName = VRA::getGraphicsRendererName(type);
        descriptor.windowKind = Descriptor::OpenGlWindowKind;
        descriptor.probeAvailable = [] { return true; };
        descriptor.factory = [this](const VRA::Internal::Renderers::GraphicsRendererCreateArgs& args) {
            lastArgs = args;
            auto renderer = std::make_unique<TestRenderer>();
            renderer->supports3D = rendererSupports3D;
            renderer_ = renderer.get();
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(std::move(renderer));
        };
        return descriptor;
    }

    void Publish(std::vector<Descriptor> descriptors)
    {
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        VRA::Internal::Renderers::GraphicsRendererRegistry::PublishForTesting(std::move(descriptors));
    }

    static PresentationParameters Windowed(int width = 800, int height = 480)
    {
        return PresentationParameters::CreateWindowedEXT(width, height);
    }

    std::unique_ptr<GraphicsDevice> MakeDevice(
        const PresentationParameters& parameters = Windowed(),
        Microsoft::Xna::Framework::Graphics::GraphicsProfile profile =
            Microsoft::Xna::Framework::Graphics::GraphicsProfile::HiDef)
    {
        return std::make_unique<GraphicsDevice>(
            *Microsoft::Xna::Framework::Graphics::GraphicsAdapter::getDefaultAdapterProperty(), profile, parameters);
    }

    TestRenderer& renderer() { return *renderer_; }

    // The recorded calls whose line starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& call : renderer_->calls) {
            if (call.rfind(prefix, 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }

    ScopedEnvironment environment;
    WindowPlatform platform;
    VRA::Internal::Renderers::GraphicsRendererCreateArgs lastArgs;
    TestRenderer* renderer_ = nullptr;
    bool rendererSupports3D = true;
};

}  // namespace VraTest
