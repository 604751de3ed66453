#include "framework/renderers/opengl/vrashader_effect/RenderStateTranslation.h"
#include "framework/renderers/opengl/vrashader_effect/tests/PassStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VRA::Internal::Renderers::CompiledEffectDeviceState;
using VRA::Internal::Renderers::CompiledEffectLegacyBumpMapEnvChange;
using VRA::Internal::Renderers::CompiledEffectPassStateChanges;
using VRA::Internal::Renderers::VraShaderEffect::TranslateRenderStates;
using VraShaderEffectTest::FloatWord;
using VraShaderEffectTest::NoStoredValue;
using VraShaderEffectTest::PassState;
using VraShaderEffectTest::PassStates;
using VraShaderEffectTest::Word;
namespace Xna = Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;

constexpr uint32_t rsSrcBlend = 6;
constexpr uint32_t rsDestBlend = 7;
constexpr uint32_t rsAlphaBlendEnable = 13;
constexpr uint32_t rsBlendOp = 75;
constexpr uint32_t rsSeparateAlpha = 99;

CompiledEffectPassStateChanges Translate(const std::vector<PassState>& states,
                                         const CompiledEffectDeviceState& device = {})
{
    const PassStates pass(states);
    EXPECT_EQ(pass.native()->error_count, 0) << pass.native().firstError();
    CompiledEffectPassStateChanges output;
    TranslateRenderStates(pass.changes(), device, output);
    return output;
}

std::string TranslationFailure(const std::vector<PassState>& states)
{
    try {
        Translate(states);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "accepted";
}

struct BlendFactors {
    Xna::Blend colorSource, colorDestination, alphaSource, alphaDestination;
    bool operator==(const BlendFactors&) const = default;
};

BlendFactors FactorsOf(const Xna::BlendState& state)
{
    return {state.getColorSourceBlendProperty(), state.getColorDestinationBlendProperty(),
            state.getAlphaSourceBlendProperty(), state.getAlphaDestinationBlendProperty()};
}

TEST(RenderStateTranslation, BlendFactorsFollowTheSeparateAlphaRule)
{
    Xna::BlendState differentSources;
    differentSources.setAlphaSourceBlendProperty(Xna::Blend::DestinationColor);
    Xna::BlendState differentDestinations;
    differentDestinations.setAlphaDestinationBlendProperty(Xna::Blend::DestinationColor);
    using B = Xna::Blend;
    struct Case {
        const char* what;
        std::vector<PassState> states;
        const Xna::BlendState* device;
        BlendFactors expected;
    };
    const Case cases[] = {
        {"both factors follow", {{rsSrcBlend, 0, Word(5)}, {rsDestBlend, 0, Word(6)}}, nullptr,
         {B::SourceAlpha, B::InverseSourceAlpha, B::SourceAlpha, B::InverseSourceAlpha}},
        {"separate alpha keeps the device's",
         {{rsSeparateAlpha, 0, Word(1)}, {rsSrcBlend, 0, Word(5)}, {rsDestBlend, 0, Word(6)}}, nullptr,
         {B::SourceAlpha, B::InverseSourceAlpha, B::One, B::Zero}},
        {"differing sources alone are not separate", {{rsSrcBlend, 0, Word(5)}}, &differentSources,
         {B::SourceAlpha, B::Zero, B::SourceAlpha, B::Zero}},
        {"differing destinations are separate", {{rsSrcBlend, 0, Word(5)}}, &differentDestinations,
         {B::SourceAlpha, B::Zero, B::One, B::DestinationColor}},
        {"disabling after the factors resets them", {{rsSrcBlend, 0, Word(5)}, {rsAlphaBlendEnable, 0, Word(0)}},
         nullptr, {B::One, B::Zero, B::One, B::Zero}},
        {"factors after disabling win", {{rsAlphaBlendEnable, 0, Word(0)}, {rsSrcBlend, 0, Word(5)}}, nullptr,
         {B::SourceAlpha, B::Zero, B::SourceAlpha, B::Zero}},
        {"alpha factors of their own", {{100, 0, Word(9)}, {101, 0, Word(15)}}, nullptr,
         {B::One, B::Zero, B::DestinationColor, B::InverseBlendFactor}},
        {"saturation and blend factor", {{rsSrcBlend, 0, Word(11)}, {rsDestBlend, 0, Word(14)}}, nullptr,
         {B::SourceAlphaSaturation, B::BlendFactor, B::SourceAlphaSaturation, B::BlendFactor}},
    };
    for (const Case& c : cases) {
        CompiledEffectDeviceState device;
        device.blendState = c.device;
        const CompiledEffectPassStateChanges output = Translate(c.states, device);
        ASSERT_TRUE(output.hasBlendState) << c.what;
        EXPECT_EQ(FactorsOf(output.blendState), c.expected) << c.what;
    }
}

TEST(RenderStateTranslation, BlendValues)
{
    const CompiledEffectPassStateChanges output =
        Translate({{96, 0, Word(0x11223344)}, {rsBlendOp, 0, Word(2)}, {102, 0, Word(5)}, {73, 0, Word(0x35)},
                   {94, 0, Word(2)}, {68, 0, Word(0xFFFF0000)}});
    EXPECT_EQ(output.blendState.getBlendFactorProperty(), Color(17, 34, 51, 68));
    EXPECT_EQ(output.blendState.getColorBlendFunctionProperty(), Xna::BlendFunction::Subtract);
    EXPECT_EQ(output.blendState.getAlphaBlendFunctionProperty(), Xna::BlendFunction::Max);
    EXPECT_EQ(output.blendState.getColorWriteChannelsProperty(),
        Xna::ColorWriteChannels::Red | Xna::ColorWriteChannels::Blue);
    EXPECT_EQ(output.blendState.getColorWriteChannels1Property(), Xna::ColorWriteChannels::All);
    EXPECT_EQ(output.blendState.getColorWriteChannels2Property(), Xna::ColorWriteChannels::Green);
    EXPECT_EQ(output.blendState.getMultiSampleMaskProperty(), static_cast<int32_t>(0xFFFF0000));

    const CompiledEffectPassStateChanges subtractOnly = Translate({{rsBlendOp, 0, Word(2)}});
    EXPECT_EQ(subtractOnly.blendState.getAlphaBlendFunctionProperty(), Xna::BlendFunction::Add)
        << "BLENDOP leaves the alpha function alone";
}

TEST(RenderStateTranslation, DepthStencilAndRasterizerValues)
{
    const CompiledEffectPassStateChanges output = Translate({
        {0, 0, Word(0)},  {3, 0, Word(1)},   {9, 0, Word(3)},   {22, 0, Word(1)}, {23, 0, Word(4)},
        {24, 0, Word(7)}, {25, 0, Word(6)},  {26, 0, Word(7)},  {27, 0, Word(5)}, {28, 0, Word(0xF0)},
        {29, 0, Word(0x0F)}, {88, 0, Word(1)}, {89, 0, Word(8)}, {90, 0, Word(5)}, {91, 0, Word(3)},
        {92, 0, Word(8)},
        {1, 0, Word(2)},  {8, 0, Word(2)},   {67, 0, Word(0)},  {78, 0, Word(1)}, {79, 0, FloatWord(1.5f)},
        {98, 0, FloatWord(-0.25f)},
    });
    const Xna::DepthStencilState& depth = output.depthStencilState;
    EXPECT_FALSE(depth.getDepthBufferEnableProperty());
    EXPECT_TRUE(depth.getDepthBufferWriteEnableProperty());
    EXPECT_EQ(depth.getDepthBufferFunctionProperty(), Xna::CompareFunction::Equal);
    EXPECT_TRUE(depth.getStencilEnableProperty());
    EXPECT_EQ(depth.getStencilFailProperty(), Xna::StencilOperation::IncrementSaturation);
    EXPECT_EQ(depth.getStencilDepthBufferFailProperty(), Xna::StencilOperation::Increment);
    EXPECT_EQ(depth.getStencilPassProperty(), Xna::StencilOperation::Invert);
    EXPECT_EQ(depth.getStencilFunctionProperty(), Xna::CompareFunction::GreaterEqual);
    EXPECT_EQ(depth.getReferenceStencilProperty(), 5);
    EXPECT_EQ(depth.getStencilMaskProperty(), 0xF0);
    EXPECT_EQ(depth.getStencilWriteMaskProperty(), 0x0F);
    EXPECT_TRUE(depth.getTwoSidedStencilModeProperty());
    EXPECT_EQ(depth.getCounterClockwiseStencilFailProperty(), Xna::StencilOperation::Decrement);
    EXPECT_EQ(depth.getCounterClockwiseStencilDepthBufferFailProperty(), Xna::StencilOperation::DecrementSaturation);
    EXPECT_EQ(depth.getCounterClockwiseStencilPassProperty(), Xna::StencilOperation::Replace);
    EXPECT_EQ(depth.getCounterClockwiseStencilFunctionProperty(), Xna::CompareFunction::Always);

    const Xna::RasterizerState& raster = output.rasterizerState;
    EXPECT_EQ(raster.getFillModeProperty(), Xna::FillMode::WireFrame);
    EXPECT_EQ(raster.getCullModeProperty(), Xna::CullMode::CullClockwiseFace);
    EXPECT_FALSE(raster.getMultiSampleAntiAliasProperty());
    EXPECT_TRUE(raster.getScissorTestEnableProperty());
    EXPECT_EQ(raster.getSlopeScaleDepthBiasProperty(), 1.5f);
    EXPECT_EQ(raster.getDepthBiasProperty(), -0.25f);
    EXPECT_FALSE(output.hasBlendState);
}

TEST(RenderStateTranslation, FlagsSayWhichGroupsThePassMentions)
{
    struct Case {
        const char* what;
        std::vector<PassState> states;
        bool blend, depthStencil, rasterizer;
    };
    const Case cases[] = {
        {"nothing", {}, false, false, false},
        {"enabling blending alone", {{rsAlphaBlendEnable, 0, Word(1)}}, false, false, false},
        {"separate alpha alone", {{rsSeparateAlpha, 0, Word(1)}}, false, false, false},
        {"depth test at its current value", {{0, 0, Word(1)}}, false, true, false},
        {"shader states without values", {{146, 0, NoStoredValue()}, {147, 0, NoStoredValue()}}, false, false, false},
        {"solid fill", {{1, 0, Word(3)}}, false, false, true},
    };
    for (const Case& c : cases) {
        const CompiledEffectPassStateChanges output = Translate(c.states);
        EXPECT_EQ(output.hasBlendState, c.blend) << c.what;
        EXPECT_EQ(output.hasDepthStencilState, c.depthStencil) << c.what;
        EXPECT_EQ(output.hasRasterizerState, c.rasterizer) << c.what;
        EXPECT_TRUE(output.samplers.empty()) << c.what;
        EXPECT_TRUE(output.legacyBumpMapEnvChanges.empty()) << c.what;
    }
}

TEST(RenderStateTranslation, OutputStatesAreWritableCopiesOfTheDevices)
{
    Xna::RasterizerState current;
    current.setCullModeProperty(Xna::CullMode::None);
    current.setDepthBiasProperty(0.5f);
    CompiledEffectDeviceState device;
    device.blendState = &Xna::BlendState::AlphaBlend;
    device.rasterizerState = &current;
    CompiledEffectPassStateChanges output = Translate({{rsDestBlend, 0, Word(2)}, {78, 0, Word(1)}}, device);

    EXPECT_EQ(output.blendState.getColorSourceBlendProperty(), Xna::Blend::One);
    EXPECT_EQ(output.blendState.getColorDestinationBlendProperty(), Xna::Blend::One);
    EXPECT_EQ(output.rasterizerState.getCullModeProperty(), Xna::CullMode::None);
    EXPECT_EQ(output.rasterizerState.getDepthBiasProperty(), 0.5f);
    EXPECT_NO_THROW(output.blendState.setBlendFactorProperty(Color(1, 2, 3, 4)));
    EXPECT_NO_THROW(output.rasterizerState.setCullModeProperty(Xna::CullMode::CullClockwiseFace));
    EXPECT_EQ(Xna::BlendState::AlphaBlend.getColorDestinationBlendProperty(), Xna::Blend::InverseSourceAlpha);
    EXPECT_EQ(Xna::BlendState::AlphaBlend.getBlendFactorProperty(), Color(255, 255, 255, 255));
    EXPECT_EQ(current.getCullModeProperty(), Xna::CullMode::None);
    EXPECT_FALSE(current.getScissorTestEnableProperty());
}

TEST(RenderStateTranslation, RefusesWhatXnaCannotExpress)
{
    struct Case {
        const char* what;
        std::vector<PassState> states;
        std::string message;
    };
    const std::string compare = "Compiled effect: unsupported D3D9 comparison function.";
    const std::string stencil = "Compiled effect: unsupported D3D9 stencil operation.";
    const std::string blendOp = "Compiled effect: unsupported D3D9 blend operation.";
    const std::string pointFill = "Compiled effect: point fill mode is unsupported.";
    const Case cases[] = {
        {"point fill", {{1, 0, Word(1)}}, pointFill},
        {"fill mode 0", {{1, 0, Word(0)}}, pointFill},
        {"cull mode 4", {{8, 0, Word(4)}}, "Compiled effect: unsupported cull mode."},
        {"cull mode 0", {{8, 0, Word(0)}}, "Compiled effect: unsupported cull mode."},
        {"depth function 9", {{9, 0, Word(9)}}, compare},
        {"stencil function 0", {{26, 0, Word(0)}}, compare},
        {"stencil pass 0", {{25, 0, Word(0)}}, stencil},
        {"counter-clockwise fail 9", {{89, 0, Word(9)}}, stencil},
        {"blend mode 12", {{rsSrcBlend, 0, Word(12)}}, "Compiled effect: unsupported D3D9 blend mode 12."},
        {"blend mode 0", {{rsDestBlend, 0, Word(0)}}, "Compiled effect: unsupported D3D9 blend mode 0."},
        {"alpha blend mode 16", {{100, 0, Word(16)}}, "Compiled effect: unsupported D3D9 blend mode 16."},
        {"blend operation 6", {{rsBlendOp, 0, Word(6)}}, blendOp},
        {"alpha blend operation 0", {{102, 0, Word(0)}}, blendOp},
        {"a state XNA lacks", {{4, 0, Word(1)}}, "Compiled effect: unsupported render state 4."},
        {"a state XNA lacks, no value", {{4, 0, NoStoredValue()}},
         "Compiled effect: render state value storage is missing."},
        {"bump value on stage 16", {{113, 16, FloatWord(1)}},
         "Compiled effect: bump-environment stage exceeds the XNA slot limit."},
        {"the first failure ends the call", {{8, 0, Word(9)}, {9, 0, Word(9)}},
            "Compiled effect: unsupported cull mode."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslationFailure(c.states), c.message) << c.what;
    }

    // The reader never yields these numbers; a hand-laid record stands in.
    std::uint32_t one = 1;
    VRASHADER_effectState unknown{};
    unknown.type = 116;
    unknown.value.value_count = 1;
    unknown.value.values = &one;
    const VRASHADER_effectStateChanges changes{1, &unknown, 0, nullptr, 0, nullptr};
    CompiledEffectPassStateChanges output;
    try {
        TranslateRenderStates(changes, {}, output);
        ADD_FAILURE() << "state 116 was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Compiled effect: unsupported render state 116.");
    }
}

TEST(RenderStateTranslation, BumpValuesGatherPerStage)
{
    const CompiledEffectPassStateChanges output = Translate({
        {113, 3, FloatWord(2.0f)},
        {112, 1, FloatWord(9.0f)},
        {118, 3, FloatWord(0.5f)},
        {112, 1, FloatWord(4.0f)},
    });
    ASSERT_EQ(output.legacyBumpMapEnvChanges.size(), 2u);
    EXPECT_EQ(output.legacyBumpMapEnvChanges[0],
        (CompiledEffectLegacyBumpMapEnvChange{3, 0x22, {0, 2.0f, 0, 0, 0, 0.5f}}));
    EXPECT_EQ(output.legacyBumpMapEnvChanges[1], (CompiledEffectLegacyBumpMapEnvChange{1, 0x01, {4.0f, 0, 0, 0, 0, 0}}))
        << "a later value for the same stage and number overwrites";
    EXPECT_FALSE(output.hasBlendState || output.hasDepthStencilState || output.hasRasterizerState);
}

TEST(RenderStateTranslation, BumpRecordsStayWhenALaterStateFails)
{
    const PassStates pass({{117, 2, FloatWord(1.0f)}, {8, 0, Word(0)}});
    CompiledEffectPassStateChanges output;
    EXPECT_THROW(TranslateRenderStates(pass.changes(), {}, output), std::runtime_error);
    EXPECT_EQ(output.legacyBumpMapEnvChanges.size(), 1u);
    EXPECT_FALSE(output.hasRasterizerState);
}

}  // namespace
