#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/graphics/tests/RecordingRenderer.h"
#include "framework/graphics/tests/StockEffectTestSupport.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Renderers::GpuDrawParams;

using VraTest::FloatsHaveBits;
using VraTest::MatrixHasBits;
using BasicEffectFixture = VraTest::StockEffectFixture<BasicEffect>;

TEST_F(BasicEffectFixture, NewEffectAppliesTheUnlitDefaults)
{
    EXPECT_EQ(effect->GetTypeName(), "Microsoft.Xna.Framework.Graphics.BasicEffect");
    EXPECT_TRUE(effect->IsStockEffectEXT());
    EXPECT_EQ(effect->getParametersProperty().getCountProperty(), 21);
    EXPECT_EQ(Parameter("DirLight0DiffuseColor").GetValueVector3(), Vector3(1, 1, 1));
    EXPECT_EQ(Parameter("DirLight1Direction").GetValueVector3(), Vector3(0, -1, 0));
    EXPECT_EQ(Parameter("SpecularPower").GetValueSingle(), 16.0f);

    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 1);
    EXPECT_EQ(Parameter("FogVector").GetValueVector4(), Vector4());
    EXPECT_EQ(Parameter("DiffuseColor").GetValueVector4(), Vector4(1, 1, 1, 1));
    EXPECT_EQ(Parameter("World").GetValueMatrix(), Matrix()) << "World waits for lighting";
}

TEST_F(BasicEffectFixture, ShaderIndexFollowsTheFeatures)
{
    struct Case {
        const char* name;
        std::function<void(BasicEffect&)> set;
        int index;
    };
    const Case cases[] = {
        {"light 0 only", [](BasicEffect& e) { e.setLightingEnabledProperty(true); }, 17},
        {"per pixel", [](BasicEffect& e) {
             e.setLightingEnabledProperty(true);
             e.setPreferPerPixelLightingProperty(true);
         }, 25},
        {"light 2 on", [](BasicEffect& e) {
             e.setLightingEnabledProperty(true);
             e.getDirectionalLight2Property()->setEnabledProperty(true);
         }, 9},
        {"default lighting", [](BasicEffect& e) { e.EnableDefaultLighting(); }, 9},
        {"default lighting per pixel", [](BasicEffect& e) {
             e.EnableDefaultLighting();
             e.setPreferPerPixelLightingProperty(true);
         }, 25},
        {"fog, vertex colour, texture", [](BasicEffect& e) {
             e.setFogEnabledProperty(true);
             e.setVertexColorEnabledProperty(true);
             e.setTextureEnabledProperty(true);
         }, 6},
        {"per pixel without lighting", [](BasicEffect& e) { e.setPreferPerPixelLightingProperty(true); }, 1},
    };
    for (const Case& c : cases) {
        BasicEffect fresh(*device);
        c.set(fresh);
        fresh.Apply();
        EXPECT_EQ(fresh.getParametersProperty()["ShaderIndex"]->GetValueInt32(), c.index) << c.name;
    }
}

TEST_F(BasicEffectFixture, DefaultLightingRigReachesParametersAndRecord)
{
    effect->EnableDefaultLighting();
    EXPECT_TRUE(effect->getLightingEnabledProperty());
    const Vector3 direction0 = Parameter("DirLight0Direction").GetValueVector3();
    EXPECT_TRUE(FloatsHaveBits(&direction0.X, {-0.5265408f, -0.5735765f, -0.6275069f}));
    const Vector3 diffuse1 = Parameter("DirLight1DiffuseColor").GetValueVector3();
    EXPECT_TRUE(FloatsHaveBits(&diffuse1.X, {0.9647059f, 0.7607844f, 0.4078432f}));
    EXPECT_EQ(Parameter("DirLight1SpecularColor").GetValueVector3(), Vector3());
    const Vector3 specular2 = Parameter("DirLight2SpecularColor").GetValueVector3();
    EXPECT_TRUE(FloatsHaveBits(&specular2.X, {0.3231373f, 0.3607844f, 0.3937255f}));

    const GpuDrawParams record = Record();
    EXPECT_TRUE(FloatsHaveBits(record.ambientColor, {0.05333332f, 0.09882354f, 0.1819608f}));
    EXPECT_TRUE(FloatsHaveBits(record.light2Direction, {0.4545195f, -0.7660444f, 0.4545195f}));
    EXPECT_TRUE(FloatsHaveBits(record.light0Specular, {1, 0.9607844f, 0.8078432f}));
    EXPECT_TRUE(FloatsHaveBits(record.light1Specular, {0, 0, 0}));
}

TEST_F(BasicEffectFixture, ShaderIndexChangesWhenALightIsSwitchedAfterApply)
{
    effect->EnableDefaultLighting();
    effect->Apply();
    effect->getDirectionalLight1Property()->setEnabledProperty(false);
    effect->getDirectionalLight2Property()->setEnabledProperty(false);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 17);
}

TEST_F(BasicEffectFixture, DerivedMatricesAndEyePositionToTheBit)
{
    const Matrix world = Matrix::CreateRotationY(0.3f) * Matrix::CreateTranslation(1.5f, -2, 0.25f);
    const Matrix view = Matrix::CreateLookAt(Vector3(3, 4, 5), Vector3(0, 0.5f, 0), Vector3(0, 1, 0));
    const Matrix projection = Matrix::CreatePerspectiveFieldOfView(0.9f, 1.6f, 0.1f, 250);
    effect->setWorldProperty(world);
    effect->setViewProperty(view);
    effect->setProjectionProperty(projection);
    effect->setLightingEnabledProperty(true);
    effect->Apply();

    EXPECT_TRUE(MatrixHasBits(Parameter("WorldViewProj").GetValueMatrix(), (world * view) * projection));
    EXPECT_TRUE(MatrixHasBits(Parameter("World").GetValueMatrix(), world));
    const Matrix inverseTranspose = Matrix::Transpose(Matrix::Invert(world));
    const Matrix stored = Parameter("WorldInverseTranspose").GetValueMatrix();
    EXPECT_TRUE(FloatsHaveBits(&stored.M11, {inverseTranspose.M11, inverseTranspose.M12, inverseTranspose.M13}));
    EXPECT_TRUE(FloatsHaveBits(&stored.M31, {inverseTranspose.M31, inverseTranspose.M32, inverseTranspose.M33}));
    const Matrix inverseView = Matrix::Invert(view);
    const Vector3 eye = Parameter("EyePosition").GetValueVector3();
    EXPECT_TRUE(FloatsHaveBits(&eye.X, {inverseView.M41, inverseView.M42, inverseView.M43}));

    const GpuDrawParams record = Record();
    EXPECT_TRUE(FloatsHaveBits(record.eyePosition, {inverseView.M41, inverseView.M42, inverseView.M43}));
    float columns[16];
    world.ToColumnMajor(columns);
    EXPECT_EQ(std::memcmp(record.world, columns, sizeof columns), 0);
}

TEST_F(BasicEffectFixture, FogVectorIsTheViewDepthPlane)
{
    effect->setFogEnabledProperty(true);
    effect->setFogStartProperty(0);
    effect->setFogEndProperty(100);
    effect->Apply();
    const float k = 1.0f / (0.0f - 100.0f);
    const Vector4 fog = Parameter("FogVector").GetValueVector4();
    EXPECT_TRUE(FloatsHaveBits(&fog.X, {0.0f * k, 0.0f * k, 1.0f * k, (0.0f + 0.0f) * k}));
    EXPECT_EQ(ShaderIndex(), 0);

    const Matrix view = Matrix::CreateTranslation(0, 0, -20);
    effect->setViewProperty(view);
    effect->setFogStartProperty(10);
    effect->Apply();
    const float k2 = 1.0f / (10.0f - 100.0f);
    const Vector4 moved = Parameter("FogVector").GetValueVector4();
    EXPECT_TRUE(FloatsHaveBits(&moved.X, {0.0f * k2, 0.0f * k2, 1.0f * k2, (-20.0f + 10.0f) * k2}));
    EXPECT_TRUE(FloatsHaveBits(Record().fogVector, {0.0f * k2, 0.0f * k2, 1.0f * k2, (-20.0f + 10.0f) * k2}));

    effect->setFogEndProperty(10);
    effect->Apply();
    EXPECT_EQ(Parameter("FogVector").GetValueVector4(), Vector4(0, 0, 0, 1));
    effect->setFogEnabledProperty(false);
    effect->Apply();
    EXPECT_EQ(Parameter("FogVector").GetValueVector4(), Vector4());
    EXPECT_EQ(ShaderIndex(), 1);
}

TEST_F(BasicEffectFixture, MaterialColoursFoldAmbientEmissiveAndAlpha)
{
    effect->setLightingEnabledProperty(true);
    effect->setDiffuseColorProperty(Vector3(1, 0.5f, 0));
    effect->setAmbientLightColorProperty(Vector3(0.2f, 0.2f, 0.2f));
    effect->setEmissiveColorProperty(Vector3(0, 0, 0.1f));
    effect->setAlphaProperty(0.5f);
    effect->Apply();
    EXPECT_EQ(Parameter("DiffuseColor").GetValueVector4(), Vector4(0.5f, 0.25f, 0, 0.5f));
    const Vector3 emissive = Parameter("EmissiveColor").GetValueVector3();
    EXPECT_TRUE(FloatsHaveBits(
        &emissive.X, {(0.0f + 0.2f * 1.0f) * 0.5f, (0.0f + 0.2f * 0.5f) * 0.5f, (0.1f + 0.2f * 0.0f) * 0.5f}));
    EXPECT_TRUE(FloatsHaveBits(Record().emissiveColor, {0.0f, 0.0f, 0.1f * 0.5f}));

    effect->setLightingEnabledProperty(false);
    effect->setDiffuseColorProperty(Vector3(0.5f, 0.5f, 0.5f));
    effect->setEmissiveColorProperty(Vector3(0.25f, 0, 0));
    effect->Apply();
    EXPECT_EQ(Parameter("DiffuseColor").GetValueVector4(), Vector4(0.375f, 0.25f, 0.25f, 0.5f));
    EXPECT_TRUE(FloatsHaveBits(Record().diffuseColor, {0.375f, 0.25f, 0.25f, 0.5f}));
}

TEST_F(BasicEffectFixture, OnlyDirtyValuesAreRewritten)
{
    effect->Apply();
    Parameter("ShaderIndex").SetValue(99);
    effect->setLightingEnabledProperty(false);
    effect->Apply();
    EXPECT_EQ(ShaderIndex(), 99) << "setting lighting to its current value marked the index dirty";

    effect->setFogEnabledProperty(true);
    effect->Apply();
    Parameter("FogVector").SetValue(Vector4(7, 7, 7, 7));
    effect->setFogStartProperty(effect->getFogStartProperty());
    effect->Apply();
    EXPECT_EQ(Parameter("FogVector").GetValueVector4(), Vector4(0, 0, -1, 0)) << "an unchanged FogStart is still dirty";

    Parameter("DiffuseColor").SetValue(Vector4(3, 3, 3, 3));
    effect->Apply();
    EXPECT_EQ(Parameter("DiffuseColor").GetValueVector4(), Vector4(3, 3, 3, 3));
    effect->setAlphaProperty(1);
    effect->Apply();
    EXPECT_EQ(Parameter("DiffuseColor").GetValueVector4(), Vector4(1, 1, 1, 1));

    Parameter("SpecularColor").SetValue(Vector3(0.5f, 0, 0));
    EXPECT_EQ(effect->getSpecularColorProperty(), Vector3(0.5f, 0, 0)) << "SpecularColor reads its parameter";
}

TEST_F(BasicEffectFixture, CascadeCountIsCheckedAndARefusalKeepsTheOldState)
{
    ShadowCascadeStateEXT state;
    state.CascadeCount = 4;
    state.CascadeBlend = 2;
    effect->setShadowCascadesEXT(state);
    EXPECT_EQ(effect->getShadowCascadesEXT().CascadeCount, 4);
    for (const int count : {5, -1}) {
        ShadowCascadeStateEXT bad;
        bad.CascadeCount = count;
        try {
            effect->setShadowCascadesEXT(bad);
            FAIL() << count << " cascades accepted";
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "state");
            EXPECT_NE(std::string(e.what()).find("Cascade count must be between zero and kMaxCascades."),
                      std::string::npos);
        }
        EXPECT_EQ(effect->getShadowCascadesEXT().CascadeCount, 4);
        EXPECT_EQ(effect->getShadowCascadesEXT().CascadeBlend, 2.0f);
    }
    state.CascadeCount = 0;
    effect->setShadowCascadesEXT(state);
    EXPECT_EQ(effect->getShadowCascadesEXT().CascadeCount, 0);
}

TEST_F(BasicEffectFixture, RecordCarriesShadowsAndThePunctualLight)
{
    Texture2D shadowMap(*device, 4, 4);
    effect->setShadowsEnabledEXT(true);
    effect->setShadowDepthBiasEXT(0.01f);
    effect->setShadowFilterRadiusEXT(-3);
    effect->setLightViewProjectionEXT(Matrix::CreateScale(2));
    ShadowCascadeStateEXT cascades;
    cascades.CascadeCount = 2;
    cascades.CascadeMatrices[0] = Matrix::CreateScale(3);
    cascades.CascadeMatrices[1] = Matrix::CreateScale(4);
    cascades.CascadeMatrices[2] = Matrix::CreateScale(5);
    cascades.CascadeSplits = {10, 20, 30, 40};
    cascades.CameraView = Matrix::CreateTranslation(0, 0, -7);
    effect->setShadowCascadesEXT(cascades);

    GpuDrawParams withoutMap = Record();
    EXPECT_FALSE(withoutMap.shadowsEnabled);
    EXPECT_EQ(withoutMap.cascadeCount, 0);
    EXPECT_EQ(withoutMap.shadowMap, nullptr);
    EXPECT_TRUE(FloatsHaveBits(withoutMap.lightViewProj, {1, 0, 0, 0}));
    EXPECT_EQ(withoutMap.shadowBias, 0.01f);
    EXPECT_EQ(withoutMap.shadowPcfRadius, -3);

    effect->setShadowMapEXT(&shadowMap);
    const GpuDrawParams shadowed = Record();
    EXPECT_TRUE(shadowed.shadowsEnabled);
    EXPECT_EQ(shadowed.shadowMap, shadowMap.GetTextureRendererInternal().get());
    EXPECT_EQ(shadowed.lightViewProj[0], 2.0f);
    EXPECT_EQ(shadowed.cascadeCount, 2);
    EXPECT_EQ(shadowed.cascadeMatrices[1][0], 4.0f);
    EXPECT_EQ(shadowed.cascadeMatrices[2][0], 0.0f) << "cascades past the count stay zero";
    EXPECT_TRUE(FloatsHaveBits(shadowed.cascadeSplits, {10, 20, 0, 0}));
    EXPECT_TRUE(FloatsHaveBits(shadowed.cascadeViewZ, {0, 0, 1, -7}));

    PunctualLightEXT spot;
    spot.Kind = 2;
    spot.Range = 5;
    spot.ShadowViewProjection = Matrix::CreateScale(9);
    effect->setPunctualLightEXT(spot);
    const GpuDrawParams spotRecord = Record();
    EXPECT_EQ(spotRecord.punctualKind, 2u);
    EXPECT_EQ(spotRecord.punctualRange, 5.0f);
    EXPECT_EQ(spotRecord.punctualCosInner, std::cos(0.35f));
    EXPECT_EQ(spotRecord.punctualCosOuter, std::cos(0.5f));
    EXPECT_EQ(spotRecord.punctualMap, nullptr);
    EXPECT_EQ(spotRecord.punctualViewProj[0], 1.0f) << "no shadow map, no shadow matrix";

    spot.Kind = 7;
    spot.ShadowMap = &shadowMap;
    effect->setPunctualLightEXT(spot);
    const GpuDrawParams oddKind = Record();
    EXPECT_EQ(oddKind.punctualKind, 2u) << "an unknown kind is sent as a spot light";
    EXPECT_EQ(oddKind.punctualMap, nullptr) << "and without its shadow";
}

TEST_F(BasicEffectFixture, DisabledLightsSendNoColourButTheirDirection)
{
    DirectionalLight& light1 = *effect->getDirectionalLight1Property();
    light1.setDiffuseColorProperty(Vector3(1, 0, 0));
    light1.setDirectionProperty(Vector3(0, 0, 1));
    const GpuDrawParams record = Record();
    EXPECT_TRUE(FloatsHaveBits(record.light1Diffuse, {0, 0, 0}));
    EXPECT_TRUE(FloatsHaveBits(record.light1Specular, {0, 0, 0}));
    EXPECT_TRUE(FloatsHaveBits(record.light1Direction, {0, 0, 1}));
    EXPECT_TRUE(FloatsHaveBits(record.light0Diffuse, {1, 1, 1}));
    EXPECT_FALSE(record.lightingEnabled);
    EXPECT_TRUE(FloatsHaveBits(record.specularColor, {1, 1, 1})) << "unlit draws keep the default specular fields";
}

TEST_F(BasicEffectFixture, CloneCopiesTheMaterialButNotShadowsOrThePunctualLight)
{
    Texture2D shadowMap(*device, 4, 4);
    effect->setWorldProperty(Matrix::CreateTranslation(1, 2, 3));
    effect->setDiffuseColorProperty(Vector3(0.1f, 0.2f, 0.3f));
    effect->setFogEnabledProperty(true);
    effect->setFogEndProperty(50);
    effect->EnableDefaultLighting();
    effect->setShadowsEnabledEXT(true);
    effect->setShadowMapEXT(&shadowMap);
    ShadowCascadeStateEXT cascades;
    cascades.CascadeCount = 3;
    effect->setShadowCascadesEXT(cascades);
    PunctualLightEXT point;
    point.Kind = 1;
    effect->setPunctualLightEXT(point);

    const std::unique_ptr<Effect> cloned = effect->Clone();
    auto& copy = dynamic_cast<BasicEffect&>(*cloned);
    EXPECT_FALSE(copy.isShadowsEnabledEXT());
    EXPECT_EQ(copy.getShadowMapEXT(), nullptr);
    EXPECT_EQ(copy.getShadowCascadesEXT().CascadeCount, 0);
    EXPECT_EQ(copy.getPunctualLightEXT().Kind, 0);
    EXPECT_EQ(copy.getWorldProperty(), effect->getWorldProperty());
    EXPECT_EQ(copy.getDiffuseColorProperty(), Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(copy.getFogEnabledProperty());
    EXPECT_EQ(copy.getFogEndProperty(), 50.0f);
    EXPECT_TRUE(copy.getDirectionalLight2Property()->getEnabledProperty());
    EXPECT_EQ(copy.getAmbientLightColorProperty(), effect->getAmbientLightColorProperty());

    // The copy's lights drive the copy's parameters only.
    copy.getDirectionalLight0Property()->setDiffuseColorProperty(Vector3(0, 1, 0));
    EXPECT_EQ(copy.getParametersProperty()["DirLight0DiffuseColor"]->GetValueVector3(), Vector3(0, 1, 0));
    EXPECT_EQ(Parameter("DirLight0DiffuseColor").GetValueVector3(), Vector3(1, 0.9607844f, 0.8078432f));

    copy.Apply();
    EXPECT_EQ(copy.getParametersProperty()["ShaderIndex"]->GetValueInt32(), 8);
}

TEST_F(BasicEffectFixture, OwnedTextureIsReleasedWhenReplaced)
{
    auto first = std::make_shared<Texture2D>(*device, 2, 2);
    auto second = std::make_shared<Texture2D>(*device, 2, 2);
    const std::weak_ptr<Texture2D> firstWatch = first;
    effect->SetOwnedTexture(std::move(first));
    EXPECT_FALSE(firstWatch.expired());
    effect->SetOwnedTexture(second);
    EXPECT_TRUE(firstWatch.expired());
    EXPECT_EQ(effect->getTextureProperty(), second.get());
}

TEST_F(BasicEffectFixture, RefusedTextureKeepsTheOldOne)
{
    Texture2D kept(*device, 2, 2);
    effect->setTextureProperty(&kept);
    Texture2D disposed(*device, 2, 2);
    disposed.Dispose();
    EXPECT_ANY_THROW(effect->setTextureProperty(&disposed));
    EXPECT_EQ(effect->getTextureProperty(), &kept);
}

TEST_F(BasicEffectFixture, RefusedOwnedTextureKeepsTheOldOwnerAlive)
{
    auto kept = std::make_shared<Texture2D>(*device, 2, 2);
    const std::weak_ptr<Texture2D> keptWatch = kept;
    effect->SetOwnedTexture(std::move(kept));
    auto disposed = std::make_shared<Texture2D>(*device, 2, 2);
    disposed->Dispose();
    EXPECT_ANY_THROW(effect->SetOwnedTexture(disposed));
    ASSERT_FALSE(keptWatch.expired()) << "the refused texture released the bound one";
    EXPECT_EQ(effect->getTextureProperty(), keptWatch.lock().get());
    EXPECT_EQ(Parameter("Texture").GetValueTexture2D(), keptWatch.lock().get());
}

class BasicEffectDrawFixture : public BasicEffectFixture {
protected:
    void Draw() { VraTest::DrawOneTriangle(*device, vertices); }

    const VRA::Testing::RecordedDraw& LastDraw() const { return renderer_->draws.back(); }

    std::unique_ptr<VertexBuffer> vertices;
};

TEST_F(BasicEffectDrawFixture, DrawRecordIsTheStateAtApply)
{
    Texture2D texture(*device, 2, 2);
    Texture2D swapped(*device, 2, 2);
    effect->setTextureEnabledProperty(true);
    effect->setTextureProperty(&texture);
    effect->setLightingEnabledProperty(true);
    effect->setDiffuseColorProperty(Vector3(0.5f, 0.5f, 0.5f));
    effect->setWorldProperty(Matrix::CreateTranslation(4, 5, 6));
    effect->setSpecularPowerProperty(8);
    effect->Apply();
    EXPECT_EQ(device->getTexturesProperty()[0], &texture) << "Apply binds the texture";

    effect->setDiffuseColorProperty(Vector3(1, 0, 0));
    effect->setWorldProperty(Matrix::getIdentityProperty());
    Draw();
    const GpuDrawParams& record = LastDraw().params;
    EXPECT_TRUE(record.textureEnabled);
    EXPECT_TRUE(record.lightingEnabled);
    EXPECT_FALSE(record.vertexColorEnabled);
    EXPECT_EQ(record.texture0, texture.GetTextureRendererInternal().get());
    EXPECT_TRUE(FloatsHaveBits(record.diffuseColor, {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(record.specularPower, 8.0f);
    EXPECT_EQ(record.world[12], 4.0f);
    EXPECT_EQ(LastDraw().world, Matrix::CreateTranslation(4, 5, 6)) << "the latched World goes beside the record";

    device->getTexturesProperty()(0, &swapped);
    Draw();
    EXPECT_EQ(LastDraw().params.texture0, swapped.GetTextureRendererInternal().get());

    effect->Apply();
    Draw();
    EXPECT_TRUE(FloatsHaveBits(LastDraw().params.diffuseColor, {1, 0, 0, 1}));
    EXPECT_EQ(LastDraw().world, Matrix::getIdentityProperty());
}

}  // namespace
