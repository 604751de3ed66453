#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "framework/graphics/tests/DeviceTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Renderers::GpuDrawParams;

TEST(StockParameterRegistration, SlotsFollowClassAndType)
{
    struct Case {
        const char* name;
        int rows;
        int columns;
        EffectParameterClass parameterClass;
        EffectParameterType type;
        std::size_t floats;
        std::size_t ints;
    };
    const Case cases[] = {
        {"float3", 1, 3, EffectParameterClass::Vector, EffectParameterType::Single, 3, 0},
        {"3x3 matrix", 3, 3, EffectParameterClass::Matrix, EffectParameterType::Single, 16, 0},
        {"matrix of no shape", 0, 0, EffectParameterClass::Matrix, EffectParameterType::Single, 16, 0},
        {"int", 1, 1, EffectParameterClass::Scalar, EffectParameterType::Int32, 0, 1},
        {"bool of no shape", 0, 0, EffectParameterClass::Scalar, EffectParameterType::Bool, 0, 1},
        {"texture", 0, 0, EffectParameterClass::Object, EffectParameterType::Texture2D, 0, 0},
    };
    for (const Case& c : cases) {
        EffectParameterCollection parameters;
        Effect::AddStockParameterInternal(parameters, c.name, c.rows, c.columns, c.parameterClass, c.type);
        const EffectParameter* parameter = parameters[c.name];
        ASSERT_NE(parameter, nullptr) << c.name;
        EXPECT_TRUE(parameter->getStrictShapeInternal()) << c.name;
        EXPECT_EQ(parameter->getFloatValuesInternal().size(), c.floats) << c.name;
        EXPECT_EQ(parameter->getIntValuesInternal().size(), c.ints) << c.name;
        EXPECT_EQ(parameter->getSemanticProperty(), "") << c.name;
    }
}

// Draws with a diffuse colour and a texture taken from slot 0, as a stock
// effect of its own kind would.
class LatchProbeEffect : public Effect, public IEffectMatrices {
public:
    explicit LatchProbeEffect(GraphicsDevice& device) : Effect(device, "Probe") {}

    std::uint8_t GetStockEffectKindInternal() const override { return 1; }
    void FillGpuDrawParams(GpuDrawParams& params) const override
    {
        if (FillLatchedStockDrawParamsInternal(params)) {
            return;
        }
        params.diffuseColor[0] = red;
        params.textureEnabled = textured;
        params.secondTextureCoordinates = dual;
        params.environmentMapEnabled = environment;
        if (const auto* texture = dynamic_cast<const Texture2D*>(SampledStockTextureInternal(0, own))) {
            params.texture0 = texture->GetTextureRendererInternal().get();
        }
    }

    Matrix getWorldProperty() const override { return world; }
    void setWorldProperty(const Matrix& value) override { world = value; }
    Matrix getViewProperty() const override { return Matrix::getIdentityProperty(); }
    void setViewProperty(const Matrix&) override {}
    Matrix getProjectionProperty() const override { return Matrix::getIdentityProperty(); }
    void setProjectionProperty(const Matrix&) override {}

    float red = 1;
    bool textured = true;
    bool dual = false;
    bool environment = false;
    Texture* own = nullptr;
    Matrix world = Matrix::getIdentityProperty();
};

class StockLatchFixture : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
        first = std::make_unique<Texture2D>(*device, 2, 2);
        second = std::make_unique<Texture2D>(*device, 2, 2);
        effect = std::make_unique<LatchProbeEffect>(*device);
    }

    GpuDrawParams Draw() const
    {
        GpuDrawParams params;
        effect->FillGpuDrawParams(params);
        return params;
    }

    static VRA::Internal::Renderers::ITextureRenderer* RendererOf(const Texture2D& texture)
    {
        return texture.GetTextureRendererInternal().get();
    }

    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Texture2D> first;
    std::unique_ptr<Texture2D> second;
    std::unique_ptr<LatchProbeEffect> effect;
};

TEST_F(StockLatchFixture, DrawsFollowPropertiesOnlyAtApply)
{
    effect->red = 0.25f;
    EXPECT_EQ(Draw().diffuseColor[0], 0.25f) << "an effect never applied must draw its current state";

    effect->world = Matrix::CreateTranslation(1, 2, 3);
    effect->Apply();
    effect->red = 0.75f;
    effect->world = Matrix::getIdentityProperty();
    EXPECT_EQ(Draw().diffuseColor[0], 0.25f);
    Matrix world;
    Matrix view;
    Matrix projection;
    ASSERT_TRUE(effect->GetStockCloneDrawMatricesInternal(world, view, projection));
    EXPECT_EQ(world, Matrix::CreateTranslation(1, 2, 3));

    effect->Apply();
    EXPECT_EQ(Draw().diffuseColor[0], 0.75f);
}

TEST_F(StockLatchFixture, LatchedTexturesFollowTheDeviceSlotsWhileCurrent)
{
    effect->own = first.get();
    device->getTexturesProperty()(0, first.get());
    effect->Apply();
    EXPECT_EQ(Draw().texture0, RendererOf(*first));

    device->getTexturesProperty()(0, second.get());
    EXPECT_EQ(Draw().texture0, RendererOf(*second));

    TextureCube cube(*device, 2, false, SurfaceFormat::Color);
    device->getTexturesProperty()(0, &cube);
    EXPECT_EQ(Draw().texture0, nullptr) << "a cube in slot 0 is no 2-D texture";

    // Once another effect is current the slots are no longer this effect's.
    Effect other(*device);
    other.Apply();
    device->getTexturesProperty()(0, second.get());
    EXPECT_EQ(Draw().texture0, RendererOf(*first)) << "the slots were read for an effect that is not current";
}

TEST_F(StockLatchFixture, UntexturedLatchKeepsItsTextureFields)
{
    effect->textured = false;
    device->getTexturesProperty()(0, first.get());
    effect->Apply();
    device->getTexturesProperty()(0, second.get());
    EXPECT_EQ(Draw().texture0, RendererOf(*first)) << "a field the draw does not sample was refreshed";
}

TEST_F(StockLatchFixture, EnvironmentMapIsTheCubeInSlotOne)
{
    effect->environment = true;
    TextureCube cube(*device, 2, false, SurfaceFormat::Color);
    Texture2D flat(*device, 2, 2);
    device->getTexturesProperty()(1, &cube);
    effect->Apply();
    EXPECT_EQ(Draw().environmentMap, cube.GetCubeRendererInternal().get());
    device->getTexturesProperty()(1, &flat);
    EXPECT_EQ(Draw().environmentMap, nullptr) << "a 2-D texture in slot 1 is no cube";
}

TEST_F(StockLatchFixture, BonePaletteIsAColumnPerRegisterArray)
{
    effect->AddStockMatrixArrayInternal("Bones", 4, 3, 72);
    EffectParameter* bones = effect->getParametersProperty()["Bones"];
    ASSERT_NE(bones, nullptr);
    ASSERT_EQ(bones->getElementsProperty().getCountProperty(), 72);
    EXPECT_EQ(bones->GetRawValueSizeInternal(), 3456u);
    for (int i = 0; i < 72; ++i) {
        ASSERT_EQ(bones->getElementsProperty()[i]->GetRawValueSizeInternal(), 48u) << i;
    }
    EXPECT_TRUE(bones->getCompiledStorageInternal()->columnMajor);

    const Matrix pose(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1);
    bones->SetValue(std::vector<Matrix>{Matrix::getIdentityProperty(), pose});
    const std::vector<Matrix> read = bones->GetValueMatrixArray(2);
    EXPECT_EQ(read[1].M42, 11.0f);
    EXPECT_EQ(read[1].M13, 3.0f);
}

TEST_F(StockLatchFixture, CopiedTextureLandsInCompiledCellsOrTheHeldValue)
{
    EffectParameterCollection held;
    Effect::AddStockParameterInternal(held, "Texture", 0, 0, EffectParameterClass::Object,
                                      EffectParameterType::Texture2D);
    held[0]->SetValue(first.get());
    effect->AddStockMatrixArrayInternal("Bones", 4, 3, 2);
    EffectParameter* compiled = effect->getParametersProperty()["Bones"];
    compiled->MarkCleanInternal();

    Effect::CopyParameterTextureInternal(*compiled, *held[0]);
    EXPECT_EQ(Effect::ParameterTextureInternal(*compiled), first.get());
    EXPECT_TRUE(compiled->IsDirtyInternal());

    EffectParameterCollection target;
    Effect::AddStockParameterInternal(target, "Texture", 0, 0, EffectParameterClass::Object,
                                      EffectParameterType::Texture2D);
    Effect::CopyParameterTextureInternal(*target[0], *held[0]);
    EXPECT_EQ(target[0]->GetValueTexture2D(), first.get());
}

}  // namespace
