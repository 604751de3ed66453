#include "framework/renderers/opengl/StockProgramInputs.h"

#include "framework/graphics/VertexDeclaration.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Graphics::VertexDeclaration;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::VudoZI::ResolveStockAttributes;
using VRA::Internal::Renderers::VudoZI::SelectStockProgramShape;
using VRA::Internal::Renderers::VudoZI::StockLightingFollowsDeclarationEXT;
using VRA::Internal::Renderers::VudoZI::StockProgramShape;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;

const VertexElement kPositionElement{0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0};
const VertexElement kColorElement{12, VertexElementFormat::Color, VertexElementUsage::Color, 0};
const VertexElement kNormalElement{12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0};

std::vector<VertexElement> InstanceMatrixElements(int columns)
{
    std::vector<VertexElement> elements;
    for (int i = 0; i < columns; ++i) {
        elements.push_back({i * 16, VertexElementFormat::Vector4, VertexElementUsage::TextureCoordinate, 4 + i});
    }
    return elements;
}

class StockProgramInputsTest : public VraTest::RecordingGlTest {
protected:
    void SetUp() override { Load(); }

    std::unique_ptr<VudoZIVertexBufferRenderer> Buffer(std::vector<VertexElement> elements, int stride)
    {
        auto buffer = std::make_unique<VudoZIVertexBufferRenderer>(4, nullptr, nullptr);
        if (!elements.empty()) {
            buffer->SetVertexDeclaration(VertexDeclaration(stride, std::move(elements)));
        }
        const std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stride) * 4);
        buffer->SetData(bytes.data(), 4, static_cast<std::size_t>(stride));
        return buffer;
    }

    static void AddStream(GpuDrawParams& params, const VudoZIVertexBufferRenderer& buffer, int frequency)
    {
        auto& stream = params.streams[params.streamCount++];
        stream.vertexBuffer = &buffer;
        stream.instanceFrequency = frequency;
    }
};

TEST_F(StockProgramInputsTest, ShapeFollowsTheEffectFlags)
{
    struct Case {
        const char* name;
        std::function<void(GpuDrawParams&)> set;
        StockProgramShape expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GpuDrawParams&) {}, StockProgramShape::Colored},
        {"texture", [](GpuDrawParams& p) { p.textureEnabled = true; p.vertexColorEnabled = false; },
            StockProgramShape::Textured},
        {"texture and vertex colour", [](GpuDrawParams& p) { p.textureEnabled = true; },
            StockProgramShape::ColoredTextured},
        {"lit, vertex lighting", [](GpuDrawParams& p) { p.lightingEnabled = true; }, StockProgramShape::LitVertexLit},
        {"lit with a shadow map is per pixel",
            [](GpuDrawParams& p) {
                p.lightingEnabled = true;
                p.shadowsEnabled = true;
                p.shadowMap = reinterpret_cast<VRA::Internal::Renderers::ITextureRenderer*>(&p);
            },
            StockProgramShape::Lit},
        {"shadows asked without a map stay vertex lit",
            [](GpuDrawParams& p) { p.lightingEnabled = true; p.shadowsEnabled = true; },
            StockProgramShape::LitVertexLit},
        {"skinned unlit is per pixel", [](GpuDrawParams& p) { p.skinningEnabled = true; }, StockProgramShape::Skinned},
        {"skinned lit", [](GpuDrawParams& p) { p.skinningEnabled = true; p.lightingEnabled = true; },
            StockProgramShape::SkinnedVertexLit},
        {"environment map wins over lighting",
            [](GpuDrawParams& p) { p.environmentMapEnabled = true; p.lightingEnabled = true; },
            StockProgramShape::EnvMapped},
        {"dual texture", [](GpuDrawParams& p) { p.secondTextureCoordinates = true; p.vertexColorEnabled = false; },
            StockProgramShape::DualTextured},
        {"physically based skinned", [](GpuDrawParams& p) { p.pbrEnabled = true; p.skinningEnabled = true; },
            StockProgramShape::PbrSkinned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = GpuDrawParams::Defaults();
        c.set(params);
        EXPECT_EQ(SelectStockProgramShape(params), c.expected);
    }
}

TEST_F(StockProgramInputsTest, LightingIsDroppedOnlyWhenNoDeclarationHasANormal)
{
    GpuDrawParams lit = GpuDrawParams::Defaults();
    lit.lightingEnabled = true;
    std::optional<GpuDrawParams> scratch;

    auto colored = Buffer({kPositionElement, kColorElement}, 16);
    const GpuDrawParams& unlit = StockLightingFollowsDeclarationEXT(*colored, lit, scratch);
    EXPECT_FALSE(unlit.lightingEnabled);
    EXPECT_TRUE(lit.lightingEnabled);

    auto normals = Buffer({kPositionElement, kNormalElement}, 24);
    scratch.reset();
    EXPECT_EQ(&StockLightingFollowsDeclarationEXT(*normals, lit, scratch), &lit);

    // A normal in another per-vertex stream counts; one in an instance stream does not.
    GpuDrawParams streamed = lit;
    AddStream(streamed, *colored, 0);
    AddStream(streamed, *normals, 1);
    scratch.reset();
    EXPECT_FALSE(StockLightingFollowsDeclarationEXT(*colored, streamed, scratch).lightingEnabled);
    streamed.streams[1].instanceFrequency = 0;
    scratch.reset();
    EXPECT_TRUE(StockLightingFollowsDeclarationEXT(*colored, streamed, scratch).lightingEnabled);

    // Nothing declared at all: nothing to judge by.
    auto bare = Buffer({}, 16);
    scratch.reset();
    EXPECT_TRUE(StockLightingFollowsDeclarationEXT(*bare, lit, scratch).lightingEnabled);
}

TEST_F(StockProgramInputsTest, UnknownFormatOfAReadInputIsRefusedWithItsIndex)
{
    const VertexElement broken{12, static_cast<VertexElementFormat>(42), VertexElementUsage::Color, 0};
    GpuDrawParams params = GpuDrawParams::Defaults();
    try {
        VRA::Internal::Renderers::VudoZI::RequireDeclarationFitsStockProgramEXT({kPositionElement, broken}, 16, params);
        FAIL() << "expected NotSupportedException";
    } catch (const System::NotSupportedException& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("stock 'colored3d' program -- element 1"), std::string::npos) << text;
        EXPECT_NE(text.find("'aColor'"), std::string::npos) << text;
    }
    // The program does not read colour with vertex colour off: the element is ignored.
    params.vertexColorEnabled = false;
    EXPECT_NO_THROW(VRA::Internal::Renderers::VudoZI::RequireDeclarationFitsStockProgramEXT(
        {kPositionElement, broken}, 16, params));
}

TEST_F(StockProgramInputsTest, MissingInputsReadConstantsAndInstancesStartAtTwelve)
{
    auto positions = Buffer({kPositionElement}, 12);
    GpuDrawParams params = GpuDrawParams::Defaults();
    const auto plain = ResolveStockAttributes(*positions, 12, params, false);
    EXPECT_TRUE(plain[0].enabled);
    EXPECT_FALSE(plain[1].enabled);
    EXPECT_EQ(plain[1].constant, 1.0f) << "a missing colour is white";

    auto instances = Buffer(InstanceMatrixElements(6), 96);
    AddStream(params, *positions, 0);
    AddStream(params, *instances, 3);
    const auto instanced = ResolveStockAttributes(*positions, 12, params, true);
    for (unsigned location = 12; location < 16; ++location) {
        SCOPED_TRACE(location);
        EXPECT_TRUE(instanced[location].enabled);
        EXPECT_EQ(instanced[location].divisor, 3u);
        EXPECT_EQ(instanced[location].offset, (location - 12) * 16);
    }
    // Without the instanced flag the instance stream is left alone.
    EXPECT_FALSE(ResolveStockAttributes(*positions, 12, params, false)[12].enabled);

    // A second instance stream finds no attribute left.
    AddStream(params, *instances, 1);
    EXPECT_THROW((void)ResolveStockAttributes(*positions, 12, params, true), System::InvalidOperationException);
}

}  // namespace
