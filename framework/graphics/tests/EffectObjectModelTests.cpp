#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/graphics/tests/EffectTestSupport.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::DescribeParameter;
using VraTest::DescribeTechnique;
using VraTest::RecordingEffectRuntime;

class EffectModelFixture : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
    }

    // A compiled effect of techniques "First" (two passes) and "Second" (one
    // pass), with a float4 at runtime index 7 and a string at index 8.
    std::unique_ptr<Effect> CompiledEffect()
    {
        VRA::Internal::Renderers::CompiledEffectDescription description;
        description.parameters.push_back(
            DescribeParameter("Tint", EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, 0, 16, 7));
        description.parameters.push_back(
            DescribeParameter("Label", EffectParameterClass::Object, EffectParameterType::String, 0, 0, 0, 4, 8));
        description.techniques.push_back(DescribeTechnique("First", 2));
        description.techniques.push_back(DescribeTechnique("Second", 1));
        auto runtime = std::make_unique<RecordingEffectRuntime>(std::move(description));
        runtimePtr = runtime.get();
        return std::make_unique<Effect>(*device, std::move(runtime), nullptr);
    }

    std::unique_ptr<GraphicsDevice> device;
    RecordingEffectRuntime* runtimePtr = nullptr;
};

TEST_F(EffectModelFixture, PlainAndNamedConstructorsMakeOneTechniqueOfOnePass)
{
    Effect plain(*device);
    ASSERT_EQ(plain.getTechniquesProperty().getCountProperty(), 1);
    EXPECT_EQ(plain.getCurrentTechniqueProperty(), plain.getTechniquesProperty()[0]);
    EXPECT_EQ(plain.getCurrentTechniqueProperty()->getNameProperty(), "Default");
    ASSERT_EQ(plain.getCurrentTechniqueProperty()->getPassesProperty().getCountProperty(), 1);
    EXPECT_EQ(plain.getCurrentTechniqueProperty()->getPassesProperty()[0]->getNameProperty(), "P0");

    Effect named(*device, "BasicEffect");
    ASSERT_EQ(named.getTechniquesProperty().getCountProperty(), 1);
    EXPECT_EQ(named.getCurrentTechniqueProperty()->getNameProperty(), "BasicEffect");
    ASSERT_EQ(named.getCurrentTechniqueProperty()->getPassesProperty().getCountProperty(), 1);
    EXPECT_EQ(named.getCurrentTechniqueProperty()->getPassesProperty()[0]->getNameProperty(), "");
}

TEST_F(EffectModelFixture, TechniqueLookupsMissReturnNull)
{
    Effect effect(*device);
    const EffectTechniqueCollection& techniques = effect.getTechniquesProperty();
    EXPECT_EQ(techniques[-1], nullptr);
    EXPECT_EQ(techniques[1], nullptr);
    EXPECT_EQ(techniques["default"], nullptr);
    EXPECT_EQ(techniques["Default"], techniques[0]);
    EXPECT_EQ(techniques[0]->getPassesProperty()[1], nullptr);
    EXPECT_EQ(techniques[0]->getPassesProperty()["p0"], nullptr);
}

TEST_F(EffectModelFixture, TechniqueIdsAreNeverShared)
{
    Effect first(*device);
    Effect second(*device);
    EXPECT_NE(first.getCurrentTechniqueProperty()->getIdInternal(), second.getCurrentTechniqueProperty()->getIdInternal());
}

TEST_F(EffectModelFixture, ApplyMakesTheEffectCurrentAndDisposeClearsOnlyItself)
{
    Effect first(*device);
    Effect second(*device);
    first.Apply();
    EXPECT_EQ(device->GetCurrentEffect(), &first);

    second.Dispose();
    EXPECT_EQ(device->GetCurrentEffect(), &first);
    first.Dispose();
    EXPECT_EQ(device->GetCurrentEffect(), nullptr);
}

TEST_F(EffectModelFixture, DisposedEffectRefusesUseButKeepsItsCollections)
{
    Effect effect(*device, "BasicEffect");
    EffectPass* pass = effect.getCurrentTechniqueProperty()->getPassesProperty()[0];
    effect.Dispose();
    effect.Dispose();

    EXPECT_THROW(effect.Apply(), System::ObjectDisposedException);
    EXPECT_THROW(pass->Apply(), System::ObjectDisposedException);
    EXPECT_THROW(effect.setCurrentTechniqueProperty(effect.getTechniquesProperty()[0]), System::ObjectDisposedException);
    try {
        effect.Apply();
    } catch (const System::ObjectDisposedException& e) {
        EXPECT_NE(std::string(e.what()).find("Effect"), std::string::npos);
    }
    EXPECT_EQ(effect.getTechniquesProperty().getCountProperty(), 1);
}

TEST_F(EffectModelFixture, CurrentTechniqueRefusesNullAndForeignTechniques)
{
    Effect effect(*device);
    Effect other(*device);
    EXPECT_THROW(effect.setCurrentTechniqueProperty(nullptr), System::ArgumentNullException);
    EXPECT_THROW(effect.setCurrentTechniqueProperty(other.getTechniquesProperty()[0]),
                 System::InvalidOperationException);
    EXPECT_EQ(effect.getCurrentTechniqueProperty(), effect.getTechniquesProperty()[0]);
}

TEST_F(EffectModelFixture, PassOfAnotherTechniqueRefusesToApplyUntilItsTechniqueIsBack)
{
    auto effect = CompiledEffect();
    EffectTechnique* first = effect->getTechniquesProperty()["First"];
    EffectTechnique* second = effect->getTechniquesProperty()["Second"];
    EffectPass* pass = first->getPassesProperty()[1];

    effect->setCurrentTechniqueProperty(second);
    try {
        pass->Apply();
        FAIL() << "a pass of another technique applied";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Applied a pass not in the current technique!");
    }

    effect->setCurrentTechniqueProperty(first);
    pass->Apply();
    EXPECT_EQ(runtimePtr->passCalls.back(), 1u);
    EXPECT_EQ(device->GetCurrentEffect(), effect.get());
}

TEST_F(EffectModelFixture, CompiledEffectSelectsTechniquesThroughTheRuntime)
{
    auto effect = CompiledEffect();
    EXPECT_EQ(effect->getCurrentTechniqueProperty()->getNameProperty(), "First");
    EXPECT_EQ(runtimePtr->techniqueCalls, std::vector<unsigned>{0});

    effect->setCurrentTechniqueProperty(effect->getTechniquesProperty()[0]);
    EXPECT_EQ(runtimePtr->techniqueCalls.size(), 1u) << "re-selecting the current technique reached the runtime";

    effect->setCurrentTechniqueProperty(effect->getTechniquesProperty()[1]);
    EXPECT_EQ(runtimePtr->techniqueCalls.back(), 1u);
}

TEST_F(EffectModelFixture, CompiledEffectAppliesEveryPassAndRefusesOneBeyond)
{
    auto effect = CompiledEffect();
    for (EffectPass* pass : effect->getCurrentTechniqueProperty()->getPassesProperty()) {
        pass->Apply();
    }
    EXPECT_EQ(runtimePtr->passCalls, (std::vector<unsigned>{0, 1}));
    try {
        effect->ApplyPassInternal(2);
        FAIL() << "pass 2 of a two-pass technique applied";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The compiled effect pass index is outside the current technique.");
    }
}

TEST_F(EffectModelFixture, OnlyChangedValuesTravelToTheRuntimeAndStringsNever)
{
    auto effect = CompiledEffect();
    effect->getParametersProperty()["Tint"]->SetValue(Microsoft::Xna::Framework::Vector4(1, 2, 3, 4));
    effect->getParametersProperty()["Label"]->SetValue(std::string("hello"));
    effect->Apply();
    ASSERT_EQ(runtimePtr->valueCalls.size(), 1u);
    EXPECT_EQ(runtimePtr->valueCalls[0].index, 7u);
    ASSERT_EQ(runtimePtr->valueCalls[0].bytes.size(), 16u);
    float w = 0;
    std::memcpy(&w, runtimePtr->valueCalls[0].bytes.data() + 12, sizeof w);
    EXPECT_EQ(w, 4.0f);
    EXPECT_FALSE(effect->getParametersProperty()["Label"]->IsDirtyInternal());

    effect->Apply();
    EXPECT_EQ(runtimePtr->valueCalls.size(), 1u) << "an unchanged value was sent again";
}

TEST_F(EffectModelFixture, PassStateChangesReachTheDeviceSamplersTheyName)
{
    auto effect = CompiledEffect();
    VRA::Internal::Renderers::CompiledEffectSamplerChange change;
    change.slot = 2;
    change.vertex = true;
    change.hasSamplerState = true;
    change.samplerState = SamplerState::PointWrap;
    runtimePtr->passChanges.samplers.push_back(change);
    const TextureFilter pixelFilter = device->getSamplerStatesProperty()[2].getFilterProperty();

    effect->Apply();
    EXPECT_EQ(device->getVertexSamplerStatesProperty()[2].getFilterProperty(), TextureFilter::Point);
    EXPECT_EQ(device->getSamplerStatesProperty()[2].getFilterProperty(), pixelFilter);
}

TEST_F(EffectModelFixture, FillHandsOverTheRuntimeAndTheDeviceSlots)
{
    auto effect = CompiledEffect();
    VRA::Internal::Renderers::GpuDrawParams params{};
    effect->FillGpuDrawParams(params);
    EXPECT_EQ(params.compiledEffect, runtimePtr);
    EXPECT_EQ(params.textures, &device->getTexturesProperty());
    EXPECT_EQ(params.vertexSamplerStates, &device->getVertexSamplerStatesProperty());

    Effect plain(*device);
    VRA::Internal::Renderers::GpuDrawParams plainParams{};
    plain.FillGpuDrawParams(plainParams);
    EXPECT_EQ(plainParams.compiledEffect, nullptr);
    EXPECT_EQ(plainParams.textures, nullptr);
}

TEST_F(EffectModelFixture, CompiledArrayElementsAreSlicesOfTheParentWithoutNamesOrAnnotations)
{
    VRA::Internal::Renderers::CompiledEffectDescription description;
    auto bones = DescribeParameter("Bones", EffectParameterClass::Matrix, EffectParameterType::Single, 4, 4, 3, 192);
    bones.annotations.push_back({"UIName", "", 0, 0, 0, static_cast<std::uint32_t>(EffectParameterClass::Object),
        static_cast<std::uint32_t>(EffectParameterType::String), {}, "bone palette"});
    description.parameters.push_back(bones);
    auto light = DescribeParameter("Light", EffectParameterClass::Struct, EffectParameterType::Void, 1, 2, 0, 32);
    light.members.push_back(
        DescribeParameter("Power", EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, 0, 16));
    light.members.push_back(
        DescribeParameter("Colour", EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, 0, 16));
    description.parameters.push_back(light);
    description.techniques.push_back(DescribeTechnique("T", 1));
    Effect effect(*device, std::make_unique<RecordingEffectRuntime>(description), nullptr);

    const EffectParameter* array = effect.getParametersProperty()["Bones"];
    ASSERT_EQ(array->getElementsProperty().getCountProperty(), 3);
    EXPECT_EQ(array->getAnnotationsProperty()["UIName"]->GetValueString(), "bone palette");
    for (int k = 0; k < 3; ++k) {
        const EffectParameter* element = array->getElementsProperty()[k];
        EXPECT_EQ(element->GetRawValueInternal(), array->GetRawValueInternal() + 64 * k);
        EXPECT_EQ(element->GetRawValueSizeInternal(), 64u);
        EXPECT_EQ(element->getNameProperty(), "");
        EXPECT_EQ(element->getAnnotationsProperty().getCountProperty(), 0);
    }

    const EffectParameter* lightParameter = effect.getParametersProperty()["Light"];
    const EffectParameter* colour = lightParameter->getStructureMembersProperty()["Colour"];
    EXPECT_EQ(colour->GetRawValueInternal(), lightParameter->GetRawValueInternal() + 16);
}

TEST_F(EffectModelFixture, EffectAroundAClonedRuntimeTakesTheSourceValues)
{
    auto source = CompiledEffect();
    source->getParametersProperty()["Tint"]->SetValue(Microsoft::Xna::Framework::Vector4(5, 6, 7, 8));
    Effect copy(*device, runtimePtr->Clone(), source.get());
    EXPECT_EQ(copy.getParametersProperty()["Tint"]->GetValueVector4().Z, 7.0f);
    EXPECT_TRUE(copy.getParametersProperty()["Tint"]->IsDirtyInternal());
    EXPECT_NE(copy.getTechniquesProperty()[0]->getIdInternal(), source->getTechniquesProperty()[0]->getIdInternal());
}

}  // namespace
