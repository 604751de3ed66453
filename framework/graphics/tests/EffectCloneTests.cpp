#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/PbrEffect.h"
#include "framework/graphics/SkinnedPbrEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/graphics/tests/EffectTestSupport.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Renderers::CompiledEffectDescription;
using VraTest::DescribeParameter;
using VraTest::DescribeTechnique;
using VraTest::RecordingEffectRuntime;

class EffectCloneFixture : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
    }

    // Techniques "First" and "Second" and a float4 "Tint".
    std::unique_ptr<Effect> Compiled()
    {
        CompiledEffectDescription description;
        description.parameters.push_back(
            DescribeParameter("Tint", EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, 0, 16, 3));
        description.techniques.push_back(DescribeTechnique("First", 1));
        description.techniques.push_back(DescribeTechnique("Second", 1));
        auto runtime = std::make_unique<RecordingEffectRuntime>(std::move(description));
        runtimePtr = runtime.get();
        return std::make_unique<Effect>(*device, std::move(runtime), nullptr);
    }

    std::unique_ptr<GraphicsDevice> device;
    RecordingEffectRuntime* runtimePtr = nullptr;
};

TEST_F(EffectCloneFixture, CompiledCloneHasItsOwnRuntimeAndTheSourceValues)
{
    auto source = Compiled();
    source->setCurrentTechniqueProperty(source->getTechniquesProperty()["Second"]);
    source->getParametersProperty()["Tint"]->SetValue(Vector4(1, 2, 3, 4));
    std::unique_ptr<Effect> clone = source->Clone();
    const Effect copy(*source);

    for (const Effect* made : {static_cast<const Effect*>(clone.get()), &copy}) {
        EXPECT_NE(made->getCompiledRuntimeInternal(), nullptr);
        EXPECT_NE(made->getCompiledRuntimeInternal(), source->getCompiledRuntimeInternal());
        EXPECT_EQ(made->getCurrentTechniqueProperty()->getNameProperty(), "First");
        EXPECT_EQ(made->getParametersProperty()["Tint"]->GetValueVector4(), Vector4(1, 2, 3, 4));
        EXPECT_TRUE(made->getParametersProperty()["Tint"]->IsDirtyInternal()) << "the new runtime must be told";
        EXPECT_EQ(made->getStockCloneKindInternal(), 0);
    }
    clone->getParametersProperty()["Tint"]->SetValue(Vector4(9, 9, 9, 9));
    EXPECT_EQ(source->getParametersProperty()["Tint"]->GetValueVector4(), Vector4(1, 2, 3, 4));
}

TEST_F(EffectCloneFixture, RuntimeRefusingToCloneGivesEachPathItsMessage)
{
    auto source = Compiled();
    runtimePtr->refusesClone = true;
    try {
        source->Clone();
        FAIL() << "a clone without a runtime was made";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cannot construct a compiled Effect clone without a renderer runtime.");
    }
    try {
        Effect copy(*source);
        FAIL() << "a copy without a runtime was made";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The active graphics renderer failed to clone this compiled effect.");
    }
}

TEST_F(EffectCloneFixture, DisposedEffectsAreNeitherClonedNorCopied)
{
    BasicEffect basic(*device);
    basic.Dispose();
    EXPECT_THROW(basic.Clone(), System::ObjectDisposedException);
    EXPECT_THROW(Effect copy(basic), System::ObjectDisposedException);
    auto compiled = Compiled();
    compiled->Dispose();
    EXPECT_THROW(compiled->Clone(), System::ObjectDisposedException);
    PbrEffect pbr(*device);
    pbr.Dispose();
    EXPECT_THROW(pbr.Clone(), System::ObjectDisposedException);
    SkinnedPbrEffect skinnedPbr(*device);
    skinnedPbr.Dispose();
    EXPECT_THROW(skinnedPbr.Clone(), System::ObjectDisposedException);
}

TEST_F(EffectCloneFixture, PlainCopyIsNoStockEffectAndDrawsNothingOfItsOwn)
{
    Effect plain(*device);
    const std::unique_ptr<Effect> copy = plain.Clone();
    EXPECT_EQ(copy->getStockCloneKindInternal(), 0);
    EXPECT_FALSE(copy->IsStockEffectEXT());
    VRA::Internal::Renderers::GpuDrawParams params;
    copy->FillGpuDrawParams(params);
    EXPECT_EQ(std::memcmp(&params, &VRA::Internal::Renderers::GpuDrawParams::Defaults(), sizeof params), 0);
    ASSERT_NE(copy->getCurrentTechniqueProperty(), nullptr);
    EXPECT_EQ(copy->getCurrentTechniqueProperty()->getNameProperty(), "Default");
    EXPECT_NE(copy->getCurrentTechniqueProperty()->getIdInternal(),
              plain.getCurrentTechniqueProperty()->getIdInternal());
}

TEST_F(EffectCloneFixture, CopyOfAStockEffectRemembersItsKindThroughCopies)
{
    BasicEffect basic(*device);
    basic.setDiffuseColorProperty(Vector3(0.5f, 0.25f, 1));
    basic.Apply();
    const Effect copy(basic);
    const Effect copyOfCopy(copy);
    EXPECT_EQ(copy.getStockCloneKindInternal(), 1);
    EXPECT_EQ(copyOfCopy.getStockCloneKindInternal(), 1);
    EXPECT_TRUE(copyOfCopy.IsStockEffectEXT());
    EXPECT_EQ(copyOfCopy.getParametersProperty()["DiffuseColor"]->GetValueVector4(), Vector4(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(copyOfCopy.getParametersProperty()["ShaderIndex"]->GetValueInt32(), 1);
    EXPECT_EQ(copyOfCopy.getCurrentTechniqueProperty()->getNameProperty(), "BasicEffect");
}

TEST_F(EffectCloneFixture, CopiedParametersShareNothingWithTheSource)
{
    Texture2D texture(*device, 2, 2);
    BasicEffect basic(*device);
    basic.setTextureProperty(&texture);
    basic.AddStockMatrixArrayInternal("Bones", 4, 3, 2);
    basic.getParametersProperty()["Bones"]->SetValue(
        std::vector<Matrix>{Matrix::getIdentityProperty(), Matrix::CreateTranslation(1, 2, 3)});

    Effect copy(basic);
    EffectParameter* bones = copy.getParametersProperty()["Bones"];
    ASSERT_EQ(bones->getElementsProperty().getCountProperty(), 2);
    EXPECT_TRUE(bones->getCompiledStorageInternal()->columnMajor);
    EXPECT_EQ(bones->GetValueMatrixArray(2)[1].M42, 2.0f);
    EXPECT_NE(bones->GetRawValueInternal(), basic.getParametersProperty()["Bones"]->GetRawValueInternal());
    EXPECT_EQ(copy.getParametersProperty()["Texture"]->GetValueTexture2D(), &texture);
    EXPECT_TRUE(copy.getParametersProperty()["DiffuseColor"]->getStrictShapeInternal());

    bones->getElementsProperty()[1]->SetValue(Matrix::getIdentityProperty());
    copy.getParametersProperty()["SpecularPower"]->SetValue(3.0f);
    EXPECT_EQ(basic.getParametersProperty()["Bones"]->GetValueMatrixArray(2)[1].M42, 2.0f);
    EXPECT_EQ(basic.getSpecularPowerProperty(), 16.0f);
}

TEST_F(EffectCloneFixture, CompiledStyleStructAmongHeldParametersKeepsItsMembersWhenCopied)
{
    auto light = DescribeParameter("Light", EffectParameterClass::Struct, EffectParameterType::Void, 1, 2, 2, 64);
    light.members.push_back(
        DescribeParameter("Power", EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, 0, 0));
    light.members.push_back(
        DescribeParameter("Colour", EffectParameterClass::Vector, EffectParameterType::Single, 1, 3, 0, 0));
    CompiledEffectDescription description;
    description.parameters.push_back(light);
    description.techniques.push_back(DescribeTechnique("T", 1));
    Effect compiled(*device, std::make_unique<RecordingEffectRuntime>(description), nullptr);
    EffectParameter* built = compiled.getParametersProperty()["Light"];
    built->getElementsProperty()[1]->getStructureMembersProperty()["Colour"]->SetValue(Vector3(7, 8, 9));

    Effect held(*device);
    held.getParametersProperty().Add(std::move(*built));
    const Effect copy(held);
    const EffectParameter* element = copy.getParametersProperty()["Light"]->getElementsProperty()[1];
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->getStructureMembersProperty().getCountProperty(), 2);
    EXPECT_EQ(element->getStructureMembersProperty()["Colour"]->GetValueVector3(), Vector3(7, 8, 9));
}

}  // namespace
