#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/SpriteEffectFxb.h"
#include "framework/renderers/opengl/VudoZICompiledEffect.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/VudoZIRenderTargetRenderer.h"

#include "framework/graphics/CompiledEffectDeviceState.h"
#include "framework/graphics/CompiledEffectPassStateChanges.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/RenderTargetBindingDescriptor.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCollection.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionColorTexture.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "tools/d3d9asm/CtabBuilder.h"
#include "tools/d3d9asm/EffectWriter.h"
#include "tools/d3d9asm/ShaderAssembler.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using Microsoft::Xna::Framework::Graphics::VertexPositionColorTexture;
using VRA::Internal::Renderers::CompiledEffectDeviceState;
using VRA::Internal::Renderers::CompiledEffectPassStateChanges;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::ICompiledEffectRuntime;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZICompiledEffect;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderTargetRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;
using VRA::Tools::CtabBuilder;
using VRA::Tools::EffectWriter;
using VRA::Tools::ShaderAssembler;

constexpr int kCompiledTargetSize = 16;
using EffectRgba = std::array<std::uint8_t, 4>;

struct EffectColoredVertex {
    float x, y, z;
    EffectRgba rgba;
};

struct EffectTexturedVertex {
    float x, y, z;
    EffectRgba rgba;
    float u, v;
};
static_assert(sizeof(EffectTexturedVertex) == 24);

// Parameter 0 "Tint" (float4, pixel c0). Technique "Tinted" draws the tint;
// technique "Blue" draws a constant blue. Both vertex shaders pass positions
// through; each pass has shader objects of its own.
std::vector<unsigned char> TintEffectBytes()
{
    EffectWriter writer;
    writer.setObjectCount(4);
    writer.addParameter(EffectWriter::numeric("Tint", 3, 1, 1, 4, EffectWriter::floatWords({1, 1, 1, 1})));
    const int tinted = writer.addTechnique("Tinted");
    const int tintedPass = writer.addPass(tinted, "P0");
    writer.addState(tinted, tintedPass, 146, 0, EffectWriter::objects("", 16, {0}));
    writer.addState(tinted, tintedPass, 147, 0, EffectWriter::objects("", 15, {1}));
    const int blue = writer.addTechnique("Blue");
    const int bluePass = writer.addPass(blue, "P0");
    writer.addState(blue, bluePass, 146, 0, EffectWriter::objects("", 16, {3}));
    writer.addState(blue, bluePass, 147, 0, EffectWriter::objects("", 15, {2}));

    const auto passThrough
        = ShaderAssembler::bytes(ShaderAssembler::assemble("vs_2_0\ndcl_position0 v0\nmov oPos, v0"));
    CtabBuilder tintTable;
    tintTable.addConstant("Tint", 2, 0, 1, tintTable.addType(1, 3, 1, 4, 1));
    writer.addLargeObject(0, 0, 0, 0, passThrough);
    writer.addLargeObject(
        0, 0, 1, 0, ShaderAssembler::bytes(ShaderAssembler::assemble("ps_2_0\nmov oC0, c0", tintTable)));
    writer.addLargeObject(1, 0, 0, 0, passThrough);
    writer.addLargeObject(1, 0, 1, 0,
        ShaderAssembler::bytes(ShaderAssembler::assemble("ps_2_0\ndef c1, 0, 0, 1, 1\nmov oC0, c1")));
    return writer.bytes();
}

// One technique, one pass: positions pass through, the pixel shader is given.
std::vector<unsigned char> PixelShaderEffectBytes(const char* pixelSource)
{
    EffectWriter writer;
    writer.setObjectCount(2);
    const int technique = writer.addTechnique("Only");
    const int pass = writer.addPass(technique, "P0");
    writer.addState(technique, pass, 146, 0, EffectWriter::objects("", 16, {0}));
    writer.addState(technique, pass, 147, 0, EffectWriter::objects("", 15, {1}));
    writer.addLargeObject(0, 0, 0, 0,
        ShaderAssembler::bytes(ShaderAssembler::assemble("vs_2_0\ndcl_position0 v0\nmov oPos, v0")));
    writer.addLargeObject(0, 0, 1, 0, ShaderAssembler::bytes(ShaderAssembler::assemble(pixelSource)));
    return writer.bytes();
}

class CompiledEffectRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    CompiledEffectRealGlTest() : RendererOnHeadlessGl(kCompiledTargetSize) {}

    void Make() { StartDrawingRenderer(GetParam()); }

    std::unique_ptr<ICompiledEffectRuntime> Load(const std::vector<unsigned char>& bytes)
    {
        return renderer->CreateCompiledEffect(bytes.data(), bytes.size());
    }

    // The lower-left half of the target.
    std::unique_ptr<VudoZIVertexBufferRenderer> LowerLeftTriangle()
    {
        const EffectRgba white{255, 255, 255, 255};
        return Vertices<EffectColoredVertex>({{-1, -1, 0, white}, {1, -1, 0, white}, {-1, 1, 0, white}},
            VertexPositionColor::getVertexDeclarationStatic());
    }

    void DrawWith(ICompiledEffectRuntime& effect, unsigned pass, const VudoZIVertexBufferRenderer& vertices,
        int primitiveCount = 1)
    {
        CompiledEffectPassStateChanges changes;
        effect.ApplyPass(pass, CompiledEffectDeviceState{}, changes);
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.compiledEffect = &effect;
        renderer->DrawPrimitivesEx(
            vertices, identity, identity, identity, PrimitiveType::TriangleList, primitiveCount, params);
        EXPECT_EQ(metagl::glGetError(), 0u);
    }

    void ClearTarget() { renderer->ClearColorDepthAndStencil(0, 0, 0, 1, 1.0f, 0); }

    // Rows from the top.
    EffectRgba PixelAt(int x, int y)
    {
        const std::vector<std::uint8_t> pixels = ReadTarget();
        const auto i = static_cast<std::size_t>((y * kCompiledTargetSize + x) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    EffectRgba Inside() { return PixelAt(2, kCompiledTargetSize - 3); }
    EffectRgba Outside() { return PixelAt(kCompiledTargetSize - 3, 2); }

    static void SetTint(ICompiledEffectRuntime& effect, const std::array<float, 4>& tint)
    {
        effect.SetParameterValue(0, tint.data(), sizeof tint);
    }

    std::shared_ptr<VudoZIRenderTargetRenderer> Target(int format = 0, bool mipMap = false)
    {
        auto made = renderer->CreateRenderTarget2DEXT(kCompiledTargetSize, kCompiledTargetSize, 0, false, mipMap, 0,
            format);
        return std::shared_ptr<VudoZIRenderTargetRenderer>(static_cast<VudoZIRenderTargetRenderer*>(made.release()));
    }

    // The bottom half of whatever is bound, in the tint's colour.
    void DrawBottomHalf(ICompiledEffectRuntime& tintEffect, const std::array<float, 4>& tint)
    {
        const EffectRgba white{255, 255, 255, 255};
        auto half = Vertices<EffectColoredVertex>({{-1, -1, 0, white}, {1, -1, 0, white}, {-1, 0, 0, white},
                                                      {1, -1, 0, white}, {1, 0, 0, white}, {-1, 0, 0, white}},
            VertexPositionColor::getVertexDeclarationStatic());
        SetTint(tintEffect, tint);
        DrawWith(tintEffect, 0, *half, 2);
    }

    // The sprite effect drawing its texture over the whole of what is bound,
    // texel row 0 at the top.
    void DrawSpriteQuad(VudoZICompiledEffect& sprite, Texture2D& texture)
    {
        sprite.SetParameterTexture(0, &texture);
        const std::array<float, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        sprite.SetParameterValue(2, matrix.data(), sizeof matrix);
        const EffectRgba white{255, 255, 255, 255};
        auto quad = Vertices<EffectTexturedVertex>(
            {{-1, 1, 0, white, 0, 0}, {1, 1, 0, white, 1, 0}, {-1, -1, 0, white, 0, 1},
             {1, 1, 0, white, 1, 0}, {1, -1, 0, white, 1, 1}, {-1, -1, 0, white, 0, 1}},
            VertexPositionColorTexture::getVertexDeclarationStatic());
        renderer->ApplySamplerState(0, 1, 1, 1, 0);
        DrawWith(sprite, 0, *quad, 2);
    }

    const Matrix identity = Matrix::getIdentityProperty();
};

constexpr EffectRgba kEffectClear{0, 0, 0, 255};

TEST_P(CompiledEffectRealGlTest, ParameterColourAndTechniqueSwitchReachThePixels)
{
    Make();
    auto effect = Load(TintEffectBytes());
    auto vertices = LowerLeftTriangle();
    struct Case {
        const char* name;
        unsigned technique;
        std::array<float, 4> tint;
        EffectRgba expected;
    };
    const Case cases[] = {
        {"tint red", 0, {1, 0, 0, 1}, {255, 0, 0, 255}},
        {"tint changed to green", 0, {0, 1, 0, 1}, {0, 255, 0, 255}},
        {"technique switch ignores the tint", 1, {1, 0, 0, 1}, {0, 0, 255, 255}},
        {"back to the tint", 0, {1, 1, 0, 1}, {255, 255, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect->SetTechnique(c.technique);
        SetTint(*effect, c.tint);
        ClearTarget();
        DrawWith(*effect, 0, *vertices);
        EXPECT_EQ(Inside(), c.expected);
        EXPECT_EQ(Outside(), kEffectClear);
    }
}

TEST_P(CompiledEffectRealGlTest, CloneDrawsIndependentlyAndOutlivesItsSource)
{
    Make();
    auto source = Load(TintEffectBytes());
    source->SetTechnique(1);
    SetTint(*source, {1, 0, 0, 1});
    auto clone = source->Clone();
    auto vertices = LowerLeftTriangle();

    ClearTarget();
    DrawWith(*clone, 0, *vertices);
    EXPECT_EQ(Inside(), (EffectRgba{0, 0, 255, 255})) << "the clone keeps the technique";

    clone->SetTechnique(0);
    SetTint(*clone, {0, 1, 0, 1});
    ClearTarget();
    DrawWith(*source, 0, *vertices);
    EXPECT_EQ(Inside(), (EffectRgba{0, 0, 255, 255})) << "the source is untouched by the clone";

    source->SetTechnique(0);
    ClearTarget();
    DrawWith(*source, 0, *vertices);
    EXPECT_EQ(Inside(), (EffectRgba{255, 0, 0, 255}));

    source.reset();
    ClearTarget();
    DrawWith(*clone, 0, *vertices);
    EXPECT_EQ(Inside(), (EffectRgba{0, 255, 0, 255}));
    EXPECT_EQ(renderer->CompiledEffectCountEXT(), 1u);
}

TEST_P(CompiledEffectRealGlTest, ContextLossRebuildsEffectsThatDrawTheSamePixels)
{
    Make();
    auto effect = Load(TintEffectBytes());
    auto second = Load(TintEffectBytes());
    second->SetTechnique(1);
    SetTint(*effect, {1, 0, 1, 1});
    auto vertices = LowerLeftTriangle();
    ClearTarget();
    DrawWith(*effect, 0, *vertices);
    const EffectRgba before = Inside();
    ASSERT_EQ(before, (EffectRgba{255, 0, 255, 255}));

    renderer->DebugSimulateContextLoss();

    auto& rebuilt = dynamic_cast<VudoZICompiledEffect&>(*effect);
    ASSERT_TRUE(rebuilt.HasNativeEffectEXT());
    EXPECT_EQ(rebuilt.StoredValueEXT(0).size(), 16u);
    EXPECT_EQ(dynamic_cast<VudoZICompiledEffect&>(*second).CurrentTechniqueEXT(), 1u);
    ClearTarget();
    DrawWith(*effect, 0, *vertices);
    EXPECT_EQ(Inside(), before);
    ClearTarget();
    DrawWith(*second, 0, *vertices);
    EXPECT_EQ(Inside(), (EffectRgba{0, 0, 255, 255}));
}

TEST_P(CompiledEffectRealGlTest, ReleasedEffectRefusesEveryOperation)
{
    Make();
    auto effect = Load(TintEffectBytes());
    auto vertices = LowerLeftTriangle();
    // The state a failed rebuild leaves: no native effect and no translator context.
    renderer->ReleaseCompiledEffectsForContextLossEXT();
    const float tint[4] = {1, 0, 0, 1};
    CompiledEffectPassStateChanges changes;
    EXPECT_THROW(effect->SetTechnique(0), System::InvalidOperationException);
    EXPECT_THROW(effect->SetParameterValue(0, tint, sizeof tint), System::InvalidOperationException);
    EXPECT_THROW(effect->SetParameterTexture(0, nullptr), System::InvalidOperationException);
    EXPECT_THROW(effect->ApplyPass(0, CompiledEffectDeviceState{}, changes), System::InvalidOperationException);
    EXPECT_THROW((void)effect->Clone(), System::InvalidOperationException);
    GpuDrawParams params = GpuDrawParams::Defaults();
    params.compiledEffect = effect.get();
    EXPECT_THROW(renderer->DrawPrimitivesEx(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1,
                     params),
        System::InvalidOperationException);

    renderer->RecreateCompiledEffectsAfterContextLossEXT();
    SetTint(*effect, {1, 0, 0, 1});
    ClearTarget();
    DrawWith(*effect, 0, *vertices);
    EXPECT_EQ(Inside(), (EffectRgba{255, 0, 0, 255}));
}

TEST_P(CompiledEffectRealGlTest, SpriteEffectDrawsATexturedQuad)
{
    Make();
    const auto& blob = VRA::Internal::Renderers::Legacy3d::StockEffectBlobs::kSpriteEffectFxb;
    VudoZICompiledEffect effect(*renderer, blob.data(), blob.size());
    const auto& description = effect.GetDescription();
    ASSERT_EQ(description.parameters.size(), 2u) << "the sampler is not public";
    ASSERT_EQ(description.techniques.size(), 1u);
    EXPECT_EQ(description.techniques[0].name, "SpriteBatch");

    // 2 x 2 texels, rows from the top: red green / blue white.
    VRA::Internal::Graphics::ImageData image;
    image.width = 2;
    image.height = 2;
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::shared_ptr<VRA::Internal::Renderers::ITextureRenderer> texels = renderer->CreateTexture(image);
    Texture2D texture = Texture2D::CreateWithRendererForTests(2, 2, texels);
    effect.SetParameterTexture(0, &texture);
    const std::array<float, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    effect.SetParameterValue(2, matrix.data(), sizeof matrix);

    const EffectRgba white{255, 255, 255, 255};
    auto quad = Vertices<EffectTexturedVertex>(
        {{-1, 1, 0, white, 0, 0}, {1, 1, 0, white, 1, 0}, {-1, -1, 0, white, 0, 1},
         {1, 1, 0, white, 1, 0}, {1, -1, 0, white, 1, 1}, {-1, -1, 0, white, 0, 1}},
        VertexPositionColorTexture::getVertexDeclarationStatic());
    renderer->ApplySamplerState(0, 1, 1, 1, 0);  // point filtering, clamped
    ClearTarget();
    DrawWith(effect, 0, *quad, 2);
    EXPECT_EQ(PixelAt(3, 3), (EffectRgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(12, 3), (EffectRgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(3, 12), (EffectRgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(12, 12), white);
}

// The sprite batch hands the matrix over transposed: a translation then sits in
// the fourth entry of each of the first three registers.
TEST_P(CompiledEffectRealGlTest, SpriteEffectTakesTheTransposedMatrixAndTintsByVertexColour)
{
    Make();
    const auto& blob = VRA::Internal::Renderers::Legacy3d::StockEffectBlobs::kSpriteEffectFxb;
    VudoZICompiledEffect effect(*renderer, blob.data(), blob.size());
    VRA::Internal::Graphics::ImageData image;
    image.width = 2;
    image.height = 2;
    image.pixels = std::vector<std::uint8_t>(16, 255);
    std::shared_ptr<VRA::Internal::Renderers::ITextureRenderer> texels = renderer->CreateTexture(image);
    Texture2D texture = Texture2D::CreateWithRendererForTests(2, 2, texels);
    effect.SetParameterTexture(0, &texture);
    // Transpose of a translation by +1 in x.
    const std::array<float, 16> matrix{1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    effect.SetParameterValue(2, matrix.data(), sizeof matrix);

    const EffectRgba red{255, 0, 0, 255};
    auto leftHalf = Vertices<EffectTexturedVertex>(
        {{-1, 1, 0, red, 0, 0}, {0, 1, 0, red, 1, 0}, {-1, -1, 0, red, 0, 1},
         {0, 1, 0, red, 1, 0}, {0, -1, 0, red, 1, 1}, {-1, -1, 0, red, 0, 1}},
        VertexPositionColorTexture::getVertexDeclarationStatic());
    renderer->ApplySamplerState(0, 1, 1, 1, 0);
    ClearTarget();
    DrawWith(effect, 0, *leftHalf, 2);
    EXPECT_EQ(PixelAt(12, 8), red) << "moved into the right half and tinted";
    EXPECT_EQ(PixelAt(3, 8), (EffectRgba{0, 0, 0, 255})) << "nothing left where the quad was given";
}

TEST_P(CompiledEffectRealGlTest, SampledRenderTargetReachesTheBackBufferUpright)
{
    Make();
    auto tint = Load(TintEffectBytes());
    const auto& blob = VRA::Internal::Renderers::Legacy3d::StockEffectBlobs::kSpriteEffectFxb;
    VudoZICompiledEffect sprite(*renderer, blob.data(), blob.size());
    struct Case {
        const char* name;
        int format;
        bool mipMap;
    };
    // Bgr565 targets hold Color; a mipmapped copy regenerates its levels.
    const Case cases[] = {{"Color", 0, false}, {"Bgr565", 1, false}, {"Color with mips", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = Target(c.format, c.mipMap);
        Texture2D texture = Texture2D::CreateWithRendererForTests(kCompiledTargetSize, kCompiledTargetSize, target);
        renderer->SetRenderTarget2D(target.get());
        ClearTarget();
        DrawBottomHalf(*tint, {1, 0, 0, 1});
        renderer->SetRenderTarget2D(nullptr);

        for (const std::array<float, 4> second : {std::array<float, 4>{0, 1, 0, 1}, std::array<float, 4>{0, 0, 1, 1}}) {
            ClearTarget();
            DrawSpriteQuad(sprite, texture);
            EXPECT_EQ(PixelAt(8, 12), (EffectRgba{255, 0, 0, 255})) << "bottom rows stay at the bottom";
            EXPECT_EQ(PixelAt(8, 3), kEffectClear);
            // Every draw copies the target again: the next pass sees the new contents.
            renderer->SetRenderTarget2D(target.get());
            ClearTarget();
            DrawBottomHalf(*tint, {1, 0, 0, 1});
            DrawBottomHalf(*tint, second);
            renderer->SetRenderTarget2D(nullptr);
            ClearTarget();
            DrawSpriteQuad(sprite, texture);
            EXPECT_EQ(PixelAt(8, 12), (EffectRgba{static_cast<std::uint8_t>(second[0] * 255),
                                          static_cast<std::uint8_t>(second[1] * 255),
                                          static_cast<std::uint8_t>(second[2] * 255), 255}));
            renderer->SetRenderTarget2D(target.get());
            ClearTarget();
            DrawBottomHalf(*tint, {1, 0, 0, 1});
            renderer->SetRenderTarget2D(nullptr);
        }
    }
}

TEST_P(CompiledEffectRealGlTest, SamplingTheTargetBeingDrawnIntoIsRefused)
{
    Make();
    const auto& blob = VRA::Internal::Renderers::Legacy3d::StockEffectBlobs::kSpriteEffectFxb;
    VudoZICompiledEffect sprite(*renderer, blob.data(), blob.size());
    const auto target = Target();
    Texture2D texture = Texture2D::CreateWithRendererForTests(kCompiledTargetSize, kCompiledTargetSize, target);
    renderer->SetRenderTarget2D(target.get());
    try {
        DrawSpriteQuad(sprite, texture);
        ADD_FAILURE() << "the draw went ahead";
    } catch (const System::NotSupportedException& refusal) {
        EXPECT_STREQ(refusal.what(),
            "VRA VudoZI: a compiled Effect cannot sample the RenderTarget2D it is drawing into.");
    }
    renderer->SetRenderTarget2D(nullptr);
    ClearTarget();
    EXPECT_NO_THROW(DrawSpriteQuad(sprite, texture));
}

TEST_P(CompiledEffectRealGlTest, FlippedCopyRefusesSlotsOutsideTheRangeAndTargetsBeingDrawnInto)
{
    Make();
    const auto target = Target();
    const auto other = Target();
    const std::string slotRefusal = "VRA VudoZI: a compiled Effect's sampler slot is outside this renderer's range.";
    const std::string boundRefusal
        = "VRA VudoZI: a compiled Effect cannot sample the RenderTarget2D it is drawing into.";
    struct Case {
        const char* name;
        int slot;
        bool drawIntoTargetAsSecondOutput;
        std::string expected;
    };
    const Case cases[] = {
        {"slot 20", 20, false, slotRefusal},
        {"negative slot", -1, false, slotRefusal},
        {"target is an output of the bound set", 3, true, boundRefusal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.drawIntoTargetAsSecondOutput) {
            VRA::Internal::Renderers::RenderTargetBindingDescriptor bindings[2];
            bindings[0].renderTarget = other.get();
            bindings[1].renderTarget = target.get();
            for (auto& binding : bindings) {
                binding.width = kCompiledTargetSize;
                binding.height = kCompiledTargetSize;
            }
            renderer->SetRenderTargets(bindings, 2);
        }
        try {
            (void)renderer->AcquireCompiledEffectFlippedSourceEXT(c.slot, *target);
            ADD_FAILURE() << "acquired";
        } catch (const System::NotSupportedException& refusal) {
            EXPECT_EQ(refusal.what(), c.expected);
        }
        renderer->SetRenderTarget2D(nullptr);
    }
    const unsigned first = renderer->AcquireCompiledEffectFlippedSourceEXT(19, *target).native_handle();
    EXPECT_NE(first, 0u) << "slot 19 is the last one";
    EXPECT_EQ(renderer->AcquireCompiledEffectFlippedSourceEXT(19, *other).native_handle(), first)
        << "a target of the same shape reuses the copy";
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(CompiledEffectRealGlTest, TwoTargetDrawLeavesTheOutputThePixelShaderDoesNotWrite)
{
    Make();
    struct Case {
        const char* name;
        const char* pixelShader;
        EffectRgba second;
    };
    const Case cases[] = {
        {"writes output 0 only", "ps_2_0\ndef c0, 1, 0, 0, 1\nmov oC0, c0", {0, 0, 255, 255}},
        {"writes both outputs", "ps_2_0\ndef c0, 1, 0, 0, 1\ndef c1, 0, 1, 0, 1\nmov oC0, c0\nmov oC1, c1",
            {0, 255, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto effect = Load(PixelShaderEffectBytes(c.pixelShader));
        const auto first = Target();
        const auto second = Target();
        // Each target starts blue.
        for (const auto& target : {first, second}) {
            renderer->SetRenderTarget2D(target.get());
            renderer->ClearColorDepthAndStencil(0, 0, 1, 1, 1.0f, 0);
        }
        VRA::Internal::Renderers::RenderTargetBindingDescriptor bindings[2];
        bindings[0].renderTarget = first.get();
        bindings[1].renderTarget = second.get();
        for (auto& binding : bindings) {
            binding.width = kCompiledTargetSize;
            binding.height = kCompiledTargetSize;
        }
        renderer->SetRenderTargets(bindings, 2);
        auto vertices = LowerLeftTriangle();
        DrawWith(*effect, 0, *vertices);
        metagl::GLint drawBuffer1 = 0;
        metagl::glGetIntegerv(static_cast<metagl::GetParameter>(0x8826), &drawBuffer1);
        EXPECT_EQ(drawBuffer1, 0x8CE1) << "the second output is written again after the draw";
        renderer->SetRenderTarget2D(nullptr);

        std::vector<std::uint8_t> pixel(4);
        ASSERT_TRUE(first->GetData(0, 2, kCompiledTargetSize - 3, 1, 1, pixel.data(), 4));
        EXPECT_EQ(pixel, (std::vector<std::uint8_t>{255, 0, 0, 255}));
        ASSERT_TRUE(second->GetData(0, 2, kCompiledTargetSize - 3, 1, 1, pixel.data(), 4));
        EXPECT_EQ(pixel, std::vector<std::uint8_t>(c.second.begin(), c.second.end()));
        EXPECT_EQ(renderer->CompiledEffectColorOutputMaskEXT(), c.second[1] == 255 ? 3u : 1u);
    }
}

TEST_P(CompiledEffectRealGlTest, WorkOnAContextWhoseTranslatorStateWasNotRestoredIsRefused)
{
    Make();
    auto effect = Load(TintEffectBytes());
    auto vertices = LowerLeftTriangle();
    SetTint(*effect, {1, 0, 0, 1});
    // A new context generation that the renderer was not told about.
    ASSERT_TRUE(metagl::Initialize(platform.GetProcAddressLoader()));
    const std::string tail
        = " cannot run after the GL context was recreated because its VraShader state was not restored for the "
          "active context.";
    try {
        DrawWith(*effect, 0, *vertices);
        ADD_FAILURE() << "the draw went ahead";
    } catch (const System::NotSupportedException& refusal) {
        EXPECT_EQ(refusal.what(), "VRA VudoZI: a compiled-effect draw" + tail);
    }
    try {
        (void)Load(TintEffectBytes());
        ADD_FAILURE() << "an effect was created";
    } catch (const System::NotSupportedException& refusal) {
        EXPECT_EQ(refusal.what(), "VRA VudoZI: creating a compiled Effect" + tail);
    }

    renderer->ReleaseCompiledEffectsForContextLossEXT();
    EXPECT_NO_THROW(renderer->RequireCompiledEffectContextEXT("a compiled-effect draw"))
        << "without a translator context there is nothing stale";
    renderer->RecreateCompiledEffectsAfterContextLossEXT();
    ClearTarget();
    DrawWith(*effect, 0, *vertices);
    EXPECT_EQ(Inside(), (EffectRgba{255, 0, 0, 255}));
}

TEST_P(CompiledEffectRealGlTest, DrawBindingRefusalsNameWhatIsMissingOrWrong)
{
    Make();
    using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
    using Microsoft::Xna::Framework::Graphics::TextureCollection;
    Texture2D foreign = Texture2D::CreateCpuOnlyForTests(1, 1, SurfaceFormat::Color, {{255, 255, 255, 255}});
    VRA::Internal::Graphics::ImageData image;
    image.width = 1;
    image.height = 1;
    image.pixels = {255, 255, 255, 255};
    std::shared_ptr<VRA::Internal::Renderers::ITextureRenderer> texels = renderer->CreateTexture(image);
    Texture2D owned = Texture2D::CreateWithRendererForTests(1, 1, texels);

    const char* const passThrough = "vs_2_0\ndcl_position0 v0\nmov oPos, v0";
    const char* const white = "ps_2_0\ndef c0, 1, 1, 1, 1\nmov oC0, c0";
    struct Case {
        const char* name;
        const char* vertexShader;
        const char* pixelShader;
        Texture2D* pixelTexture;
        Texture2D* vertexTexture;
        std::string expected;
        std::string expectedEnd;
    };
    const Case cases[] = {
        {"attribute no stream declares", "vs_2_0\ndcl_position0 v0\ndcl_texcoord2 v1\nmov oPos, v0\nmov oT0, v1",
            white, nullptr, nullptr,
            "VRA VudoZI: this compiled effect's vertex shader requires attribute '",
            "' (usage 5, index 2), but none of the 1 vertex stream(s) supplied to this draw declares an element "
            "with that usage and usage index."},
        {"pixel texture of another device", passThrough,
            "ps_2_0\ndcl t0.xy\ndcl_2d s0\ntexld r0, t0, s0\nmov oC0, r0", &foreign, nullptr,
            "VRA VudoZI: this compiled effect's pixel shader samples slot 0 (",
            "), but the texture bound there is not owned by this VudoZI graphics device."},
        {"2D texture on a cube sampler", passThrough,
            "ps_2_0\ndcl t0.xyz\ndcl_cube s0\ntexld r0, t0, s0\nmov oC0, r0", &owned, nullptr,
            "VRA VudoZI: this compiled effect's pixel shader declares samplerCUBE (TextureCube) at slot 0 (",
            "), but the texture bound there is a sampler2D (Texture2D). The dimensions must match."},
        {"vertex texture of another device",
            "vs_3_0\ndcl_position0 v0\ndcl_position0 o0\ndcl_2d s0\ntexldl r0, v0, s0\nadd o0, v0, r0", white,
            nullptr, &foreign,
            "VRA VudoZI: this compiled effect's vertex shader samples slot 0 (",
            "), but the texture bound there is not owned by this VudoZI graphics device."},
    };
    auto vertices = LowerLeftTriangle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectWriter writer;
        writer.setObjectCount(2);
        const int technique = writer.addTechnique("Only");
        const int pass = writer.addPass(technique, "P0");
        writer.addState(technique, pass, 146, 0, EffectWriter::objects("", 16, {0}));
        writer.addState(technique, pass, 147, 0, EffectWriter::objects("", 15, {1}));
        writer.addLargeObject(0, 0, 0, 0, ShaderAssembler::bytes(ShaderAssembler::assemble(c.vertexShader)));
        writer.addLargeObject(0, 0, 1, 0, ShaderAssembler::bytes(ShaderAssembler::assemble(c.pixelShader)));
        auto effect = Load(writer.bytes());

        TextureCollection pixelTextures;
        TextureCollection vertexTextures;
        pixelTextures(0, c.pixelTexture);
        vertexTextures(0, c.vertexTexture);
        CompiledEffectPassStateChanges changes;
        effect->ApplyPass(0, CompiledEffectDeviceState{}, changes);
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.compiledEffect = effect.get();
        params.textures = &pixelTextures;
        params.vertexTextures = &vertexTextures;
        try {
            renderer->DrawPrimitivesEx(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1, params);
            ADD_FAILURE() << "the draw went ahead";
        } catch (const System::NotSupportedException& refusal) {
            const std::string message = refusal.what();
            EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
            EXPECT_TRUE(message.size() >= c.expectedEnd.size()
                && message.compare(message.size() - c.expectedEnd.size(), c.expectedEnd.size(), c.expectedEnd) == 0)
                << message;
        }
    }
}

TEST_P(CompiledEffectRealGlTest, ValuesAreRefusedForObjectParametersAndOversizedWrites)
{
    Make();
    const auto& blob = VRA::Internal::Renderers::Legacy3d::StockEffectBlobs::kSpriteEffectFxb;
    VudoZICompiledEffect effect(*renderer, blob.data(), blob.size());
    const std::array<float, 16> matrix{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2};
    effect.SetParameterValue(2, matrix.data(), 16);
    const std::vector<unsigned char> stored = effect.StoredValueEXT(2);
    ASSERT_EQ(stored.size(), 64u) << "a partial write stores the whole value";

    const float garbage[4] = {9, 9, 9, 9};
    struct Case {
        const char* name;
        unsigned parameter;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"texture parameter", 0, sizeof garbage},
        {"sampler parameter", 1, sizeof garbage},
        {"more bytes than the matrix holds", 2, 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> data(c.bytes, 0x41);
        EXPECT_THROW(effect.SetParameterValue(c.parameter, data.data(), data.size()), std::invalid_argument);
        EXPECT_TRUE(effect.StoredValueEXT(c.parameter).empty() || c.parameter == 2);
    }
    EXPECT_EQ(effect.StoredValueEXT(2), stored);
    EXPECT_THROW(effect.SetParameterTexture(2, nullptr), std::invalid_argument);
    EXPECT_THROW(effect.SetParameterValue(3, garbage, sizeof garbage), std::out_of_range);
    EXPECT_NO_THROW(effect.SetParameterValue(2, nullptr, 0));
    EXPECT_THROW(effect.SetParameterValue(2, nullptr, 4), std::invalid_argument);
}

TEST_P(CompiledEffectRealGlTest, BadBuffersAreRefusedAndNothingStaysRegistered)
{
    Make();
    const unsigned char one = 0x01;
    EXPECT_THROW((void)renderer->CreateCompiledEffect(nullptr, 4), std::invalid_argument);
    EXPECT_THROW((void)renderer->CreateCompiledEffect(&one, 0), std::invalid_argument);
    EXPECT_ANY_THROW((void)renderer->CreateCompiledEffect(&one, 1));
    EXPECT_EQ(renderer->CompiledEffectCountEXT(), 0u);
}

// The device recreates its renderer (new multisample count) or is disposed
// while Effect objects still hold their runtime.
TEST_P(CompiledEffectRealGlTest, EffectOutlivingItsRendererRefusesEveryCallAndDiesSafely)
{
    Make();
    auto effect = Load(TintEffectBytes());
    effect->SetTechnique(1);
    auto clone = effect->Clone();
    auto vertices = LowerLeftTriangle();
    DrawWith(*effect, 0, *vertices);
    vertices.reset();
    renderer.reset();

    const float tint[4] = {1, 0, 0, 1};
    for (ICompiledEffectRuntime* dead : {effect.get(), clone.get()}) {
        CompiledEffectPassStateChanges changes;
        EXPECT_THROW(dead->SetTechnique(0), System::InvalidOperationException);
        EXPECT_THROW(dead->SetParameterValue(0, tint, sizeof tint), System::InvalidOperationException);
        EXPECT_THROW(dead->SetParameterTexture(0, nullptr), System::InvalidOperationException);
        EXPECT_THROW(dead->ApplyPass(0, CompiledEffectDeviceState{}, changes), System::InvalidOperationException);
        EXPECT_THROW((void)dead->Clone(), System::InvalidOperationException);
        EXPECT_EQ(dead->GetDescription().techniques.size(), 2u);
    }

    // A renderer made afterwards keeps its own effects when the old ones die.
    Make();
    auto fresh = Load(TintEffectBytes());
    clone.reset();
    effect.reset();
    EXPECT_EQ(renderer->CompiledEffectCountEXT(), 1u);
    auto freshVertices = LowerLeftTriangle();
    SetTint(*fresh, {0, 1, 0, 1});
    ClearTarget();
    DrawWith(*fresh, 0, *freshVertices);
    EXPECT_EQ(Inside(), (EffectRgba{0, 255, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Profiles, CompiledEffectRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
    });

}  // namespace
