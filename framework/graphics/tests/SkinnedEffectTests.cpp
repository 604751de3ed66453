#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/tests/StockEffectTestSupport.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::FloatsHaveBits;
using VraTest::MatrixHasBits;

using SkinnedEffectFixture = VraTest::StockEffectFixture<SkinnedEffect>;

Matrix boneWithFourthColumn(float seed)
{
    Matrix m = Matrix::CreateTranslation(seed, 2 * seed, 3 * seed) * Matrix::CreateScale(seed);
    m.M14 = 5;
    m.M24 = 6;
    m.M34 = 7;
    m.M44 = 8;
    return m;
}

TEST_F(SkinnedEffectFixture, NewEffectHasAnIdentityPaletteAndShaderIndexEleven)
{
    EXPECT_EQ(effect->GetTypeName(), "Microsoft.Xna.Framework.Graphics.SkinnedEffect");
    EXPECT_EQ(effect->GetStockEffectKindInternal(), 5);
    EXPECT_EQ(effect->getParametersProperty().getCountProperty(), 22);
    EXPECT_EQ(effect->getWeightsPerVertexProperty(), 4);
    EXPECT_EQ(effect->getSpecularPowerProperty(), 16.0f);
    const std::vector<Matrix> bones = effect->GetBoneTransforms(72);
    ASSERT_EQ(bones.size(), 72u);
    for (const Matrix& bone : bones) {
        ASSERT_TRUE(MatrixHasBits(bone, Matrix::getIdentityProperty()));
    }
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 11);
}

TEST_F(SkinnedEffectFixture, SetBonesKeepsTheRestAndDropsTheFourthColumn)
{
    const std::vector<Matrix> given = {boneWithFourthColumn(1), boneWithFourthColumn(2), boneWithFourthColumn(3)};
    effect->SetBoneTransforms(given);
    const std::vector<Matrix> three = effect->GetBoneTransforms(3);
    for (std::size_t i = 0; i < 3; ++i) {
        Matrix expected = given[i];
        expected.M14 = expected.M24 = expected.M34 = 0;
        expected.M44 = 1;
        EXPECT_TRUE(MatrixHasBits(three[i], expected)) << i;
    }
    EXPECT_TRUE(MatrixHasBits(effect->GetBoneTransforms(4)[3], Matrix::getIdentityProperty()));
    EXPECT_TRUE(MatrixHasBits(effect->GetBoneTransforms(72)[71], Matrix::getIdentityProperty()));
}

TEST_F(SkinnedEffectFixture, ModelsReachThePaletteThroughTheBonesInterface)
{
    IEffectBonesEXT* bones = dynamic_cast<IEffectBonesEXT*>(static_cast<Effect*>(effect.get()));
    ASSERT_NE(bones, nullptr) << "models pose skinned parts through this interface";
    bones->SetBoneTransforms({Matrix::CreateTranslation(1, 2, 3)});
    EXPECT_TRUE(MatrixHasBits(effect->GetBoneTransforms(1)[0], Matrix::CreateTranslation(1, 2, 3)));
}

TEST_F(SkinnedEffectFixture, BoneArgumentsAreChecked)
{
    EXPECT_NO_THROW(effect->SetBoneTransforms(std::vector<Matrix>(72, Matrix::CreateScale(2))));
    try {
        effect->SetBoneTransforms({});
        FAIL() << "no exception";
    } catch (const System::ArgumentNullException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "boneTransforms");
    }
    EXPECT_THROW(effect->SetBoneTransforms(std::vector<Matrix>(73)), System::ArgumentException);
    EXPECT_TRUE(MatrixHasBits(effect->GetBoneTransforms(1)[0], Matrix::CreateScale(2))) << "a refused list changes nothing";
    for (const int count : {0, 73, -1}) {
        try {
            effect->GetBoneTransforms(count);
            ADD_FAILURE() << count;
        } catch (const System::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.getParamNameProperty(), "count");
        }
    }
}

TEST_F(SkinnedEffectFixture, ShaderIndexFromWeightsLightingAndFog)
{
    struct Case {
        const char* name;
        std::function<void(SkinnedEffect&)> set;
        int index;
    };
    const Case cases[] = {
        {"one weight", [](SkinnedEffect& e) { e.setWeightsPerVertexProperty(1); }, 7},
        {"two weights, per pixel, fog", [](SkinnedEffect& e) {
             e.setWeightsPerVertexProperty(2);
             e.setPreferPerPixelLightingProperty(true);
             e.setFogEnabledProperty(true);
         }, 14},
        {"light 2 on", [](SkinnedEffect& e) { e.getDirectionalLight2Property()->setEnabledProperty(true); }, 5},
        {"default lighting, fog, one weight", [](SkinnedEffect& e) {
             e.EnableDefaultLighting();
             e.setFogEnabledProperty(true);
             e.setWeightsPerVertexProperty(1);
         }, 0},
    };
    for (const Case& c : cases) {
        SkinnedEffect fresh(*device);
        c.set(fresh);
        fresh.Apply();
        EXPECT_EQ(fresh.getParametersProperty()["ShaderIndex"]->GetValueInt32(), c.index) << c.name;
    }
}

TEST_F(SkinnedEffectFixture, RefusedWeightsChangeNothing)
{
    effect->Apply();
    Parameter("ShaderIndex").SetValue(99);
    EXPECT_THROW(effect->setWeightsPerVertexProperty(3), System::ArgumentOutOfRangeException);
    EXPECT_EQ(effect->getWeightsPerVertexProperty(), 4);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 99) << "a refused value set no dirty bit";

    effect->setWeightsPerVertexProperty(4);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 11) << "an accepted value rewrites the index even unchanged";
}

TEST_F(SkinnedEffectFixture, EnablingALightChangesTheIndexWithoutASetter)
{
    effect->Apply();
    effect->getDirectionalLight1Property()->setEnabledProperty(true);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 5);
}

TEST_F(SkinnedEffectFixture, LightingStaysOn)
{
    effect->setLightingEnabledProperty(true);
    try {
        effect->setLightingEnabledProperty(false);
        FAIL() << "no exception";
    } catch (const System::NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "SkinnedEffect does not support setting LightingEnabled to false.");
    }
    EXPECT_TRUE(effect->getLightingEnabledProperty());
}

TEST_F(SkinnedEffectFixture, FogAndEyePositionToTheLastBit)
{
    const Matrix world = Matrix::CreateRotationY(0.3f) * Matrix::CreateTranslation(1, 2, 3);
    const Matrix view = Matrix::CreateLookAt(Vector3(4, 5, 6), Vector3(), Vector3(0, 1, 0));
    effect->setWorldProperty(world);
    effect->setViewProperty(view);
    effect->setFogEnabledProperty(true);
    effect->setFogStartProperty(3);
    effect->setFogEndProperty(40);
    effect->Apply();
    const Matrix wv = world * view;
    const float s = 1.0f / (3.0f - 40.0f);
    const Vector4 fog = Parameter("FogVector").GetValueVector4();
    EXPECT_TRUE(FloatsHaveBits(&fog.X, {wv.M13 * s, wv.M23 * s, wv.M33 * s, (wv.M43 + 3.0f) * s}));
    const Matrix inverseView = Matrix::Invert(view);
    const Vector3 eye = Parameter("EyePosition").GetValueVector3();
    EXPECT_TRUE(FloatsHaveBits(&eye.X, {inverseView.M41, inverseView.M42, inverseView.M43}));
    // The parameter keeps three rows and three columns.
    const Matrix expected = Matrix::Transpose(Matrix::Invert(world));
    const Matrix stored = Parameter("WorldInverseTranspose").GetValueMatrix();
    EXPECT_TRUE(FloatsHaveBits(&stored.M11, {expected.M11, expected.M12, expected.M13}));
    EXPECT_TRUE(FloatsHaveBits(&stored.M21, {expected.M21, expected.M22, expected.M23}));
    EXPECT_TRUE(FloatsHaveBits(&stored.M31, {expected.M31, expected.M32, expected.M33}));

    const VRA::Internal::Renderers::GpuDrawParams record = Record();
    EXPECT_TRUE(FloatsHaveBits(record.fogVector, {fog.X, fog.Y, fog.Z, fog.W}));
    EXPECT_TRUE(FloatsHaveBits(record.eyePosition, {eye.X, eye.Y, eye.Z}));
}

TEST_F(SkinnedEffectFixture, RecordAfterApplyCarriesTheWholePalette)
{
    Texture2D shadowMap(*device, 2, 2);
    effect->setShadowMapEXT(&shadowMap);
    effect->setShadowsEnabledEXT(true);
    effect->setWeightsPerVertexProperty(2);
    effect->SetBoneTransforms({boneWithFourthColumn(2)});
    effect->setSpecularColorProperty(Vector3(0.5f, 0.5f, 0));
    effect->Apply();
    effect->SetBoneTransforms({Matrix::CreateScale(9)});

    const VRA::Internal::Renderers::GpuDrawParams record = Record();
    EXPECT_TRUE(record.skinningEnabled);
    EXPECT_TRUE(record.textureEnabled) << "even without a texture";
    EXPECT_TRUE(record.lightingEnabled);
    EXPECT_FALSE(record.vertexColorEnabled);
    EXPECT_EQ(record.boneCount, 72);
    EXPECT_EQ(record.weightsPerVertex, 2);
    EXPECT_TRUE(record.shadowsEnabled);
    EXPECT_EQ(record.shadowMap, shadowMap.GetTextureRendererInternal().get());
    EXPECT_TRUE(FloatsHaveBits(record.specularColor, {0.5f, 0.5f, 0}));
    Matrix expected = boneWithFourthColumn(2);
    expected.M14 = expected.M24 = expected.M34 = 0;
    expected.M44 = 1;
    float column[16];
    expected.ToColumnMajor(column);
    EXPECT_EQ(std::memcmp(record.bones[0], column, sizeof column), 0) << "the palette is latched at Apply";
    float identity[16];
    Matrix::getIdentityProperty().ToColumnMajor(identity);
    EXPECT_EQ(std::memcmp(record.bones[71], identity, sizeof identity), 0);
    EXPECT_TRUE(FloatsHaveBits(record.light1Diffuse, {0, 0, 0})) << "a disabled light shines black";
}

TEST_F(SkinnedEffectFixture, CloneKeepsSkinningButNotShadows)
{
    Texture2D shadowMap(*device, 2, 2);
    PunctualLightEXT light;
    light.Kind = 1;
    effect->setShadowMapEXT(&shadowMap);
    effect->setShadowsEnabledEXT(true);
    effect->setPunctualLightEXT(light);
    effect->SetBoneTransforms({Matrix::CreateScale(3)});
    effect->setWeightsPerVertexProperty(1);
    effect->setFogEnabledProperty(true);
    effect->setFogStartProperty(5);
    effect->setDiffuseColorProperty(Vector3(0.5f, 0.25f, 1));
    effect->setWorldProperty(Matrix::CreateTranslation(1, 1, 1));
    effect->getDirectionalLight2Property()->setEnabledProperty(true);

    auto copy = effect->Clone();
    auto& skinned = dynamic_cast<SkinnedEffect&>(*copy);
    EXPECT_TRUE(MatrixHasBits(skinned.GetBoneTransforms(1)[0], Matrix::CreateScale(3)));
    EXPECT_EQ(skinned.getWeightsPerVertexProperty(), 1);
    EXPECT_TRUE(skinned.getFogEnabledProperty());
    EXPECT_EQ(skinned.getFogStartProperty(), 5.0f);
    EXPECT_EQ(skinned.getDiffuseColorProperty(), Vector3(0.5f, 0.25f, 1));
    EXPECT_EQ(skinned.getWorldProperty(), Matrix::CreateTranslation(1, 1, 1));
    EXPECT_TRUE(skinned.getDirectionalLight2Property()->getEnabledProperty());
    EXPECT_FALSE(skinned.isShadowsEnabledEXT());
    EXPECT_EQ(skinned.getShadowMapEXT(), nullptr);
    EXPECT_EQ(skinned.getPunctualLightEXT().Kind, 0);
    skinned.Apply();
    EXPECT_EQ(skinned.getParametersProperty()["ShaderIndex"]->GetValueInt32(), 0);
}

}  // namespace
