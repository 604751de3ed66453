#include "framework/graphics/AlphaTestEffect.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BufferUsage.h"
#include "framework/graphics/DualTextureEffect.h"
#include "framework/graphics/EffectMaterial.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/PrimitiveType.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/tests/StockEffectTestSupport.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Renderers::GpuDrawParams;
using VraTest::FloatsHaveBits;

class StockCloneFixture : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
    }

    static GpuDrawParams Record(const Effect& effect)
    {
        GpuDrawParams params;
        effect.FillGpuDrawParams(params);
        return params;
    }

    static void SetShaderIndex(Effect& effect, int value)
    {
        effect.getParametersProperty()["ShaderIndex"]->SetValue(value);
    }

    void Draw() { VraTest::DrawOneTriangle(*device, vertices); }

    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<VertexBuffer> vertices;
};

TEST_F(StockCloneFixture, MaterialOfABasicEffectTexturesExactlyWhenItsShaderIndexSaysSo)
{
    Texture2D texture(*device, 2, 2);
    BasicEffect basic(*device);
    basic.setTextureProperty(&texture);
    basic.setDiffuseColorProperty(Vector3(0.5f, 0.25f, 1));
    basic.Apply();
    EffectMaterial material(basic);
    EXPECT_EQ(material.GetTypeName(), "Microsoft.Xna.Framework.Graphics.EffectMaterial");
    EXPECT_TRUE(material.IsStockEffectEXT());
    EXPECT_EQ(material.GetStockEffectKindInternal(), 0);

    for (const int shaderIndex : {1, 5}) {
        device->getTexturesProperty()(0, nullptr);
        SetShaderIndex(material, shaderIndex);
        material.Apply();
        const bool textured = (shaderIndex & 4) != 0;
        EXPECT_EQ(device->getTexturesProperty()[0], textured ? &texture : nullptr) << shaderIndex;
        const GpuDrawParams record = Record(material);
        EXPECT_EQ(record.textureEnabled, textured) << shaderIndex;
        EXPECT_EQ(record.texture0, textured ? texture.GetTextureRendererInternal().get() : nullptr);
        EXPECT_TRUE(FloatsHaveBits(record.diffuseColor, {0.5f, 0.25f, 1, 1}));
        EXPECT_FALSE(record.fogEnabled) << "bit 1 switches fog off";
        EXPECT_TRUE(record.normalMatrixValid);
    }
}

TEST_F(StockCloneFixture, BasicShaderIndexDecodesFeatures)
{
    BasicEffect basic(*device);
    basic.getParametersProperty()["FogVector"]->SetValue(Vector4(1, 2, 3, 4));
    EffectMaterial material(basic);
    const struct {
        int shaderIndex;
        bool vertexColor, lighting, perPixel, fog;
    } cases[] = {
        {0, false, false, false, true},
        {3, true, false, false, false},
        {8, false, true, false, true},
        {25, false, true, true, true},
        {31, true, true, true, true},
    };
    for (const auto& c : cases) {
        SetShaderIndex(material, c.shaderIndex);
        material.Apply();
        const GpuDrawParams record = Record(material);
        EXPECT_EQ(record.vertexColorEnabled, c.vertexColor) << c.shaderIndex;
        EXPECT_EQ(record.lightingEnabled, c.lighting) << c.shaderIndex;
        EXPECT_EQ(record.preferPerPixelLighting, c.perPixel) << c.shaderIndex;
        EXPECT_EQ(record.fogEnabled, c.fog) << c.shaderIndex;
        if (c.fog) {
            EXPECT_TRUE(FloatsHaveBits(record.fogVector, {1, 2, 3, 4})) << c.shaderIndex;
        } else {
            EXPECT_TRUE(FloatsHaveBits(record.fogVector, {0, 0, 0, 0})) << c.shaderIndex;
        }
    }
}

TEST_F(StockCloneFixture, ShaderIndexOutsideTheKindFailsApplyAndDraw)
{
    const struct {
        const char* name;
        std::unique_ptr<Effect> source;
        int badIndex;
    } cases[] = {
        {"basic", std::make_unique<BasicEffect>(*device), 32},
        {"alpha test", std::make_unique<AlphaTestEffect>(*device), 8},
        {"dual texture", std::make_unique<DualTextureEffect>(*device), 4},
        {"skinned", std::make_unique<SkinnedEffect>(*device), 18},
        {"negative", std::make_unique<BasicEffect>(*device), -1},
    };
    for (const auto& c : cases) {
        EffectMaterial material(*c.source);
        SetShaderIndex(material, c.badIndex);
        try {
            material.Apply();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const System::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "An unexpected error has occurred.") << c.name;
        }
        EXPECT_THROW(Record(material), System::InvalidOperationException) << c.name;
    }
}

TEST_F(StockCloneFixture, SkinnedCloneDecodesWeightsAndSendsItsBones)
{
    SkinnedEffect skinned(*device);
    skinned.SetBoneTransforms({Matrix::CreateTranslation(1, 2, 3), Matrix::CreateTranslation(4, 5, 6)});
    EffectMaterial material(skinned);
    SetShaderIndex(material, 17);
    const GpuDrawParams record = Record(material);
    EXPECT_TRUE(record.skinningEnabled);
    EXPECT_TRUE(record.preferPerPixelLighting) << "17 / 6 = 2";
    EXPECT_EQ(record.weightsPerVertex, 4) << "(17 / 2) mod 3 = 2";
    EXPECT_TRUE(record.fogEnabled) << "per-pixel lighting forces fog on";
    EXPECT_EQ(record.boneCount, 72);
    EXPECT_TRUE(FloatsHaveBits(record.bones[1], {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1}));

    SetShaderIndex(material, 2);
    EXPECT_EQ(Record(material).weightsPerVertex, 2);
}

TEST_F(StockCloneFixture, AlphaTestCloneWidensTheComparison)
{
    AlphaTestEffect alphaTest(*device);
    EffectMaterial material(alphaTest);
    EffectParameter& reference = *material.getParametersProperty()["AlphaTest"];
    const struct {
        int shaderIndex;
        Vector4 stored;
        std::initializer_list<float> sent;
    } cases[] = {
        {0, Vector4(0.5f, 0.25f, 1, -1), {0.5f, 0, 1, -1}},
        {4, Vector4(0.5f, 0.25f, 1, -1), {0.5f, 0.25f, 1, -1}},
        {4, Vector4(0.5f, 0, 1, -1), {std::numeric_limits<float>::lowest(), 0, 1, -1}},
    };
    for (const auto& c : cases) {
        reference.SetValue(c.stored);
        SetShaderIndex(material, c.shaderIndex);
        const GpuDrawParams record = Record(material);
        EXPECT_TRUE(record.alphaTestEnabled);
        EXPECT_TRUE(FloatsHaveBits(record.alphaTest, c.sent)) << c.shaderIndex;
    }
}

TEST_F(StockCloneFixture, CloneDrawsThroughItsCombinedMatrix)
{
    BasicEffect basic(*device);
    basic.setWorldProperty(Matrix::CreateTranslation(1, 0, 0));
    basic.setViewProperty(Matrix::CreateTranslation(0, 2, 0));
    basic.Apply();
    EffectMaterial material(basic);
    material.Apply();
    material.getParametersProperty()["WorldViewProj"]->SetValue(Matrix::CreateScale(9));
    Draw();
    const VRA::Testing::RecordedDraw& draw = renderer_->draws.back();
    EXPECT_EQ(draw.world, Matrix::getIdentityProperty());
    EXPECT_EQ(draw.view, Matrix::getIdentityProperty());
    EXPECT_EQ(draw.projection, Matrix::CreateTranslation(1, 2, 0)) << "the value read at Apply";
}

TEST_F(StockCloneFixture, MaterialRetainsOnlyRealTextures)
{
    Effect plain(*device);
    EffectMaterial material(plain);
    EXPECT_FALSE(material.IsStockEffectEXT());
    auto texture = std::make_shared<Texture2D>(*device, 2, 2);
    const std::weak_ptr<Texture2D> watch = texture;
    material.RetainParameterTextureEXT(texture);
    material.RetainParameterTextureEXT(nullptr);
    EXPECT_EQ(material.GetRetainedParameterTextureCountEXT(), 1);
    texture.reset();
    EXPECT_FALSE(watch.expired());

    const std::unique_ptr<Effect> clone = material.Clone();
    EXPECT_EQ(clone->GetTypeName(), "Microsoft.Xna.Framework.Graphics.Effect") << "a material clones as a plain effect";
}

}  // namespace
