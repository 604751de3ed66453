#include "framework/graphics/DualTextureEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/tests/StockEffectTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::FloatsHaveBits;

using DualTextureEffectFixture = VraTest::StockEffectFixture<DualTextureEffect>;

TEST_F(DualTextureEffectFixture, FirstApplyWritesTheDefaults)
{
    EXPECT_EQ(effect->GetTypeName(), "Microsoft.Xna.Framework.Graphics.DualTextureEffect");
    EXPECT_EQ(effect->GetStockEffectKindInternal(), 3);
    EXPECT_TRUE(effect->IsStockEffectEXT());
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 1);
    EXPECT_EQ(Parameter("DiffuseColor").GetValueVector4(), Vector4(1, 1, 1, 1));
    EXPECT_EQ(Parameter("FogVector").GetValueVector4(), Vector4());
    EXPECT_EQ(Parameter("WorldViewProj").GetValueMatrix(), Matrix::getIdentityProperty());
}

TEST_F(DualTextureEffectFixture, ShaderIndexAndDirtyMatrices)
{
    effect->setFogEnabledProperty(true);
    effect->setVertexColorEnabledProperty(true);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 2);

    effect->setWorldProperty(Matrix::CreateScale(2));
    effect->setProjectionProperty(Matrix::CreateTranslation(1, 0, 0));
    effect->Apply();
    EXPECT_TRUE(VraTest::MatrixHasBits(Parameter("WorldViewProj").GetValueMatrix(),
                                       Matrix::CreateScale(2) * Matrix::getIdentityProperty() *
                                           Matrix::CreateTranslation(1, 0, 0)));
}

TEST_F(DualTextureEffectFixture, SecondTextureAloneReachesTheRecord)
{
    Texture2D second(*device, 2, 2);
    effect->setTexture2Property(&second);
    effect->Apply();
    EXPECT_EQ(device->getTexturesProperty()[1], &second);
    const VRA::Internal::Renderers::GpuDrawParams record = Record();
    EXPECT_TRUE(record.secondTextureCoordinates);
    EXPECT_TRUE(record.textureEnabled);
    EXPECT_FALSE(record.lightingEnabled);
    EXPECT_EQ(record.texture0, nullptr);
    EXPECT_EQ(record.texture1, second.GetTextureRendererInternal().get());
}

TEST_F(DualTextureEffectFixture, RecordCarriesColourFogAndWorld)
{
    effect->setDiffuseColorProperty(Vector3(0.5f, 1, 0.75f));
    effect->setAlphaProperty(0.5f);
    effect->setFogEnabledProperty(true);
    effect->setFogColorProperty(Vector3(0.1f, 0.2f, 0.3f));
    effect->setFogStartProperty(1);
    effect->setFogEndProperty(1);
    effect->setWorldProperty(Matrix::CreateTranslation(7, 8, 9));
    const VRA::Internal::Renderers::GpuDrawParams record = Record();
    EXPECT_TRUE(FloatsHaveBits(record.diffuseColor, {0.25f, 0.5f, 0.375f, 0.5f}));
    EXPECT_TRUE(record.fogEnabled);
    EXPECT_TRUE(FloatsHaveBits(record.fogColor, {0.1f, 0.2f, 0.3f}));
    EXPECT_TRUE(FloatsHaveBits(record.fogVector, {0, 0, 0, 1})) << "equal start and end fog everything";
    EXPECT_TRUE(FloatsHaveBits(&record.world[12], {7, 8, 9, 1}));
}

TEST_F(DualTextureEffectFixture, OwnedTexturesAreKeptApartAndSharedByClones)
{
    auto first = std::make_shared<Texture2D>(*device, 2, 2);
    auto second = std::make_shared<Texture2D>(*device, 2, 2);
    auto replacement = std::make_shared<Texture2D>(*device, 2, 2);
    const std::weak_ptr<Texture2D> firstWatch = first;
    const std::weak_ptr<Texture2D> secondWatch = second;
    effect->SetOwnedTexture(std::move(first));
    effect->SetOwnedTexture2(std::move(second));
    effect->SetOwnedTexture2(replacement);
    EXPECT_FALSE(firstWatch.expired());
    EXPECT_TRUE(secondWatch.expired());

    auto copy = effect->Clone();
    effect.reset();
    auto& dual = dynamic_cast<DualTextureEffect&>(*copy);
    EXPECT_EQ(dual.getTextureProperty(), firstWatch.lock().get());
    EXPECT_EQ(dual.getTexture2Property(), replacement.get());
}

}  // namespace
