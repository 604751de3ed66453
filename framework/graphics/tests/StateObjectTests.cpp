#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;

template <typename F>
std::string MessageOf(F&& action)
{
    try {
        action();
    } catch (const System::InvalidOperationException& error) {
        return error.what();
    }
    return "";
}

TEST(StateObjectTests, StockBlendStatesCarryTheirNamesAndSettings)
{
    struct Case {
        const BlendState* state;
        const char* name;
        Blend source;
        Blend destination;
    };
    const Case cases[] = {
        {&BlendState::Opaque, "BlendState.Opaque", Blend::One, Blend::Zero},
        {&BlendState::AlphaBlend, "BlendState.AlphaBlend", Blend::One, Blend::InverseSourceAlpha},
        {&BlendState::Additive, "BlendState.Additive", Blend::SourceAlpha, Blend::One},
        {&BlendState::NonPremultiplied, "BlendState.NonPremultiplied", Blend::SourceAlpha, Blend::InverseSourceAlpha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.state->getNameProperty(), c.name);
        EXPECT_EQ(c.state->getColorSourceBlendProperty(), c.source);
        EXPECT_EQ(c.state->getAlphaSourceBlendProperty(), c.source);
        EXPECT_EQ(c.state->getColorDestinationBlendProperty(), c.destination);
        EXPECT_EQ(c.state->getAlphaDestinationBlendProperty(), c.destination);
        EXPECT_EQ(c.state->getBlendFactorProperty(), Color(255, 255, 255, 255));
        EXPECT_EQ(c.state->getMultiSampleMaskProperty(), -1);
        EXPECT_EQ(c.state->getColorWriteChannels3Property(), ColorWriteChannels::All);
    }
    EXPECT_FALSE(DepthStencilState::DepthRead.getDepthBufferWriteEnableProperty());
    EXPECT_TRUE(DepthStencilState::DepthRead.getDepthBufferEnableProperty());
    EXPECT_FALSE(DepthStencilState::None.getDepthBufferEnableProperty());
    EXPECT_EQ(DepthStencilState::Default.getDepthBufferFunctionProperty(), CompareFunction::LessEqual);
    EXPECT_EQ(DepthStencilState::Default.getNameProperty(), "DepthStencilState.Default");
}

TEST(StateObjectTests, BoundStatesRefuseEverySetterWithTheClassMessage)
{
    BlendState blend;
    blend = BlendState::Opaque;
    EXPECT_EQ(MessageOf([&] { blend.setColorSourceBlendProperty(Blend::Zero); }),
              "Cannot change read-only BlendState. State objects become read-only the first time they are bound to a "
              "GraphicsDevice. To change property values, create a new BlendState instance.");
    DepthStencilState depth;
    depth = DepthStencilState::Default;
    EXPECT_EQ(MessageOf([&] { depth.setStencilMaskProperty(3); }),
              "Cannot change read-only DepthStencilState. State objects become read-only the first time they are bound "
              "to a GraphicsDevice. To change property values, create a new DepthStencilState instance.");
}

TEST(StateObjectTests, CopyIsAMutableCloneAndAssignmentAliases)
{
    const BlendState clone(BlendState::AlphaBlend);
    BlendState copy(clone);
    copy.setColorBlendFunctionProperty(BlendFunction::Max);
    EXPECT_EQ(copy.getNameProperty(), "BlendState.AlphaBlend");
    EXPECT_EQ(clone.getColorBlendFunctionProperty(), BlendFunction::Add);

    BlendState target;
    target.setColorSourceBlendProperty(Blend::DestinationColor);
    BlendState source;
    source.setColorSourceBlendProperty(Blend::SourceColor);
    source.BindForUse(nullptr);
    target = source;
    EXPECT_TRUE(target.SharesSettingsWith(source));
    EXPECT_EQ(target.getColorSourceBlendProperty(), Blend::SourceColor);
    EXPECT_THROW(target.setColorSourceBlendProperty(Blend::One), System::InvalidOperationException);
}

TEST(StateObjectTests, DisposedStateCannotBeBound)
{
    DepthStencilState state;
    DepthStencilState alias;
    alias = state;
    state.Dispose();
    EXPECT_TRUE(alias.getIsDisposedProperty());
    EXPECT_THROW(alias.BindForUse(nullptr), System::ObjectDisposedException);
    try {
        state.BindForUse(nullptr);
    } catch (const System::ObjectDisposedException& error) {
        EXPECT_NE(std::string(error.what()).find("DepthStencilState"), std::string::npos);
    }
}

TEST(StateObjectTests, DisposingAnAliasOfAStockStateLeavesTheStockUsable)
{
    {
        BlendState alias;
        alias = BlendState::Opaque;
        alias.Dispose();
        EXPECT_TRUE(alias.getIsDisposedProperty());
        EXPECT_THROW(alias.BindForUse(nullptr), System::ObjectDisposedException);
    }
    EXPECT_FALSE(BlendState::Opaque.getIsDisposedProperty());
    EXPECT_NO_THROW(BlendState::Opaque.BindForUse(nullptr));

    DepthStencilState depthAlias;
    depthAlias = DepthStencilState::Default;
    depthAlias.Dispose();
    EXPECT_FALSE(DepthStencilState::Default.getIsDisposedProperty());
    EXPECT_NO_THROW(DepthStencilState::Default.BindForUse(nullptr));
}

}  // namespace
