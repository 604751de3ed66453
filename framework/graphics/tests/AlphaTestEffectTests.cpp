#include "framework/graphics/AlphaTestEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/tests/StockEffectTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::FloatsHaveBits;

using AlphaTestEffectFixture = VraTest::StockEffectFixture<AlphaTestEffect>;

// The renderer's pixel test over the alpha-test vector: false discards.
bool keepsPixel(const Vector4& test, float alpha)
{
    const float result = test.Y > 0 ? (std::fabs(alpha - test.X) < test.Y ? test.Z : test.W)
                                    : (alpha < test.X ? test.Z : test.W);
    return result >= 0;
}

TEST_F(AlphaTestEffectFixture, NewEffectWritesNothingBeforeItsFirstApply)
{
    EXPECT_EQ(effect->GetTypeName(), "Microsoft.Xna.Framework.Graphics.AlphaTestEffect");
    EXPECT_EQ(effect->GetStockEffectKindInternal(), 2);
    EXPECT_EQ(effect->getParametersProperty().getCountProperty(), 7);
    EXPECT_EQ(Parameter("AlphaTest").GetValueVector4(), Vector4());

    effect->Apply();
    const Vector4 test = Parameter("AlphaTest").GetValueVector4();
    EXPECT_TRUE(FloatsHaveBits(&test.X, {0.0019607844f, 0, -1, 1}));
    EXPECT_EQ(ShaderIndex(), 1);
    EXPECT_EQ(Parameter("DiffuseColor").GetValueVector4(), Vector4(1, 1, 1, 1));
    EXPECT_FALSE(keepsPixel(test, 0));
    EXPECT_TRUE(keepsPixel(test, 0.5f / 255));
}

TEST_F(AlphaTestEffectFixture, AlphaTestVectorForEveryFunction)
{
    const float r = 100.0f / 255.0f;
    const float t = 0.0019607844f;
    struct Case {
        int function;
        Vector4 expected;
    };
    const Case cases[] = {
        {0, {0, 0, 1, 1}},       {1, {0, 0, -1, -1}},     {2, {r - t, 0, 1, -1}}, {3, {r + t, 0, 1, -1}},
        {4, {r, t, 1, -1}},      {5, {r - t, 0, -1, 1}},  {6, {r + t, 0, -1, 1}}, {7, {r, t, -1, 1}},
        {8, {0, 0, 1, 1}},       {-1, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const Vector4 v = AlphaTestEffect::AlphaTestVector(static_cast<CompareFunction>(c.function), 100);
        EXPECT_TRUE(FloatsHaveBits(&v.X, {c.expected.X, c.expected.Y, c.expected.Z, c.expected.W}))
            << "function " << c.function;
    }
}

TEST_F(AlphaTestEffectFixture, EqualityModeMovesTheShaderIndexOnlyWhenItFlips)
{
    effect->setAlphaFunctionProperty(CompareFunction::Equal);
    effect->setReferenceAlphaProperty(128);
    effect->Apply();
    const Vector4 equal = Parameter("AlphaTest").GetValueVector4();
    EXPECT_TRUE(FloatsHaveBits(&equal.X, {128.0f / 255.0f, 0.0019607844f, 1, -1}));
    EXPECT_TRUE(keepsPixel(equal, 128.0f / 255.0f));
    EXPECT_FALSE(keepsPixel(equal, 129.0f / 255.0f));
    EXPECT_EQ(ShaderIndex(), 5);

    // A stale index would survive a second Apply if NotEqual rewrote it.
    Parameter("ShaderIndex").SetValue(99);
    effect->setAlphaFunctionProperty(CompareFunction::NotEqual);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 99);

    effect->setAlphaFunctionProperty(CompareFunction::Less);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 1);

    effect->setFogEnabledProperty(true);
    effect->setVertexColorEnabledProperty(true);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 2);
}

TEST_F(AlphaTestEffectFixture, SameReferenceStillRecomputesTheVector)
{
    effect->Apply();
    Parameter("AlphaTest").SetValue(Vector4(9, 9, 9, 9));
    effect->Apply();
    EXPECT_EQ(Parameter("AlphaTest").GetValueVector4(), Vector4(9, 9, 9, 9)) << "nothing dirty, nothing written";
    effect->setReferenceAlphaProperty(0);
    effect->Apply();
    EXPECT_EQ(Parameter("AlphaTest").GetValueVector4().Z, -1.0f);
}

TEST_F(AlphaTestEffectFixture, FogVectorFollowsTheMatrices)
{
    effect->setFogEnabledProperty(true);
    effect->setFogStartProperty(2);
    effect->setFogEndProperty(10);
    effect->setViewProperty(Matrix::CreateTranslation(0, 0, -5));
    effect->Apply();
    const Vector4 fog = Parameter("FogVector").GetValueVector4();
    const float s = 1.0f / (2.0f - 10.0f);
    EXPECT_TRUE(FloatsHaveBits(&fog.X, {0 * s, 0 * s, 1 * s, (-5.0f + 2.0f) * s}));

    effect->setFogEnabledProperty(false);
    effect->Apply();
    EXPECT_EQ(Parameter("FogVector").GetValueVector4(), Vector4());
}

TEST_F(AlphaTestEffectFixture, CloneKeepsFunctionReferenceTextureAndFogColor)
{
    auto texture = std::make_shared<Texture2D>(*device, 2, 2);
    const std::weak_ptr<Texture2D> watch = texture;
    effect->SetOwnedTexture(texture);
    texture.reset();
    effect->setAlphaFunctionProperty(CompareFunction::LessEqual);
    effect->setReferenceAlphaProperty(300);
    effect->setFogColorProperty(Vector3(0.25f, 0.5f, 1));
    auto copy = effect->Clone();
    effect.reset();
    EXPECT_FALSE(watch.expired()) << "the copy shares the owned texture";

    auto& alphaCopy = dynamic_cast<AlphaTestEffect&>(*copy);
    EXPECT_EQ(alphaCopy.getAlphaFunctionProperty(), CompareFunction::LessEqual);
    EXPECT_EQ(alphaCopy.getReferenceAlphaProperty(), 300);
    EXPECT_EQ(alphaCopy.getTextureProperty(), watch.lock().get());
    EXPECT_EQ(alphaCopy.getFogColorProperty(), Vector3(0.25f, 0.5f, 1));
}

TEST_F(AlphaTestEffectFixture, DrawRecordIsLatchedAtApply)
{
    Texture2D texture(*device, 2, 2);
    effect->setTextureProperty(&texture);
    effect->setDiffuseColorProperty(Vector3(0.5f, 0.25f, 1));
    effect->setAlphaProperty(0.5f);
    effect->setAlphaFunctionProperty(CompareFunction::GreaterEqual);
    effect->setReferenceAlphaProperty(64);
    effect->Apply();
    EXPECT_EQ(device->getTexturesProperty()[0], &texture);
    effect->setAlphaFunctionProperty(CompareFunction::Never);

    VertexBuffer vertices(*device, VertexPositionNormalTexture::getVertexDeclarationStatic(), 3, BufferUsage::None);
    device->SetVertexBuffer(&vertices);
    device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1);
    const VRA::Internal::Renderers::GpuDrawParams& record = renderer().draws.back().params;
    EXPECT_TRUE(record.alphaTestEnabled);
    EXPECT_TRUE(record.textureEnabled);
    EXPECT_FALSE(record.lightingEnabled);
    EXPECT_FALSE(record.vertexColorEnabled);
    EXPECT_EQ(record.texture0, texture.GetTextureRendererInternal().get());
    EXPECT_TRUE(FloatsHaveBits(record.diffuseColor, {0.25f, 0.125f, 0.5f, 0.5f}));
    EXPECT_TRUE(FloatsHaveBits(record.alphaTest, {64.0f / 255.0f - 0.0019607844f, 0, -1, 1}));
}

}  // namespace
