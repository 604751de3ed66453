#pragma once

#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/graphics/tests/RecordingRenderer.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/tests/FakePlatform.h"

#include <memory>

namespace TerrainBench {

// Buffers that drop their data, as a driver copies it away.
class DiscardingVertexBuffer : public VRA::Internal::Renderers::IVertexBufferRenderer {
public:
    explicit DiscardingVertexBuffer(int count) : count_(count) {}
    void SetData(const void*, int, std::size_t) override {}
    void SetVertexDeclaration(const Microsoft::Xna::Framework::Graphics::VertexDeclaration&) override {}
    int GetVertexCount() const override { return count_; }

private:
    int count_;
};

class DiscardingIndexBuffer : public VRA::Internal::Renderers::IIndexBufferRenderer {
public:
    DiscardingIndexBuffer(int count, bool wide) : count_(count), wide_(wide) {}
    void SetData16(const void*, int) override {}
    void SetData32(const void*, int) override {}
    int GetIndexCount() const override { return count_; }
    bool IsThirtyTwoBit() const override { return wide_; }

private:
    int count_;
    bool wide_;
};

class DiscardingRenderer : public VRA::Testing::MinimalRenderer {
public:
    std::unique_ptr<VRA::Internal::Renderers::IVertexBufferRenderer> CreateVertexBuffer(int vertexCount) override
    {
        return std::make_unique<DiscardingVertexBuffer>(vertexCount);
    }
    std::unique_ptr<VRA::Internal::Renderers::IIndexBufferRenderer> CreateIndexBuffer16(int indexCount) override
    {
        return std::make_unique<DiscardingIndexBuffer>(indexCount, false);
    }
    std::unique_ptr<VRA::Internal::Renderers::IIndexBufferRenderer> CreateIndexBuffer32(int indexCount) override
    {
        return std::make_unique<DiscardingIndexBuffer>(indexCount, true);
    }
};

// A graphics device over a renderer whose buffers drop their data, on a fake
// platform; puts the process state back when destroyed.
class DiscardingDevice {
public:
    DiscardingDevice()
    {
        VRA::Platform::SetCurrentPlatform(&platform_);
        VRA::Internal::Renderers::GraphicsRendererDescriptor descriptor;
        descriptor.rendererType = VRA::GraphicsRendererType::OPENGL33;
        descriptor.rendererName = VRA::getGraphicsRendererName(descriptor.rendererType);
        descriptor.usesWindow = false;
        descriptor.probeAvailable = [] { return true; };
        descriptor.factory = [](const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) {
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(
                std::make_unique<DiscardingRenderer>());
        };
        VRA::GraphicsRendererSelection::ResetForTestingEXT();
        VRA::Internal::Renderers::GraphicsRendererRegistry::PublishForTesting({descriptor});
        device_ = std::make_unique<Microsoft::Xna::Framework::Graphics::GraphicsDevice>(
            *Microsoft::Xna::Framework::Graphics::GraphicsAdapter::getDefaultAdapterProperty(),
            Microsoft::Xna::Framework::Graphics::GraphicsProfile::HiDef,
            Microsoft::Xna::Framework::Graphics::PresentationParameters::CreateWindowedEXT(800, 480));
    }
    DiscardingDevice(const DiscardingDevice&) = delete;
    DiscardingDevice& operator=(const DiscardingDevice&) = delete;

    ~DiscardingDevice()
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
