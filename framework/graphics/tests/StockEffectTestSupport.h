#pragma once

// Bit-exact checks and a device fixture for the stock effects.

#include "framework/graphics/BufferUsage.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/PrimitiveType.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/math/Matrix.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>

namespace VraTest {

// Bit-for-bit equality, so that a change of evaluation order shows.
inline ::testing::AssertionResult FloatsHaveBits(const float* actual, std::initializer_list<float> expected)
{
    std::size_t i = 0;
    for (const float value : expected) {
        if (std::memcmp(&actual[i], &value, sizeof value) != 0) {
            return ::testing::AssertionFailure() << "element " << i << " is " << actual[i] << ", expected " << value;
        }
        ++i;
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult MatrixHasBits(const Microsoft::Xna::Framework::Matrix& actual,
                                                const Microsoft::Xna::Framework::Matrix& expected)
{
    if (std::memcmp(&actual, &expected, sizeof actual) != 0) {
        return ::testing::AssertionFailure() << "matrices differ in their bits";
    }
    return ::testing::AssertionSuccess();
}

// Draws one triangle with the device's current effect, from a buffer made
// on first use and kept in `vertices`.
inline void DrawOneTriangle(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                            std::unique_ptr<Microsoft::Xna::Framework::Graphics::VertexBuffer>& vertices)
{
    using namespace Microsoft::Xna::Framework::Graphics;
    if (vertices == nullptr) {
        vertices = std::make_unique<VertexBuffer>(device, VertexPositionNormalTexture::getVertexDeclarationStatic(), 3,
                                                  BufferUsage::None);
    }
    device.SetVertexBuffer(vertices.get());
    device.DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
}

// A device on the recording renderer and one stock effect of type E on it.
template <typename E>
class StockEffectFixture : public DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
        effect = std::make_unique<E>(*device);
    }

    Microsoft::Xna::Framework::Graphics::EffectParameter& Parameter(const char* name)
    {
        return *effect->getParametersProperty()[name];
    }
    int ShaderIndex() { return Parameter("ShaderIndex").GetValueInt32(); }

    // What a draw right now would hand the renderer.
    VRA::Internal::Renderers::GpuDrawParams Record() const
    {
        VRA::Internal::Renderers::GpuDrawParams params;
        effect->FillGpuDrawParams(params);
        return params;
    }

    std::unique_ptr<Microsoft::Xna::Framework::Graphics::GraphicsDevice> device;
    std::unique_ptr<E> effect;
};

}  // namespace VraTest
