// Draws reuse the record of an effect that counts its changes: the renderer
// must see the same record as a fresh build would give, and every refusal
// must stay in force.

#include "framework/graphics/tests/DrawTestSupport.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/PrimitiveType.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

namespace {

// A test effect that reports its changes, as the stock effects do.
class CountingEffect : public VraTest::TestEffect {
public:
    explicit CountingEffect(GraphicsDevice& device) : TestEffect(device) { TrackDrawParamChanges(); }

    void Change(float diffuseRed)
    {
        red = diffuseRed;
        MarkDrawParamsChanged();
    }

    float red = 1.0f;
};

class DrawRecordReuse : public VraTest::DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        counting = std::make_unique<CountingEffect>(*device);
        counting->fill = [this](VRA::Internal::Renderers::GpuDrawParams& params) {
            params.vertexColorEnabled = false;
            params.diffuseColor[0] = counting->red;
        };
        counting->Apply();
        device->SetVertexBuffer(Buffer(8));
        device->SetIndexBuffer(Indices(12));
    }

    void TearDown() override
    {
        counting.reset();
        DrawFixture::TearDown();
    }

    void Draw(int baseVertex = 0, int startIndex = 0)
    {
        device->DrawIndexedPrimitives(PrimitiveType::TriangleList, baseVertex, 0, 4, startIndex, 1);
    }

    std::unique_ptr<CountingEffect> counting;
};

TEST_F(DrawRecordReuse, AnUnchangedEffectIsFilledOnceAndEachDrawKeepsItsOwnRange)
{
    Draw(0, 0);
    Draw(2, 3);
    Draw(4, 6);
    EXPECT_EQ(counting->fills, 1);
    ASSERT_EQ(DrawCount(), 3u);
    const auto& draws = renderer().draws;
    EXPECT_EQ(draws[1].params.baseVertex, 2);
    EXPECT_EQ(draws[1].params.startIndex, 3);
    EXPECT_EQ(draws[2].params.baseVertex, 4);
    EXPECT_EQ(draws[2].params.startIndex, 6);
    for (const auto& draw : draws) {
        EXPECT_EQ(draw.params.streamCount, 1);
        EXPECT_EQ(draw.params.perVertexStride, 12);
        EXPECT_EQ(draw.params.streams[0].vertexCount, 8);
        EXPECT_EQ(draw.params.instanceCount, 1);
    }
}

TEST_F(DrawRecordReuse, PlainDrawsReuseTheRecordAndKeepTheirRangeChecks)
{
    device->SetVertexBuffer(buffers.front().get(), 2);
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    device->DrawPrimitives(PrimitiveType::TriangleList, 3, 1);
    EXPECT_EQ(counting->fills, 1);
    EXPECT_EQ(LastDraw().params.firstVertex, 5);
    EXPECT_EQ(LastDraw().params.streams[0].vertexOffset, 0);
    EXPECT_THROW(device->DrawPrimitives(PrimitiveType::TriangleList, 4, 1), System::ArgumentOutOfRangeException);
    Draw();
    EXPECT_EQ(LastDraw().params.baseVertex, 2);
    EXPECT_EQ(LastDraw().params.firstVertex, 0);
}

TEST_F(DrawRecordReuse, AChangeOrAnotherEffectFillsAgain)
{
    Draw();
    counting->Change(0.25f);
    Draw();
    EXPECT_EQ(counting->fills, 2);
    EXPECT_EQ(LastDraw().params.diffuseColor[0], 0.25f);

    // An effect that counts nothing is asked on every draw.
    effect->Apply();
    const int before = effect->fills;
    Draw();
    Draw();
    EXPECT_EQ(effect->fills, before + 2);
    EXPECT_EQ(LastDraw().params.diffuseColor[0], 1.0f);

    counting->Apply();
    Draw();
    EXPECT_EQ(LastDraw().params.diffuseColor[0], 0.25f);
}

TEST_F(DrawRecordReuse, NewBindingsAreDescribedAndCheckedAgain)
{
    Draw();
    VertexBuffer* small = Buffer(3);
    device->SetVertexBuffer(small);
    EXPECT_THROW(Draw(), System::ArgumentOutOfRangeException);
    device->SetVertexBuffer(Buffer(16, Usage::TextureCoordinate));
    Draw();
    EXPECT_EQ(LastDraw().params.perVertexStride, 20);
    EXPECT_EQ(LastDraw().params.streams[0].vertexCount, 16);
    EXPECT_EQ(LastDraw().vertices, buffers.back()->GetRendererInternal());

    // Same buffer, new offset.
    device->SetVertexBuffer(buffers.back().get(), 4);
    Draw();
    EXPECT_EQ(LastDraw().params.baseVertex, 4);
}

TEST_F(DrawRecordReuse, RefusalsStayInForceAfterReusedDraws)
{
    Draw();
    Draw();
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"no vertices", [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 0, 0, 1); }},
        {"past the vertices", [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 6, 0, 4, 0, 1); }},
        {"past the indices", [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 4, 10, 1); }},
        {"negative start", [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 4, -1, 1); }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.draw(), System::ArgumentOutOfRangeException) << c.name;
    }
    device->SetIndexBuffer(nullptr);
    EXPECT_THROW(Draw(), System::InvalidOperationException);
    device->SetIndexBuffer(Indices(12));
    buffers.front()->Dispose();
    EXPECT_ANY_THROW(Draw());
}

TEST_F(DrawRecordReuse, AResourceGoingAwayFillsAgain)
{
    Draw();
    Indices(3);
    indexBuffers.back().reset();
    Draw();
    EXPECT_EQ(counting->fills, 2);
}

TEST_F(DrawRecordReuse, AnInstancedDrawLeavesNoInstanceCountBehind)
{
    Draw();
    VertexBuffer* perInstance = Buffer(4, Usage::TextureCoordinate, 1);
    device->SetVertexBuffers({VertexBufferBinding(buffers.front().get()), VertexBufferBinding(perInstance, 0, 1)});
    device->DrawInstancedPrimitives(PrimitiveType::TriangleList, 0, 0, 4, 0, 1, 3);
    EXPECT_EQ(LastDraw().params.instanceCount, 3);
    device->SetVertexBuffer(buffers.front().get());
    Draw();
    EXPECT_EQ(LastDraw().params.instanceCount, 1);
    EXPECT_EQ(LastDraw().params.streamCount, 1);
}

}  // namespace
