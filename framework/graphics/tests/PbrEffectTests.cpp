#include "framework/graphics/BufferUsage.h"
#include "framework/graphics/PbrEffect.h"
#include "framework/graphics/PrimitiveType.h"
#include "framework/graphics/SkinnedPbrEffect.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/tests/StockEffectTestSupport.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Renderers::GpuDrawParams;
using VraTest::FloatsHaveBits;
using VraTest::MatrixHasBits;

class PbrEffectFixture : public VraTest::StockEffectFixture<PbrEffect> {
protected:
    void Draw() { VraTest::DrawOneTriangle(*device, vertices); }

    const VRA::Testing::RecordedDraw& LastDraw() const { return renderer_->draws.back(); }

    std::unique_ptr<VertexBuffer> vertices;
};

TEST_F(PbrEffectFixture, NewEffectDrawsTheNeutralMaterial)
{
    EXPECT_EQ(effect->GetTypeName(), "Microsoft.Xna.Framework.Graphics.PbrEffect");
    EXPECT_EQ(effect->GetStockEffectKindInternal(), 0);
    EXPECT_FALSE(effect->IsStockEffectEXT());
    const EffectParameterCollection& parameters = effect->getParametersProperty();
    ASSERT_EQ(parameters.getCountProperty(), 4);
    EXPECT_EQ(parameters[0]->getNameProperty(), "DiffuseColor");
    EXPECT_EQ(parameters[1]->getNameProperty(), "FogColor");
    EXPECT_EQ(parameters[2]->getNameProperty(), "FogVector");
    EXPECT_EQ(parameters[3]->getNameProperty(), "WorldViewProj");
    EXPECT_EQ(parameters[3]->getParameterClassProperty(), EffectParameterClass::Matrix);

    const GpuDrawParams record = Record();
    EXPECT_TRUE(record.pbrEnabled);
    EXPECT_TRUE(record.textureEnabled);
    EXPECT_TRUE(record.lightingEnabled);
    EXPECT_FALSE(record.vertexColorEnabled);
    EXPECT_FALSE(record.skinningEnabled);
    EXPECT_TRUE(FloatsHaveBits(record.diffuseColor, {1, 1, 1, 1}));
    EXPECT_TRUE(FloatsHaveBits(record.ambientColor, {0, 0, 0}));
    EXPECT_TRUE(FloatsHaveBits(record.emissiveColor, {0, 0, 0}));
    EXPECT_EQ(record.pbrMetallicFactor, 1.0f);
    EXPECT_EQ(record.pbrRoughnessFactor, 1.0f);
    EXPECT_TRUE(FloatsHaveBits(record.pbrDielectricFresnel, {0.04f, 0.04f, 0.04f, 1}));
    EXPECT_TRUE(FloatsHaveBits(record.pbrSpecularFresnelInputs, {0.04f, 0.04f, 0.04f, 1}));
    EXPECT_TRUE(FloatsHaveBits(record.alphaTest, {0, 0, 1, 1}));
    EXPECT_EQ(record.pbrTextureCoordinateSetMask, 0);
    const GpuDrawParams& defaults = GpuDrawParams::Defaults();
    EXPECT_EQ(std::memcmp(record.pbrTextureTransformRows, defaults.pbrTextureTransformRows,
                          sizeof record.pbrTextureTransformRows), 0);
    EXPECT_EQ(std::memcmp(record.pbrSpecularTextureTransformRows, defaults.pbrSpecularTextureTransformRows,
                          sizeof record.pbrSpecularTextureTransformRows), 0);
    EXPECT_TRUE(record.pbrBaseColorIsSrgb && record.pbrEmissiveIsSrgb && record.pbrSpecularColorIsSrgb &&
                record.pbrEncodeOutputToSrgb);
    EXPECT_FALSE(record.iblEnabled);
    EXPECT_EQ(record.texture0, nullptr);
    EXPECT_EQ(record.pbrNormalMap, nullptr);
    EXPECT_TRUE(FloatsHaveBits(record.light0Diffuse, {0, 0, 0})) << "the three lights start disabled";
    EXPECT_TRUE(FloatsHaveBits(record.light1Diffuse, {0, 0, 0}));
    EXPECT_TRUE(FloatsHaveBits(record.light2Diffuse, {0, 0, 0}));
    EXPECT_TRUE(FloatsHaveBits(record.fogVector, {0, 0, 0, 0}));
}

TEST(PbrBlockDefaultsTest, NonPbrRecordCarriesTheBlockDefaults)
{
    const GpuDrawParams& record = GpuDrawParams::Defaults();
    EXPECT_FALSE(record.pbrEnabled);
    EXPECT_TRUE(FloatsHaveBits(record.pbrDielectricFresnel, {0.04f, 0.04f, 0.04f, 1}));
    EXPECT_TRUE(FloatsHaveBits(record.pbrTextureTransformRows[4][1], {0, 1, 0, 0}));
    EXPECT_EQ(record.iblMipCount, 1);
    EXPECT_EQ(record.iblIntensity, 1.0f);
    EXPECT_TRUE(record.pbrEncodeOutputToSrgb);
}

struct FresnelCase {
    const char* name;
    float ior;
    Vector3 specularColor;
    float specularFactor;
    float dielectric;
    float inputs;
};

TEST_F(PbrEffectFixture, SpecularInputsFollowIorColourAndFactor)
{
    const FresnelCase cases[] = {
        {"white, ior 1.5", 1.5f, Vector3(1, 1, 1), 1, 0.04f, 0.04f},
        {"bright colour is clamped only in the dielectric vector", 1.5f, Vector3(30, 30, 30), 1, 1.0f, 1.2f},
        {"factor scales the clamped value", 1.5f, Vector3(30, 30, 30), 0.5f, 0.5f, 1.2f},
        {"ior 1 reflects nothing", 1.0f, Vector3(1, 1, 1), 1, 0.0f, 0.0f},
    };
    for (const FresnelCase& c : cases) {
        effect->setIorEXTProperty(c.ior);
        effect->setSpecularColorFactorEXTProperty(c.specularColor);
        effect->setSpecularFactorEXTProperty(c.specularFactor);
        const GpuDrawParams record = Record();
        EXPECT_FLOAT_EQ(record.pbrDielectricFresnel[0], c.dielectric) << c.name;
        EXPECT_EQ(record.pbrDielectricFresnel[3], c.specularFactor) << c.name;
        EXPECT_FLOAT_EQ(record.pbrSpecularFresnelInputs[2], c.inputs) << c.name;
        EXPECT_EQ(record.pbrSpecularFresnelInputs[3], c.specularFactor) << c.name;
    }
}

TEST_F(PbrEffectFixture, TextureTransformsBecomeScaleRotateOffsetRows)
{
    TextureTransformEXT scaled;
    scaled.Offset = Vector2(0.5f, 0.25f);
    scaled.Scale = Vector2(2, 3);
    effect->setTextureTransformEXTProperty(2, scaled);
    TextureTransformEXT quarterTurn;
    quarterTurn.Rotation = static_cast<float>(M_PI / 2);
    effect->setSpecularColorTextureTransformEXTProperty(quarterTurn);

    const GpuDrawParams record = Record();
    EXPECT_TRUE(FloatsHaveBits(record.pbrTextureTransformRows[2][0], {2, 0, 0.5f, 0}));
    EXPECT_TRUE(FloatsHaveBits(record.pbrTextureTransformRows[2][1], {0, 3, 0.25f, 0}));
    EXPECT_TRUE(FloatsHaveBits(record.pbrTextureTransformRows[1][0], {1, 0, 0, 0})) << "other slots stay identity";
    const float(&rows)[2][4] = record.pbrSpecularTextureTransformRows[1];
    EXPECT_NEAR(rows[0][0], 0, 1e-6);
    EXPECT_EQ(rows[0][1], -1.0f) << "u' = -v";
    EXPECT_EQ(rows[1][0], 1.0f) << "v' = u";
    EXPECT_NEAR(rows[1][1], 0, 1e-6);
    EXPECT_TRUE(FloatsHaveBits(record.pbrSpecularTextureTransformRows[0][0], {1, 0, 0, 0}));
}

TEST_F(PbrEffectFixture, CoordinateSetMaskHasOneBitPerMap)
{
    effect->setTextureCoordinateSetEXTProperty(4, 1);
    EXPECT_EQ(Record().pbrTextureCoordinateSetMask, 16);
    for (int slot = 0; slot < 5; ++slot) {
        effect->setTextureCoordinateSetEXTProperty(slot, 1);
    }
    effect->setSpecularTextureCoordinateSetEXTProperty(1);
    EXPECT_EQ(Record().pbrTextureCoordinateSetMask, 63);
    effect->setSpecularColorTextureCoordinateSetEXTProperty(1);
    EXPECT_EQ(Record().pbrTextureCoordinateSetMask, 127);
    effect->setTextureCoordinateSetEXTProperty(0, 0);
    EXPECT_EQ(Record().pbrTextureCoordinateSetMask, 126);
}

TEST_F(PbrEffectFixture, OnlyMaskModeDiscards)
{
    const struct {
        AlphaModeEXT mode;
        std::initializer_list<float> alphaTest;
    } cases[] = {
        {AlphaModeEXT::Opaque, {0, 0, 1, 1}},
        {AlphaModeEXT::Mask, {0.3f, 0, -1, 1}},
        {AlphaModeEXT::Blend, {0, 0, 1, 1}},
        {static_cast<AlphaModeEXT>(7), {0, 0, 1, 1}},
    };
    effect->setAlphaCutoffEXTProperty(0.3f);
    for (const auto& c : cases) {
        effect->setAlphaModeEXTProperty(c.mode);
        const GpuDrawParams record = Record();
        EXPECT_TRUE(FloatsHaveBits(record.alphaTest, c.alphaTest)) << static_cast<int>(c.mode);
        EXPECT_FALSE(record.alphaTestEnabled);
    }
}

TEST_F(PbrEffectFixture, ImageBasedLightIsUsedOnlyWhenComplete)
{
    TextureCube irradiance(*device, 2, false, SurfaceFormat::Color);
    TextureCube specular(*device, 2, true, SurfaceFormat::Color);
    Texture2D lut(*device, 2, 2);
    effect->setAmbientLightColorProperty(Vector3(0.25f, 0.5f, 0.75f));
    const ImageBasedLightEXT complete{&irradiance, &specular, &lut, 6, 0.0f};
    const struct {
        const char* name;
        std::function<void(ImageBasedLightEXT&)> change;
        bool used;
    } cases[] = {
        {"all maps, intensity 0", [](ImageBasedLightEXT&) {}, true},
        {"negative intensity", [](ImageBasedLightEXT& l) { l.Intensity = -1; }, false},
        {"NaN intensity", [](ImageBasedLightEXT& l) { l.Intensity = std::numeric_limits<float>::quiet_NaN(); }, false},
        {"no mip levels", [](ImageBasedLightEXT& l) { l.SpecularMipCount = 0; }, false},
        {"no irradiance", [](ImageBasedLightEXT& l) { l.IrradianceCube = nullptr; }, false},
        {"no specular cube", [](ImageBasedLightEXT& l) { l.SpecularCube = nullptr; }, false},
        {"no lookup table", [](ImageBasedLightEXT& l) { l.BrdfLut = nullptr; }, false},
    };
    for (const auto& c : cases) {
        ImageBasedLightEXT light = complete;
        c.change(light);
        effect->setImageBasedLightEXT(light);
        const GpuDrawParams record = Record();
        EXPECT_EQ(record.iblEnabled, c.used) << c.name;
        if (c.used) {
            EXPECT_EQ(record.iblIrradiance, irradiance.GetCubeRendererInternal().get());
            EXPECT_EQ(record.iblSpecular, specular.GetCubeRendererInternal().get());
            EXPECT_EQ(record.iblBrdfLut, lut.GetTextureRendererInternal().get());
            EXPECT_EQ(record.iblMipCount, 6);
            EXPECT_EQ(record.iblIntensity, 0.0f);
            EXPECT_TRUE(FloatsHaveBits(record.ambientColor, {0, 0, 0})) << "the cube light replaces the flat one";
        } else {
            EXPECT_EQ(record.iblIrradiance, nullptr) << c.name;
            EXPECT_EQ(record.iblMipCount, 1) << c.name;
            EXPECT_TRUE(FloatsHaveBits(record.ambientColor, {0.25f, 0.5f, 0.75f})) << c.name;
        }
    }
}

TEST_F(PbrEffectFixture, RefusedSettersNameTheFaultAndKeepTheValue)
{
    const char* const setMessage = "PBR packed texture-coordinate set must be 0 or 1.";
    const struct {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"slot 5", [&] { effect->setTextureCoordinateSetEXTProperty(5, 0); },
         "PBR texture-coordinate slot must be in range [0, 4]."},
        {"slot -1 with a bad set too", [&] { effect->setTextureCoordinateSetEXTProperty(-1, 2); },
         "PBR texture-coordinate slot must be in range [0, 4]."},
        {"set 2", [&] { effect->setTextureCoordinateSetEXTProperty(2, 2); }, setMessage},
        {"specular set -1", [&] { effect->setSpecularTextureCoordinateSetEXTProperty(-1); }, setMessage},
        {"specular colour set 2", [&] { effect->setSpecularColorTextureCoordinateSetEXTProperty(2); }, setMessage},
        {"transform slot 5", [&] { effect->setTextureTransformEXTProperty(5, TextureTransformEXT{}); },
         "PBR texture-transform slot must be in range [0, 4]."},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const System::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.getMessageProperty().rfind(c.message, 0), 0u) << error.getMessageProperty();
        }
    }
    EXPECT_EQ(Record().pbrTextureCoordinateSetMask, 0);

    ShadowCascadeStateEXT cascades;
    cascades.CascadeCount = 5;
    EXPECT_THROW(effect->setShadowCascadesEXT(cascades), System::ArgumentOutOfRangeException);
    EXPECT_EQ(effect->getShadowCascadesEXT().CascadeCount, 0);
}

TEST_F(PbrEffectFixture, LightingCannotBeSwitchedOff)
{
    effect->setLightingEnabledProperty(true);
    try {
        effect->setLightingEnabledProperty(false);
        FAIL() << "no exception";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "PbrEffect does not support setting LightingEnabled to false.");
    }
    EXPECT_TRUE(effect->getLightingEnabledProperty());
    EXPECT_NO_THROW(effect->Apply());
}

TEST_F(PbrEffectFixture, DefaultLightingKeepsSpecularColours)
{
    effect->getDirectionalLight1Property()->setSpecularColorProperty(Vector3(0.5f, 0.25f, 0.125f));
    effect->EnableDefaultLighting();
    EXPECT_EQ(effect->getDirectionalLight1Property()->getSpecularColorProperty(), Vector3(0.5f, 0.25f, 0.125f));
    EXPECT_EQ(effect->getDirectionalLight0Property()->getSpecularColorProperty(), Vector3());
    EXPECT_EQ(effect->getAmbientLightColorProperty(), Vector3(0.05333332f, 0.09882354f, 0.1819608f));
    const GpuDrawParams record = Record();
    EXPECT_TRUE(FloatsHaveBits(record.light0Direction, {-0.5265408f, -0.5735765f, -0.6275069f}));
    EXPECT_TRUE(FloatsHaveBits(record.light2Diffuse, {0.3231373f, 0.3607844f, 0.3937255f}));
    EXPECT_TRUE(FloatsHaveBits(record.light1Specular, {0, 0, 0})) << "specular fields are not written";
}

TEST_F(PbrEffectFixture, ApplyRefreshesParametersWithoutPremultiplying)
{
    effect->setDiffuseColorProperty(Vector3(0.5f, 0.5f, 0.5f));
    effect->setAlphaProperty(0.5f);
    effect->setWorldProperty(Matrix::CreateTranslation(0, 0, -2));
    effect->setProjectionProperty(Matrix::CreateScale(2));
    effect->setFogEnabledProperty(true);
    effect->setFogStartProperty(1);
    effect->setFogEndProperty(3);
    effect->setFogColorProperty(Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(FloatsHaveBits(Record().diffuseColor, {0.5f, 0.5f, 0.5f, 0.5f}));
    effect->Apply();

    EXPECT_EQ(Parameter("DiffuseColor").GetValueVector4(), Vector4(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(MatrixHasBits(Parameter("WorldViewProj").GetValueMatrix(),
                              Matrix::CreateTranslation(0, 0, -2) * Matrix::CreateScale(2)));
    // s = 1 / (1 - 3); (M13 s, M23 s, M33 s, (M43 + start) s)
    EXPECT_EQ(Parameter("FogVector").GetValueVector4(), Vector4(-0.0f, -0.0f, -0.5f, 0.5f));
    const GpuDrawParams record = Record();
    EXPECT_TRUE(record.fogEnabled);
    EXPECT_TRUE(FloatsHaveBits(record.fogVector, {-0.0f, -0.0f, -0.5f, 0.5f}));
    EXPECT_TRUE(FloatsHaveBits(record.fogColor, {0.1f, 0.2f, 0.3f}));

    effect->setFogEnabledProperty(false);
    effect->Apply();
    EXPECT_EQ(Parameter("FogVector").GetValueVector4(), Vector4(0, 0, 0, 0));
    EXPECT_TRUE(FloatsHaveBits(Record().fogVector, {0, 0, 0, 0}));
}

TEST_F(PbrEffectFixture, OwnedMapsLiveUntilReplacedAndPlainSettersDoNotRelease)
{
    auto normal = std::make_shared<Texture2D>(*device, 2, 2);
    const std::weak_ptr<Texture2D> watch = normal;
    effect->SetOwnedNormalMap(normal);
    EXPECT_EQ(Record().pbrNormalMap, normal->GetTextureRendererInternal().get());
    normal.reset();

    effect->setNormalMapProperty(nullptr);
    EXPECT_EQ(Record().pbrNormalMap, nullptr);
    EXPECT_FALSE(watch.expired()) << "the plain setter keeps the owned texture alive";

    effect->SetOwnedNormalMap(nullptr);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(effect->getNormalMapProperty(), nullptr);
}

TEST_F(PbrEffectFixture, EachMapReachesItsOwnField)
{
    std::vector<std::unique_ptr<Texture2D>> textures;
    for (int i = 0; i < 7; ++i) {
        textures.push_back(std::make_unique<Texture2D>(*device, 2, 2));
    }
    effect->setTextureProperty(textures[0].get());
    effect->setNormalMapProperty(textures[1].get());
    effect->setMetallicRoughnessMapProperty(textures[2].get());
    effect->setEmissiveMapProperty(textures[3].get());
    effect->setOcclusionMapProperty(textures[4].get());
    effect->setSpecularMapEXTProperty(textures[5].get());
    effect->setSpecularColorMapEXTProperty(textures[6].get());
    device->getTexturesProperty()(0, textures[6].get());
    effect->Apply();

    const GpuDrawParams record = Record();
    const VRA::Internal::Renderers::ITextureRenderer* const seen[] = {
        record.texture0,       record.pbrNormalMap,   record.pbrMetallicRoughnessMap, record.pbrEmissiveMap,
        record.pbrOcclusionMap, record.pbrSpecularMap, record.pbrSpecularColorMap};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(seen[i], textures[static_cast<std::size_t>(i)]->GetTextureRendererInternal().get()) << i;
    }
}

TEST_F(PbrEffectFixture, CloneSharesMaterialButNotShadows)
{
    auto base = std::make_shared<Texture2D>(*device, 2, 2);
    TextureCube cube(*device, 2, false, SurfaceFormat::Color);
    Texture2D lut(*device, 2, 2);
    Texture2D shadowMap(*device, 2, 2);
    effect->SetOwnedTexture(base);
    effect->setImageBasedLightEXT({&cube, &cube, &lut, 3, 2.0f});
    effect->setMetallicFactorProperty(0.25f);
    effect->setTextureCoordinateSetEXTProperty(3, 1);
    effect->setFogEnabledProperty(true);
    effect->setFogColorProperty(Vector3(0.5f, 0.5f, 0.5f));
    effect->getDirectionalLight2Property()->setEnabledProperty(true);
    effect->setShadowMapEXT(&shadowMap);
    effect->setShadowsEnabledEXT(true);
    PunctualLightEXT point;
    point.Kind = 1;
    effect->setPunctualLightEXT(point);
    const long uses = base.use_count();

    std::unique_ptr<Effect> clone = effect->Clone();
    auto* copy = dynamic_cast<PbrEffect*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(base.use_count(), uses + 1);
    EXPECT_EQ(copy->getParametersProperty().getCountProperty(), 4);
    EXPECT_EQ(copy->getFogColorProperty(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(copy->isShadowsEnabledEXT());
    EXPECT_EQ(copy->getShadowMapEXT(), nullptr);
    EXPECT_EQ(copy->getPunctualLightEXT().Kind, 0);

    GpuDrawParams record;
    copy->FillGpuDrawParams(record);
    EXPECT_EQ(record.texture0, base->GetTextureRendererInternal().get());
    EXPECT_TRUE(record.iblEnabled);
    EXPECT_EQ(record.iblIntensity, 2.0f);
    EXPECT_EQ(record.pbrMetallicFactor, 0.25f);
    EXPECT_EQ(record.pbrTextureCoordinateSetMask, 8);
    EXPECT_TRUE(record.fogEnabled);
    EXPECT_TRUE(FloatsHaveBits(record.light2Diffuse, {1, 1, 1}));
    EXPECT_FALSE(record.shadowsEnabled);
    EXPECT_EQ(record.punctualKind, 0u);
}

TEST_F(PbrEffectFixture, DrawSeesPropertiesChangedAfterApply)
{
    effect->setWorldProperty(Matrix::CreateTranslation(1, 2, 3));
    effect->Apply();
    effect->setMetallicFactorProperty(0.125f);
    effect->setWorldProperty(Matrix::CreateTranslation(4, 5, 6));
    Draw();
    EXPECT_EQ(LastDraw().params.pbrMetallicFactor, 0.125f) << "the PBR effects are not latched";
    EXPECT_EQ(LastDraw().params.world[12], 4.0f);
    EXPECT_EQ(LastDraw().world, Matrix::CreateTranslation(4, 5, 6));
    EXPECT_TRUE(LastDraw().params.pbrEnabled);
}

// ---- The skinned variant

using SkinnedPbrEffectFixture = VraTest::StockEffectFixture<SkinnedPbrEffect>;

Matrix markedBone(float seed)
{
    Matrix m = Matrix::CreateTranslation(seed, 2 * seed, 3 * seed);
    m.M14 = 5;
    m.M24 = 6;
    m.M34 = 7;
    m.M44 = 2;
    return m;
}

TEST_F(SkinnedPbrEffectFixture, NewEffectSkinsWithSeventyTwoIdentities)
{
    EXPECT_EQ(effect->GetTypeName(), "Microsoft.Xna.Framework.Graphics.SkinnedPbrEffect");
    EXPECT_EQ(dynamic_cast<PbrEffect*>(static_cast<Effect*>(effect.get())), nullptr);
    ASSERT_EQ(effect->getParametersProperty().getCountProperty(), 5);
    EXPECT_EQ(effect->getParametersProperty()[4]->getNameProperty(), "Bones");
    EXPECT_EQ(effect->getWeightsPerVertexProperty(), 4);
    const std::vector<Matrix> bones = effect->GetBoneTransforms(72);
    ASSERT_EQ(bones.size(), 72u);
    EXPECT_TRUE(MatrixHasBits(bones[71], Matrix::getIdentityProperty()));
    const GpuDrawParams record = Record();
    EXPECT_TRUE(record.pbrEnabled);
    EXPECT_TRUE(record.skinningEnabled);
    EXPECT_EQ(record.boneCount, 72);
    EXPECT_EQ(record.weightsPerVertex, 4);
    EXPECT_TRUE(FloatsHaveBits(record.bones[71], {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    try {
        effect->setLightingEnabledProperty(false);
        FAIL() << "no exception";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "SkinnedPbrEffect does not support setting LightingEnabled to false.");
    }
}

TEST_F(SkinnedPbrEffectFixture, ShorterPaletteReplacesTheWholeOne)
{
    const std::vector<Matrix> given = {markedBone(1), markedBone(2), markedBone(3)};
    effect->SetBoneTransforms(given);
    const std::vector<Matrix> all = effect->GetBoneTransforms(72);
    ASSERT_EQ(all.size(), 3u);
    Matrix expected = given[1];
    expected.M44 = 1;
    EXPECT_TRUE(MatrixHasBits(all[1], expected)) << "M14..M34 kept, M44 read back as 1";
    EXPECT_EQ(effect->GetBoneTransforms(2).size(), 2u);

    const GpuDrawParams record = Record();
    EXPECT_EQ(record.boneCount, 3);
    EXPECT_EQ(record.bones[2][12], 3.0f);
    EXPECT_TRUE(FloatsHaveBits(record.bones[3], {0, 0, 0, 0})) << "bones past the palette keep their defaults";
}

TEST_F(SkinnedPbrEffectFixture, PaletteAndWeightArgumentsAreChecked)
{
    EXPECT_NO_THROW(effect->SetBoneTransforms(std::vector<Matrix>(72, markedBone(1))));
    const struct {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"empty palette", [&] { effect->SetBoneTransforms({}); }, "boneTransforms must not be empty."},
        {"73 bones", [&] { effect->SetBoneTransforms(std::vector<Matrix>(73)); }, "boneTransforms exceeds MaxBones."},
        {"count 0", [&] { effect->GetBoneTransforms(0); }, "count must be in range [1, MaxBones]."},
        {"count 73", [&] { effect->GetBoneTransforms(73); }, "count must be in range [1, MaxBones]."},
        {"count -1", [&] { effect->GetBoneTransforms(-1); }, "count must be in range [1, MaxBones]."},
        {"three weights", [&] { effect->setWeightsPerVertexProperty(3); }, "WeightsPerVertex must be 1, 2, or 4."},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const System::ArgumentException& error) {
            EXPECT_EQ(error.getMessageProperty().rfind(c.message, 0), 0u) << error.getMessageProperty();
        }
    }
    EXPECT_EQ(effect->GetBoneTransforms(72).size(), 72u) << "a refused palette leaves the old one";
    EXPECT_EQ(effect->getWeightsPerVertexProperty(), 4);
    for (const int weights : {1, 2}) {
        effect->setWeightsPerVertexProperty(weights);
        EXPECT_EQ(Record().weightsPerVertex, weights);
    }
}

TEST_F(SkinnedPbrEffectFixture, CloneCopiesThePaletteAsHeld)
{
    std::vector<Matrix> ten;
    for (int i = 0; i < 10; ++i) {
        ten.push_back(markedBone(static_cast<float>(i)));
    }
    effect->SetBoneTransforms(ten);
    effect->setWeightsPerVertexProperty(2);
    effect->setShadowsEnabledEXT(true);
    std::unique_ptr<Effect> clone = effect->Clone();
    auto* copy = dynamic_cast<SkinnedPbrEffect*>(clone.get());
    ASSERT_NE(copy, nullptr);
    const std::vector<Matrix> copied = copy->GetBoneTransforms(72);
    ASSERT_EQ(copied.size(), 10u);
    EXPECT_TRUE(MatrixHasBits(copied[9], effect->GetBoneTransforms(10)[9]));
    EXPECT_EQ(copy->getWeightsPerVertexProperty(), 2);
    EXPECT_FALSE(copy->isShadowsEnabledEXT());
}

TEST_F(SkinnedPbrEffectFixture, ModelsPoseItThroughTheBonesInterface)
{
    auto* bones = dynamic_cast<IEffectBonesEXT*>(static_cast<Effect*>(effect.get()));
    ASSERT_NE(bones, nullptr);
    bones->SetBoneTransforms({Matrix::CreateTranslation(1, 2, 3)});
    EXPECT_EQ(Record().boneCount, 1);
}

}  // namespace
