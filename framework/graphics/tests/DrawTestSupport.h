#pragma once

// A device with an applied test effect, and buffers to draw from.

#include "framework/graphics/Effect.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexDeclaration.h"
#include "framework/graphics/tests/DeviceTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace VraTest {

// Writes its part of the record through `fill` and counts the calls.
class TestEffect : public Microsoft::Xna::Framework::Graphics::Effect,
                   public Microsoft::Xna::Framework::Graphics::IEffectMatrices {
public:
    using Matrix = Microsoft::Xna::Framework::Matrix;

    explicit TestEffect(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device) : Effect(device) {}

    std::function<void(VRA::Internal::Renderers::GpuDrawParams&)> fill;
    mutable int fills = 0;

    void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const override
    {
        ++fills;
        if (fill) {
            fill(params);
        }
    }

    Matrix getWorldProperty() const override { return world; }
    void setWorldProperty(const Matrix& value) override { world = value; }
    Matrix getViewProperty() const override { return view; }
    void setViewProperty(const Matrix& value) override { view = value; }
    Matrix getProjectionProperty() const override { return projection; }
    void setProjectionProperty(const Matrix& value) override { projection = value; }

    Matrix world = Matrix::getIdentityProperty();
    Matrix view = Matrix::getIdentityProperty();
    Matrix projection = Matrix::getIdentityProperty();
};

class DrawFixture : public DeviceFixture {
protected:
    using VertexBuffer = Microsoft::Xna::Framework::Graphics::VertexBuffer;
    using IndexBuffer = Microsoft::Xna::Framework::Graphics::IndexBuffer;
    using VertexDeclaration = Microsoft::Xna::Framework::Graphics::VertexDeclaration;
    using VertexElement = Microsoft::Xna::Framework::Graphics::VertexElement;
    using Usage = Microsoft::Xna::Framework::Graphics::VertexElementUsage;
    using Format = Microsoft::Xna::Framework::Graphics::VertexElementFormat;

    void SetUp() override
    {
        DeviceFixture::SetUp();
        UseDevice(Microsoft::Xna::Framework::Graphics::GraphicsProfile::HiDef);
    }

    void UseDevice(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile)
    {
        effect.reset();
        buffers.clear();
        indexBuffers.clear();
        device = MakeDevice(Windowed(), profile);
        effect = std::make_unique<TestEffect>(*device);
        // The device default reads vertex colours; most fixtures' buffers have none.
        effect->fill = [](VRA::Internal::Renderers::GpuDrawParams& params) { params.vertexColorEnabled = false; };
        effect->Apply();
        renderer().clearCalls();
    }

    // A buffer of `count` vertices whose one element is (usage, usageIndex)
    // after a Vector3 position, or only the position for Position.
    VertexBuffer* Buffer(int count, Usage usage = Usage::Position, int usageIndex = 0)
    {
        std::vector<VertexElement> elements{VertexElement(0, Format::Vector3, Usage::Position, 0)};
        if (usage != Usage::Position) {
            elements.emplace_back(12, Format::Vector2, usage, usageIndex);
        }
        return Buffer(count, VertexDeclaration(elements));
    }

    VertexBuffer* Buffer(int count, const VertexDeclaration& declaration)
    {
        buffers.push_back(std::make_unique<VertexBuffer>(
            *device, declaration, count, Microsoft::Xna::Framework::Graphics::BufferUsage::None));
        return buffers.back().get();
    }

    IndexBuffer* Indices(int count)
    {
        indexBuffers.push_back(std::make_unique<IndexBuffer>(
            *device, Microsoft::Xna::Framework::Graphics::IndexElementSize::SixteenBits, count,
            Microsoft::Xna::Framework::Graphics::BufferUsage::None));
        return indexBuffers.back().get();
    }

    const VRA::Testing::RecordedDraw& LastDraw() const { return renderer_->draws.back(); }
    std::size_t DrawCount() const { return renderer_->draws.size(); }

    // The x of each vertex the last draw uploaded, from the 16-byte packed form.
    std::vector<float> UploadedXs() const
    {
        std::vector<float> xs;
        const auto& bytes = LastDraw().vertexBytes;
        for (std::size_t at = 0; at + 16 <= bytes.size(); at += 16) {
            float x = 0;
            std::memcpy(&x, bytes.data() + at, sizeof x);
            xs.push_back(x);
        }
        return xs;
    }

    std::unique_ptr<GraphicsDevice> device;
    std::vector<std::unique_ptr<VertexBuffer>> buffers;
    std::vector<std::unique_ptr<IndexBuffer>> indexBuffers;
    std::unique_ptr<TestEffect> effect;
};

}  // namespace VraTest
