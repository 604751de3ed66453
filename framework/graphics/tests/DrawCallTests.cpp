#include "framework/graphics/VertexBufferBinding.h"
#include "framework/graphics/tests/BufferTestSupport.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <functional>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Matrix;
using VRA::Internal::Renderers::GpuDrawParams;
using VraTest::FailsWith;

const char* const kNoShaders =
    "Both a vertex shader and pixel shader must be set on the device before any draw operations may be performed.";
const char* const kNoBuffers = "A valid vertex buffer (and a valid index buffer if you are using indexed primitives) "
                               "must be set on the device before any draw operations may be performed.";
const char* const kAtLeastOne = "When drawing, at least one primitive must be drawn.";

class DrawCallTests : public VraTest::DrawFixture {
protected:
    void BindPositions(int count = 12) { device->SetVertexBuffer(Buffer(count)); }
};

TEST_F(DrawCallTests, PrimitiveArgumentsAreRefusedInOrder)
{
    BindPositions();
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 0); }, "primitiveCount", kAtLeastOne));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawPrimitives(static_cast<PrimitiveType>(5), 0, 1); }, "", "Unrecognized primitive type!"));
    // The profile limit comes before the element count could overflow.
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 715827883); }, "",
        "XNA Framework HiDef profile supports a maximum of 1048575 primitives per draw call."));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 0, 0, 1); }, "numVertices",
        "When drawing indexed primitives, the number of vertices passed in must be greater than zero."));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawInstancedPrimitives(PrimitiveType::TriangleList, 0, 0, 3, 0, 1, 0); }, "instanceCount",
        kAtLeastOne));
    EXPECT_TRUE(CallsStartingWith("Draw").empty());

    UseDevice(GraphicsProfile::Reach);
    BindPositions();
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawPrimitives(PrimitiveType::PointListEXT, 0, 65536); }, "",
        "XNA Framework Reach profile supports a maximum of 65535 primitives per draw call."));
}

TEST_F(DrawCallTests, DrawNeedsAnEffectAndBuffers)
{
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }, "", kNoBuffers));
    BindPositions();
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 3, 0, 1); }, "", kNoBuffers));

    effect->Dispose();
    EXPECT_EQ(device->GetCurrentEffect(), nullptr);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }, "", kNoShaders));
    EXPECT_TRUE(CallsStartingWith("Draw").empty());

    device->Dispose();
    EXPECT_THROW(device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1), System::ObjectDisposedException);
}

TEST_F(DrawCallTests, BufferWithoutRendererObjectIsNotDrawnFrom)
{
    renderer().makesBuffers = false;
    device->SetVertexBuffer(Buffer(6));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }, "",
        "A buffer bound on the device has no renderer object"));
    EXPECT_TRUE(CallsStartingWith("Draw").empty());
}

TEST_F(DrawCallTests, DestroyedEffectIsNoLongerCurrent)
{
    auto other = std::make_unique<VraTest::TestEffect>(*device);
    other->Apply();
    EXPECT_EQ(device->GetCurrentEffect(), other.get());
    other.reset();
    EXPECT_EQ(device->GetCurrentEffect(), nullptr);
    effect->Dispose();
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { effect->Apply(); }, "Effect", ""));
}

TEST_F(DrawCallTests, RecordStartsFromTheDeviceDefaults)
{
    BindPositions();
    GpuDrawParams seen;
    effect->fill = [&](GpuDrawParams& params) {
        seen = params;
        params.vertexColorEnabled = false;
        params.firstVertex = 99;  // the device's fields win
        params.instanceCount = 7;
    };
    device->DrawPrimitives(PrimitiveType::TriangleList, 3, 2);

    EXPECT_TRUE(seen.vertexColorEnabled);
    EXPECT_EQ(seen.instanceCount, 1);
    EXPECT_FLOAT_EQ(seen.shadowBias, 0.0015f);
    EXPECT_EQ(seen.shadowPcfRadius, 1);
    EXPECT_EQ(seen.weightsPerVertex, 4);
    EXPECT_FLOAT_EQ(seen.punctualRange, 20.0f);
    EXPECT_FLOAT_EQ(seen.light0Direction[1], -1.0f);
    EXPECT_FLOAT_EQ(seen.light1Diffuse[0], 0.0f);
    EXPECT_FLOAT_EQ(seen.cascadeViewZ[2], -1.0f);
    EXPECT_FLOAT_EQ(seen.world[15], 1.0f);
    EXPECT_FLOAT_EQ(seen.pbrDielectricFresnel[0], 0.04f);
    EXPECT_TRUE(seen.pbrBaseColorIsSrgb);
    EXPECT_FALSE(seen.pbrDoubleSided);
    EXPECT_EQ(seen.iblMipCount, 1);
    EXPECT_TRUE(seen.streams[15].usedByShader);

    const GpuDrawParams& drawn = LastDraw().params;
    EXPECT_EQ(drawn.firstVertex, 3);
    EXPECT_EQ(drawn.instanceCount, 1);
    EXPECT_EQ(CallsStartingWith("Draw"), std::vector<std::string>{"DrawPrimitivesEx 0 2"});
}

// The device reuses one record; nothing an effect wrote may reach a later draw.
TEST_F(DrawCallTests, NothingSurvivesIntoTheNextDraw)
{
    BindPositions();
    VraTest::TestEffect fogged(*device);
    fogged.fill = [](GpuDrawParams& params) {
        params.vertexColorEnabled = false;
        params.fogEnabled = true;
        params.bones[71][15] = 5;
    };
    fogged.Apply();
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    EXPECT_TRUE(LastDraw().params.fogEnabled);

    effect->Apply();
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    EXPECT_FALSE(LastDraw().params.fogEnabled);
    EXPECT_EQ(LastDraw().params.bones[71][15], 0.0f);
    // One record per draw: the effect fills once, validation reads the same record.
    EXPECT_EQ(fogged.fills, 1);
    EXPECT_EQ(effect->fills, 1);
}

// A check made from inside a draw must not write over the record the renderer reads.
TEST_F(DrawCallTests, NestedValidationLeavesTheDrawnRecordAlone)
{
    BindPositions();
    float fills = 0;
    effect->fill = [&](GpuDrawParams& params) {
        params.vertexColorEnabled = false;
        params.fogColor[0] = ++fills;
    };
    renderer().duringDraw = [&] { device->validateDrawState(nullptr); };
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    EXPECT_EQ(fills, 2.0f);
    EXPECT_EQ(LastDraw().params.fogColor[0], 1.0f);
}

TEST_F(DrawCallTests, MatricesComeFromTheEffect)
{
    BindPositions();
    effect->world = Matrix::CreateTranslation(1, 2, 3);
    effect->view = Matrix::CreateScale(2);
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    EXPECT_EQ(LastDraw().world, effect->world);
    EXPECT_EQ(LastDraw().view, effect->view);
    EXPECT_EQ(LastDraw().projection, Matrix::getIdentityProperty());

    class Latched : public VraTest::TestEffect {
    public:
        using TestEffect::TestEffect;
        bool GetStockCloneDrawMatricesInternal(Matrix& w, Matrix&, Matrix&) const override
        {
            w = Matrix::CreateScale(5);
            return true;
        }
    } latched(*device);
    latched.fill = effect->fill;
    latched.world = Matrix::CreateScale(9);
    latched.Apply();
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    EXPECT_EQ(LastDraw().world, Matrix::CreateScale(5));
}

TEST_F(DrawCallTests, StreamOffsetsFoldIntoTheFirstVertex)
{
    VertexBuffer* a = Buffer(20);
    VertexBuffer* b = Buffer(20, Usage::Normal);
    device->SetVertexBuffers({VertexBufferBinding(a, 4, 0), VertexBufferBinding(b, 10, 0)});
    device->DrawPrimitives(PrimitiveType::PointListEXT, 2, 3);

    const GpuDrawParams& record = LastDraw().params;
    EXPECT_EQ(record.firstVertex, 6);
    ASSERT_EQ(record.streamCount, 2);
    EXPECT_EQ(record.streams[0].vertexOffset, 0);
    EXPECT_EQ(record.streams[1].vertexOffset, 6);
    EXPECT_EQ(record.streams[1].interleavedOffset, 12);
    EXPECT_EQ(record.perVertexStride, 12 + 20);
    EXPECT_EQ(record.streams[1].slot, 1);
    EXPECT_EQ(record.streams[1].vertexBuffer, b->GetRendererInternal());
    EXPECT_EQ(LastDraw().vertices, a->GetRendererInternal());
}

TEST_F(DrawCallTests, RepeatedUsageIndicesMoveToTheNextFreeOne)
{
    device->SetVertexBuffers({VertexBufferBinding(Buffer(4, Usage::TextureCoordinate), 0, 0),
                              VertexBufferBinding(Buffer(4, Usage::TextureCoordinate), 0, 0)});
    effect->fill = [](GpuDrawParams& params) {
        params.vertexColorEnabled = false;
        params.secondTextureCoordinates = true;
    };
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    const GpuDrawParams& record = LastDraw().params;
    EXPECT_EQ(record.streams[0].usageIndices[1], 0);
    EXPECT_EQ(record.streams[1].usageIndices[1], 1);
    // The second stream's Position moved to index 1, which a stock effect does not read.
    EXPECT_EQ(record.streams[1].usageIndices[0], 1);

    // Eight coordinates each in two streams fill all sixteen indices.
    std::vector<VertexElement> eight;
    for (int i = 0; i < 8; ++i) {
        eight.emplace_back(i * 8, Format::Vector2, Usage::TextureCoordinate, i);
    }
    const VertexDeclaration coordinates(eight);
    device->SetVertexBuffers({VertexBufferBinding(Buffer(4), 0, 0), VertexBufferBinding(Buffer(4, coordinates), 0, 0),
                              VertexBufferBinding(Buffer(4, coordinates), 0, 0)});
    EXPECT_NO_THROW(device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1));
    EXPECT_EQ(LastDraw().params.streams[2].usageIndices[7], 15);
    device->SetVertexBuffers({VertexBufferBinding(Buffer(4), 0, 0), VertexBufferBinding(Buffer(4, coordinates), 0, 0),
                              VertexBufferBinding(Buffer(4, coordinates), 0, 0),
                              VertexBufferBinding(Buffer(4, Usage::TextureCoordinate, 3), 0, 0)});
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }, "",
        "All sixteen usage indices for one vertex semantic are already bound."));
}

TEST_F(DrawCallTests, StreamsTheEffectDoesNotReadAreMarkedUnused)
{
    const VertexDeclaration colors({VertexElement(0, Format::Color, Usage::Color, 0)});
    device->SetVertexBuffers({VertexBufferBinding(Buffer(4), 0, 0), VertexBufferBinding(Buffer(4, colors), 0, 0)});
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    EXPECT_TRUE(LastDraw().params.streams[0].usedByShader);
    EXPECT_FALSE(LastDraw().params.streams[1].usedByShader);

    effect->fill = [](GpuDrawParams& params) { params.vertexColorEnabled = true; };
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    EXPECT_TRUE(LastDraw().params.streams[1].usedByShader);
}

// Integer checks that keep every draw inside its buffers, also on a renderer
// that does not ask for them.
TEST_F(DrawCallTests, RangesAreCheckedWhateverTheRenderer)
{
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed);
        UseDevice(GraphicsProfile::HiDef);
        renderer().managedRangeValidation = managed;
        device->SetVertexBuffer(Buffer(6), 2);
        device->SetIndexBuffer(Indices(6));

        EXPECT_NO_THROW(device->DrawPrimitives(PrimitiveType::TriangleList, 1, 1));
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
            [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 2, 1); }, "primitiveCount",
            "The requested vertex range exceeds the bound vertex buffer in slot 0."));
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
            [&] { device->DrawPrimitives(PrimitiveType::TriangleList, -1, 1); }, "vertexStart",
            "'vertexStart' must be a non-negative value."));

        EXPECT_NO_THROW(device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 1, 3, 3, 1));
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
            [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 3, 4, 1); }, "primitiveCount",
            "The requested primitive range exceeds the bound index buffer."));
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
            [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 1, 0, 4, 0, 1); }, "numVertices",
            "The requested vertex range exceeds the bound vertex buffer in slot 0."));
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
            [&] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, -1, 3, 0, 1); }, "minVertexIndex",
            "'minVertexIndex' must be a non-negative value."));
        EXPECT_EQ(DrawCount(), 2u);
    }
}

TEST_F(DrawCallTests, RawBufferWithoutLayoutIsCheckedAgainstItsVertexCount)
{
    VertexBuffer* raw = Buffer(5, VertexDeclaration::CreateEmptyInternal());
    device->SetVertexBuffer(raw, 1);
    device->DrawPrimitives(PrimitiveType::LineList, 0, 2);
    EXPECT_EQ(LastDraw().params.streamCount, 0);
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawPrimitives(PrimitiveType::LineList, 1, 2); }, "primitiveCount",
        "The requested primitive range exceeds the bound vertex buffer."));
}

TEST_F(DrawCallTests, IndexedDrawRecordsItsRanges)
{
    VertexBuffer* a = Buffer(20);
    VertexBuffer* b = Buffer(20, Usage::Normal);
    IndexBuffer* indices = Indices(9);
    device->SetVertexBuffers({VertexBufferBinding(a, 3, 0), VertexBufferBinding(b, 5, 0)});
    device->SetIndexBuffer(indices);
    device->DrawIndexedPrimitives(PrimitiveType::TriangleStrip, 2, 1, 4, 3, 2);

    const GpuDrawParams& record = LastDraw().params;
    EXPECT_EQ(record.startIndex, 3);
    EXPECT_EQ(record.baseVertex, 5);
    EXPECT_EQ(record.minVertexIndex, 1);
    EXPECT_EQ(record.numVertices, 4);
    EXPECT_EQ(record.streams[1].vertexOffset, 2);
    EXPECT_EQ(LastDraw().indices, indices->GetRendererInternal());
    EXPECT_EQ(CallsStartingWith("Draw"), std::vector<std::string>{"DrawIndexedPrimitivesEx 1 2"});
}

TEST_F(DrawCallTests, InstancingNeedsBothKindsOfStream)
{
    VertexBuffer* geometry = Buffer(4);
    VertexBuffer* instances = Buffer(5, Usage::TextureCoordinate, 3);
    device->SetIndexBuffer(Indices(6));
    device->SetVertexBuffers({VertexBufferBinding(geometry, 0, 0), VertexBufferBinding(instances, 0, 2)});

    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }, "",
        "Non-instanced draw calls are not valid when a vertex buffer is bound with a non-zero instance frequency."));

    device->DrawInstancedPrimitives(PrimitiveType::TriangleList, 0, 0, 4, 0, 2, 10);
    EXPECT_EQ(LastDraw().instanceCount, 10);
    EXPECT_EQ(LastDraw().params.instanceCount, 10);
    EXPECT_EQ(LastDraw().params.streams[1].instanceFrequency, 2);
    EXPECT_TRUE(LastDraw().params.streams[1].usedByShader);
    // (11 - 1) / 2 = 5 instance rows, but the buffer holds five.
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawInstancedPrimitives(PrimitiveType::TriangleList, 0, 0, 4, 0, 2, 11); }, "instanceCount",
        "The requested instance range exceeds the per-instance vertex buffer bound to slot 1."));

    device->SetVertexBuffer(geometry);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawInstancedPrimitives(PrimitiveType::TriangleList, 0, 0, 4, 0, 2, 1); }, "",
        "DrawInstancedPrimitives requires at least one vertex buffer to be bound with a non-zero instance "
        "frequency, and also at least one with a zero instance frequency."));
}

TEST_F(DrawCallTests, InstanceRangeMustStayInsideTheSignedRange)
{
    GpuDrawParams record;
    EXPECT_NO_THROW(device->ValidateInstanceStreamRanges(record, 1, 2147483647));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->ValidateInstanceStreamRanges(record, 2, 2147483647); }, "firstInstance",
        "The requested instance range exceeds the supported signed range."));
}

TEST_F(DrawCallTests, BaseInstanceDrawsNeedRendererSupport)
{
    device->SetIndexBuffer(Indices(6));
    device->SetVertexBuffers({VertexBufferBinding(Buffer(4), 0, 0), VertexBufferBinding(Buffer(8), 0, 1)});
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawInstancedPrimitivesBaseInstanceEXT(PrimitiveType::TriangleList, 0, 0, 4, 0, 1, 2, 3); }, "",
        "GraphicsDevice::DrawInstancedPrimitivesBaseInstanceEXT: the OPENGL33 renderer does not support "
        "base-instance drawing."));

    renderer().baseInstances = true;
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawInstancedPrimitivesBaseInstanceEXT(PrimitiveType::TriangleList, 0, 0, 4, 0, 1, 2, -1); },
        "firstInstance", ""));
    device->DrawInstancedPrimitivesBaseInstanceEXT(PrimitiveType::TriangleList, 0, 0, 4, 0, 1, 2, 3);
    EXPECT_EQ(LastDraw().params.baseInstance, 3);
}

TEST_F(DrawCallTests, SeveralStreamsOfOneRateNeedMultiStreamInput)
{
    renderer().multiStream = false;
    device->SetIndexBuffer(Indices(6));
    device->SetVertexBuffers({VertexBufferBinding(Buffer(4), 0, 0), VertexBufferBinding(Buffer(4, Usage::Normal), 0, 0)});
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }, "",
        "This graphics renderer cannot bind more than one VertexBufferBinding of the same input rate (2 per-vertex "
        "and 0 per-instance streams were bound)."));

    device->SetVertexBuffers({VertexBufferBinding(Buffer(4), 0, 0), VertexBufferBinding(Buffer(4), 0, 1)});
    EXPECT_NO_THROW(device->DrawInstancedPrimitives(PrimitiveType::TriangleList, 0, 0, 4, 0, 1, 2));
}

TEST_F(DrawCallTests, StockEffectsNeedTheirVertexElements)
{
    const auto missing = [](const char* name) {
        return std::string("The current vertex declaration does not include all the elements required by the "
                           "current vertex shader. ") +
               name;
    };
    const VertexDeclaration positionColor({VertexElement(0, Format::Vector3, Usage::Position, 0),
                                           VertexElement(12, Format::Color, Usage::Color, 0)});
    const VertexDeclaration colorOnly({VertexElement(0, Format::Color, Usage::Color, 0)});
    const VertexDeclaration coordinates({VertexElement(0, Format::Vector3, Usage::Position, 0),
                                         VertexElement(12, Format::Vector2, Usage::TextureCoordinate, 0)});
    const VertexDeclaration empty = VertexDeclaration::CreateEmptyInternal();

    GpuDrawParams textured;
    textured.textureEnabled = true;
    GpuDrawParams skinned;
    skinned.skinningEnabled = true;
    GpuDrawParams dual;
    dual.vertexColorEnabled = false;
    dual.secondTextureCoordinates = true;
    GpuDrawParams pbr = textured;
    pbr.pbrEnabled = true;

    struct Case {
        const char* name;
        const GpuDrawParams* record;
        std::vector<const VertexDeclaration*> declarations;
        std::string failure;
    };
    const Case cases[] = {
        {"texturing over position and colour", &textured, {&positionColor}, missing("TextureCoordinate0 is missing.")},
        {"Position0 comes first", &textured, {&colorOnly}, missing("Position0 is missing.")},
        {"skinning without a layout", &skinned, {&empty},
         missing("BlendIndices0 is missing (SkinnedEffect needs a VertexDeclaration naming its elements).")},
        {"colour without a layout", &textured, {&empty}, ""},
        {"two streams give TextureCoordinate1", &dual, {&coordinates, &coordinates}, ""},
        {"one stream does not", &dual, {&coordinates}, missing("TextureCoordinate1 is missing.")},
        {"physically based effects are not checked", &pbr, {&colorOnly}, ""},
    };
    for (const Case& c : cases) {
        std::string failure;
        try {
            device->RequireStockEffectInputs(*c.record, c.declarations);
        } catch (const System::InvalidOperationException& error) {
            failure = error.getMessageProperty();
        }
        EXPECT_EQ(failure, c.failure) << c.name;
    }
}

TEST_F(DrawCallTests, TexturesFollowTheProfileSamplingRules)
{
    const std::string pointFilter = "requires TextureFilter to be Point when using texture format Single.";
    const std::string clamp = "requires TextureAddressMode to be Clamp when using texture sizes that are not powers of two.";
    struct Case {
        GraphicsProfile profile;
        int width;
        int height;
        int format;
        bool clampSampler;
        std::string failure;  // after the profile's prefix; "" passes
    };
    const Case cases[] = {
        {GraphicsProfile::HiDef, 64, 64, 13, false, pointFilter},
        {GraphicsProfile::Reach, 64, 64, 13, true, pointFilter},
        {GraphicsProfile::Reach, 100, 64, 0, false, clamp},
        {GraphicsProfile::Reach, 0, 0, 0, false, clamp},
        {GraphicsProfile::Reach, 100, 64, 0, true, ""},
        {GraphicsProfile::HiDef, 100, 64, 0, false, ""},
    };
    for (const Case& c : cases) {
        UseDevice(c.profile);
        VRA::Testing::FakeTextureRenderer texture(c.width, c.height, c.format);
        if (c.clampSampler) {
            device->getSamplerStatesProperty()(0, SamplerState::LinearClamp);
        }
        GpuDrawParams record;
        record.texture0 = &texture;
        std::string failure;
        try {
            device->validateDrawState(&record);
        } catch (const System::NotSupportedException& error) {
            failure = error.getMessageProperty();
        }
        const std::string prefix = c.profile == GraphicsProfile::Reach ? "XNA Framework Reach profile "
                                                                       : "XNA Framework HiDef profile ";
        EXPECT_EQ(failure, c.failure.empty() ? "" : prefix + c.failure) << c.width << "x" << c.height;
    }
}

TEST_F(DrawCallTests, OnlyOpaqueBlendingWritesFloatingPointTargets)
{
    BlendState redOnly(BlendState::Opaque);
    redOnly.setColorWriteChannels1Property(ColorWriteChannels::Red);
    struct Case {
        const BlendState* blend;
        SurfaceFormat format;
        bool refused;
    };
    const Case cases[] = {
        {&BlendState::AlphaBlend, SurfaceFormat::Vector4, true},
        {&BlendState::AlphaBlend, SurfaceFormat::HdrBlendable, false},
        {&BlendState::AlphaBlend, SurfaceFormat::Color, false},
        {&BlendState::Opaque, SurfaceFormat::Vector4, false},
        {&redOnly, SurfaceFormat::HalfVector4, true},
    };
    for (const Case& c : cases) {
        device->setBlendStateProperty(*c.blend);
        std::string failure;
        try {
            device->ValidateBlendForRenderTargetFormat(c.format);
        } catch (const System::NotSupportedException& error) {
            failure = error.getMessageProperty();
        }
        EXPECT_EQ(!failure.empty(), c.refused) << static_cast<int>(c.format);
    }
    device->setBlendStateProperty(BlendState::AlphaBlend);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->ValidateBlendForRenderTargetFormat(SurfaceFormat::Vector4); }, "",
        "XNA Framework HiDef profile does not support alpha blending or ColorWriteChannels when using rendertarget "
        "format Vector4."));
}

TEST_F(DrawCallTests, StatesAreSentWithEveryDraw)
{
    device->getSamplerStatesProperty()(2, SamplerState::PointClamp);
    device->applySamplerStatesToRenderer(0);
    EXPECT_EQ(CallsStartingWith("ApplyRasterizerState").size(), 1u);
    EXPECT_EQ(CallsStartingWith("ApplySamplerState ").size(), 16u);
    EXPECT_EQ(CallsStartingWith("ApplySamplerState 2"), std::vector<std::string>{"ApplySamplerState 2 1 1 1 4"});

    renderer().clearCalls();
    device->applySamplerStatesToRenderer(15);
    EXPECT_TRUE(CallsStartingWith("ApplyRasterizer").empty());
    EXPECT_EQ(CallsStartingWith("ApplySampler"),
              (std::vector<std::string>{"ApplySamplerState 15 0 0 0 4", "ApplySamplerMipState 15 0 0",
                                        "ApplySamplerAddressW 15 0"}));
    renderer().clearCalls();
    device->applySamplerStatesToRenderer(16);
    EXPECT_TRUE(renderer().calls.empty());

    BindPositions();
    renderer().clearCalls();
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    EXPECT_EQ(CallsStartingWith("ApplySamplerState ").size(), 16u);
    EXPECT_EQ(renderer().calls.back(), "DrawPrimitivesEx 0 1");
}

}  // namespace
