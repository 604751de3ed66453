#include "framework/graphics/DirectionalLight.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"

#include <gtest/gtest.h>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

// The three parameters of one light, as a lit stock effect registers them.
class BoundLightFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Direction", "Diffuse", "Specular"}) {
            Effect::AddStockParameterInternal(parameters, name, 1, 3, EffectParameterClass::Vector,
                                              EffectParameterType::Single);
        }
    }

    DirectionalLight Bind(const DirectionalLight* source = nullptr)
    {
        return DirectionalLight(parameters["Direction"], parameters["Diffuse"], parameters["Specular"], source);
    }

    Vector3 Value(const char* name) const { return parameters[name]->GetValueVector3(); }

    EffectParameterCollection parameters;
};

TEST_F(BoundLightFixture, NewBoundLightWritesOnlyItsDirection)
{
    const DirectionalLight light = Bind();
    EXPECT_FALSE(light.getEnabledProperty());
    EXPECT_EQ(Value("Direction"), Vector3(0, -1, 0));
    EXPECT_EQ(Value("Diffuse"), Vector3());
    EXPECT_EQ(Value("Specular"), Vector3());
}

TEST_F(BoundLightFixture, DisabledLightKeepsItsColoursOutOfTheParameters)
{
    DirectionalLight light = Bind();
    light.setDiffuseColorProperty(Vector3(1, 0, 0));
    light.setSpecularColorProperty(Vector3(0, 1, 0));
    light.setDirectionProperty(Vector3(1, 0, 0));
    EXPECT_EQ(Value("Diffuse"), Vector3());
    EXPECT_EQ(Value("Specular"), Vector3());
    EXPECT_EQ(Value("Direction"), Vector3(1, 0, 0)) << "direction is written whether enabled or not";

    light.setEnabledProperty(true);
    EXPECT_EQ(Value("Diffuse"), Vector3(1, 0, 0));
    EXPECT_EQ(Value("Specular"), Vector3(0, 1, 0));
    light.setDiffuseColorProperty(Vector3(0, 0, 1));
    EXPECT_EQ(Value("Diffuse"), Vector3(0, 0, 1));

    light.setEnabledProperty(false);
    EXPECT_EQ(Value("Diffuse"), Vector3());
    EXPECT_EQ(Value("Specular"), Vector3());
}

TEST_F(BoundLightFixture, EnablingTwiceWritesOnce)
{
    DirectionalLight light = Bind();
    light.setEnabledProperty(true);
    EXPECT_EQ(Value("Diffuse"), Vector3(1, 1, 1));
    parameters["Diffuse"]->SetValue(Vector3(5, 5, 5));
    light.setEnabledProperty(true);
    EXPECT_EQ(Value("Diffuse"), Vector3(5, 5, 5));
}

TEST_F(BoundLightFixture, CopiedLightTakesTheSourceStateAndWritesNothing)
{
    DirectionalLight source;
    source.setDirectionProperty(Vector3(0, 0, -1));
    source.setDiffuseColorProperty(Vector3(0.5f, 0.5f, 0.5f));
    source.setEnabledProperty(true);
    const DirectionalLight copy = Bind(&source);
    EXPECT_TRUE(copy.getEnabledProperty());
    EXPECT_EQ(copy.getDirectionProperty(), Vector3(0, 0, -1));
    EXPECT_EQ(copy.getDiffuseColorProperty(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Value("Direction"), Vector3()) << "the copied parameters already hold the source's values";
}

}  // namespace
