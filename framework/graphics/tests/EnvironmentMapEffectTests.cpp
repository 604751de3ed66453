#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/EnvironmentMapEffect.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "framework/graphics/tests/StockEffectTestSupport.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::FloatsHaveBits;

using EnvironmentMapEffectFixture = VraTest::StockEffectFixture<EnvironmentMapEffect>;

TEST_F(EnvironmentMapEffectFixture, NewEffectDefaultsAndFirstShaderIndex)
{
    EXPECT_EQ(effect->GetTypeName(), "Microsoft.Xna.Framework.Graphics.EnvironmentMapEffect");
    EXPECT_EQ(effect->GetStockEffectKindInternal(), 4);
    EXPECT_EQ(effect->getParametersProperty().getCountProperty(), 20);
    EXPECT_EQ(effect->getParametersProperty()["DirLight0SpecularColor"], nullptr);
    EXPECT_EQ(effect->getEnvironmentMapAmountProperty(), 1.0f);
    EXPECT_EQ(effect->getEnvironmentMapSpecularProperty(), Vector3());
    EXPECT_EQ(effect->getFresnelFactorProperty(), 1.0f);
    EXPECT_TRUE(effect->getLightingEnabledProperty());
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 11);
}

TEST_F(EnvironmentMapEffectFixture, SwitchesFollowFresnelAndSpecular)
{
    struct Case {
        const char* name;
        float fresnel;
        Vector3 specular;
        int index;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"fresnel off", 0.0f, {}, 9},
        {"negative zero is off", -0.0f, {}, 9},
        {"NaN is on", nan, {}, 11},
        {"specular on", 1, {0, 0, 0.001f}, 15},
        {"specular NaN", 0, {nan, 0, 0}, 13},
    };
    for (const Case& c : cases) {
        EnvironmentMapEffect fresh(*device);
        fresh.setFresnelFactorProperty(c.fresnel);
        fresh.setEnvironmentMapSpecularProperty(c.specular);
        fresh.Apply();
        EXPECT_EQ(fresh.getParametersProperty()["ShaderIndex"]->GetValueInt32(), c.index) << c.name;
    }
}

TEST_F(EnvironmentMapEffectFixture, SameSpecularAgainLeavesTheIndexAlone)
{
    effect->setEnvironmentMapSpecularProperty(Vector3(0, 0, 0.001f));
    effect->Apply();
    Parameter("ShaderIndex").SetValue(99);
    effect->setEnvironmentMapSpecularProperty(Vector3(0, 0.5f, 0));
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 99);
}

TEST_F(EnvironmentMapEffectFixture, DefaultLightingClearsOneLight)
{
    effect->Apply();
    effect->EnableDefaultLighting();
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 3);
    const Vector3 emissive = Parameter("EmissiveColor").GetValueVector3();
    EXPECT_TRUE(FloatsHaveBits(&emissive.X, {(0 + 0.05333332f * 1) * 1, (0 + 0.09882354f * 1) * 1,
                                             (0 + 0.1819608f * 1) * 1}));
}

TEST_F(EnvironmentMapEffectFixture, LightingCannotBeSwitchedOff)
{
    effect->setLightingEnabledProperty(true);
    try {
        effect->setLightingEnabledProperty(false);
        FAIL() << "no exception";
    } catch (const System::NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "EnvironmentMapEffect does not support setting LightingEnabled to false.");
    }
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 11);
}

TEST_F(EnvironmentMapEffectFixture, MaterialColoursToTheLastBit)
{
    const Vector3 diffuse(0.3f, 0.7f, 0.9f);
    const Vector3 emissive(0.1f, 0.2f, 0.05f);
    const Vector3 ambient(0.4f, 0.15f, 0.6f);
    const float alpha = 0.35f;
    effect->setDiffuseColorProperty(diffuse);
    effect->setEmissiveColorProperty(emissive);
    effect->setAmbientLightColorProperty(ambient);
    effect->setAlphaProperty(alpha);
    effect->Apply();
    const Vector4 d = Parameter("DiffuseColor").GetValueVector4();
    EXPECT_TRUE(FloatsHaveBits(&d.X, {diffuse.X * alpha, diffuse.Y * alpha, diffuse.Z * alpha, alpha}));
    const Vector3 e = Parameter("EmissiveColor").GetValueVector3();
    EXPECT_TRUE(FloatsHaveBits(&e.X, {(emissive.X + ambient.X * diffuse.X) * alpha,
                                      (emissive.Y + ambient.Y * diffuse.Y) * alpha,
                                      (emissive.Z + ambient.Z * diffuse.Z) * alpha}));
    const VRA::Internal::Renderers::GpuDrawParams record = Record();
    EXPECT_TRUE(FloatsHaveBits(record.emissiveColor, {e.X, e.Y, e.Z}));
}

TEST_F(EnvironmentMapEffectFixture, RecordAfterApplyHoldsTheMapsAndNoShadows)
{
    // Another effect's shadows must not leak into this draw.
    BasicEffect shadowed(*device);
    Texture2D shadowMap(*device, 2, 2);
    shadowed.setShadowMapEXT(&shadowMap);
    shadowed.setShadowsEnabledEXT(true);
    shadowed.Apply();

    Texture2D texture(*device, 2, 2);
    TextureCube cube(*device, 2, false, SurfaceFormat::Color);
    effect->setTextureProperty(&texture);
    effect->setEnvironmentMapProperty(&cube);
    effect->setEnvironmentMapAmountProperty(0.75f);
    effect->setEnvironmentMapSpecularProperty(Vector3(0.5f, 0.25f, 0));
    effect->setFresnelFactorProperty(2);
    effect->getDirectionalLight1Property()->setEnabledProperty(true);
    effect->getDirectionalLight1Property()->setDiffuseColorProperty(Vector3(1, 0.5f, 0.25f));
    effect->Apply();
    EXPECT_EQ(device->getTexturesProperty()[1], &cube);

    const VRA::Internal::Renderers::GpuDrawParams record = Record();
    EXPECT_TRUE(record.environmentMapEnabled);
    EXPECT_TRUE(record.textureEnabled);
    EXPECT_TRUE(record.lightingEnabled);
    EXPECT_FALSE(record.vertexColorEnabled);
    EXPECT_EQ(record.texture0, texture.GetTextureRendererInternal().get());
    EXPECT_EQ(record.environmentMap, cube.GetCubeRendererInternal().get());
    EXPECT_EQ(record.envMapAmount, 0.75f);
    EXPECT_TRUE(FloatsHaveBits(record.envMapSpecular, {0.5f, 0.25f, 0}));
    EXPECT_TRUE(record.envMapSpecularEnabled);
    EXPECT_TRUE(record.fresnelEnabled);
    EXPECT_EQ(record.fresnelFactor, 2.0f);
    EXPECT_TRUE(FloatsHaveBits(record.light1Diffuse, {1, 0.5f, 0.25f}));
    EXPECT_TRUE(FloatsHaveBits(record.light2Diffuse, {0, 0, 0}));
    EXPECT_FALSE(record.shadowsEnabled);
    EXPECT_EQ(record.shadowMap, nullptr);
    EXPECT_EQ(record.punctualKind, 0u);
    EXPECT_TRUE(FloatsHaveBits(record.light0Specular, {0, 0, 0}));
}

TEST_F(EnvironmentMapEffectFixture, NoCubeMapLeavesTheRecordDefault)
{
    effect->Apply();
    EXPECT_EQ(Record().environmentMap, nullptr);
}

TEST_F(EnvironmentMapEffectFixture, APlainCopyDrawsTheCubeInItsSlot)
{
    TextureCube cube(*device, 2, false, SurfaceFormat::Color);
    Texture2D texture(*device, 2, 2);
    effect->setEnvironmentMapProperty(&cube);
    effect->setTextureProperty(&texture);
    effect->Apply();
    Effect copy(*effect);
    copy.Apply();
    auto record = VRA::Internal::Renderers::GpuDrawParams::Defaults();
    copy.FillGpuDrawParams(record);
    EXPECT_TRUE(record.environmentMapEnabled);
    EXPECT_EQ(record.environmentMap, cube.GetCubeRendererInternal().get());
}

TEST_F(EnvironmentMapEffectFixture, CloneKeepsMapsSwitchesAndSharedOwnership)
{
    auto cube = std::make_shared<TextureCube>(*device, 2, false, SurfaceFormat::Color);
    auto texture = std::make_shared<Texture2D>(*device, 2, 2);
    const std::weak_ptr<TextureCube> cubeWatch = cube;
    effect->SetOwnedEnvironmentMap(std::move(cube));
    effect->SetOwnedTexture(std::move(texture));
    effect->setEnvironmentMapAmountProperty(0.5f);
    effect->setEnvironmentMapSpecularProperty(Vector3(1, 0, 0));
    effect->setFresnelFactorProperty(0);
    auto copy = effect->Clone();
    effect.reset();
    ASSERT_FALSE(cubeWatch.expired());
    auto& environment = dynamic_cast<EnvironmentMapEffect&>(*copy);
    EXPECT_EQ(environment.getEnvironmentMapProperty(), cubeWatch.lock().get());
    EXPECT_EQ(environment.getEnvironmentMapAmountProperty(), 0.5f);
    environment.Apply();
    EXPECT_EQ(environment.getParametersProperty()["ShaderIndex"]->GetValueInt32(), 1 + 4 + 8);
}

}  // namespace
