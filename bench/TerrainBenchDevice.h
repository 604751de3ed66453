#pragma once

#include "bench/BenchDevice.h"
#include "framework/graphics/tests/RecordingRenderer.h"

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

// A graphics device over a renderer whose buffers drop their data.
class DiscardingDevice : public BenchDevice {
public:
    DiscardingDevice() : BenchDevice([] { return std::make_unique<DiscardingRenderer>(); }) {}
};

} // namespace TerrainBench
