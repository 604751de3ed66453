#include "framework/graphics/ModelMaterialVariantsEXT.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "framework/graphics/tests/ModelGraphTestSupport.h"
#include "runtime/ArgumentException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Graphics::ConfigureModelMaterialVariantsEXT;
using VRA::Internal::Graphics::ModelMaterialVariantBindingEXT;
using VRA::Internal::Graphics::ModelMaterialVariantPartStateEXT;

class MaterialVariantTest : public VraTest::DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        red = std::make_unique<VraTest::TestEffect>(*device);
        part = graph.Part(effect.get());
        sibling = graph.Part(effect.get());
        mesh = graph.Mesh({part, sibling}, graph.Bone("root"));
    }

    ModelMaterialVariantPartStateEXT State(Effect* with, int numVertices, TextureFilter filter)
    {
        ModelMaterialVariantPartStateEXT state;
        state.effect = with;
        state.numVertices = numVertices;
        state.samplerStates[2].setFilterProperty(filter);
        state.specularSamplerStates[1].setFilterProperty(filter);
        return state;
    }

    ModelMaterialVariantBindingEXT RedBinding()
    {
        ModelMaterialVariantBindingEXT binding;
        binding.part = part;
        binding.defaultState = State(effect.get(), 3, TextureFilter::Linear);
        binding.variantStates = {std::nullopt, State(red.get(), 7, TextureFilter::Point)};
        return binding;
    }

    VraTest::ModelGraphParts graph;
    std::unique_ptr<VraTest::TestEffect> red;
    ModelMeshPart* part = nullptr;
    ModelMeshPart* sibling = nullptr;
    ModelMesh* mesh = nullptr;
};

TEST_F(MaterialVariantTest, AModelWithoutVariantsAcceptsOnlyNone)
{
    Model model = graph.MakeModel();
    EXPECT_EQ(model.getMaterialVariantEXTProperty(), -1);
    EXPECT_TRUE(model.getMaterialVariantNamesEXTProperty().empty());
    EXPECT_NO_THROW(model.setMaterialVariantEXTProperty(-1));
    try {
        model.setMaterialVariantEXTProperty(0);
        ADD_FAILURE();
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "materialVariantEXT");
    }
}

TEST_F(MaterialVariantTest, SwitchingAppliesTheVariantOrTheDefault)
{
    Model model = graph.MakeModel();
    ConfigureModelMaterialVariantsEXT(model, {"plain", "red"}, {RedBinding()});
    EXPECT_EQ(part->getEffectProperty(), effect.get());

    model.setMaterialVariantEXTProperty(1);
    EXPECT_EQ(model.getMaterialVariantEXTProperty(), 1);
    EXPECT_EQ(part->getEffectProperty(), red.get());
    EXPECT_EQ(part->getNumVerticesProperty(), 7);
    EXPECT_EQ(part->getSamplerStatesEXTProperty()[2].getFilterProperty(), TextureFilter::Point);
    EXPECT_EQ(part->getSpecularSamplerStatesEXTProperty()[1].getFilterProperty(), TextureFilter::Point);
    // The sibling still draws with the old effect, so the mesh lists both.
    EXPECT_TRUE(mesh->getEffectsProperty().Contains(effect.get()));
    EXPECT_TRUE(mesh->getEffectsProperty().Contains(red.get()));

    model.setMaterialVariantEXTProperty(0);
    EXPECT_EQ(part->getEffectProperty(), effect.get());
    EXPECT_EQ(part->getNumVerticesProperty(), 3);
    EXPECT_FALSE(mesh->getEffectsProperty().Contains(red.get()));

    for (int bad : {2, -2}) {
        EXPECT_THROW(model.setMaterialVariantEXTProperty(bad), System::ArgumentOutOfRangeException);
    }
    EXPECT_EQ(model.getMaterialVariantEXTProperty(), 0);
}

TEST_F(MaterialVariantTest, CopiesShareTheVariantState)
{
    Model model = graph.MakeModel();
    ConfigureModelMaterialVariantsEXT(model, {"plain", "red"}, {RedBinding()});
    Model copy(model);
    copy.setMaterialVariantEXTProperty(1);
    EXPECT_EQ(model.getMaterialVariantEXTProperty(), 1);
}

TEST_F(MaterialVariantTest, ConfigurationResizesVariantListsAndKeepsThePartsAsTheyAre)
{
    Model model = graph.MakeModel();
    ModelMaterialVariantBindingEXT longer = RedBinding();
    longer.variantStates.push_back(State(red.get(), 9, TextureFilter::Point));
    ModelMaterialVariantBindingEXT shorter = RedBinding();
    shorter.part = sibling;
    shorter.variantStates.clear();
    ConfigureModelMaterialVariantsEXT(model, {"plain", "red"}, {longer, shorter});
    model.setMaterialVariantEXTProperty(1);
    EXPECT_EQ(sibling->getNumVerticesProperty(), 3);
    EXPECT_EQ(part->getNumVerticesProperty(), 7);

    ConfigureModelMaterialVariantsEXT(model, {"plain", "red"}, {RedBinding()});
    EXPECT_EQ(model.getMaterialVariantEXTProperty(), -1);
    EXPECT_EQ(part->getEffectProperty(), red.get());

    ConfigureModelMaterialVariantsEXT(model, {}, {RedBinding()});
    EXPECT_TRUE(model.getMaterialVariantNamesEXTProperty().empty());
}

TEST_F(MaterialVariantTest, ABindingWithoutPartKeepsThePreviousState)
{
    Model model = graph.MakeModel();
    ConfigureModelMaterialVariantsEXT(model, {"plain", "red"}, {RedBinding()});
    model.setMaterialVariantEXTProperty(1);
    try {
        ConfigureModelMaterialVariantsEXT(model, {"other"}, {ModelMaterialVariantBindingEXT()});
        ADD_FAILURE();
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "ConfigureModelMaterialVariantsEXT: a binding has no ModelMeshPart");
    }
    EXPECT_EQ(model.getMaterialVariantNamesEXTProperty().size(), 2u);
    EXPECT_EQ(model.getMaterialVariantEXTProperty(), 1);
}

}  // namespace
