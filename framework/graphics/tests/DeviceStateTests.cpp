#include "framework/graphics/tests/DeviceTestSupport.h"

#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;

class DeviceStateTests : public VraTest::DeviceFixture {
protected:
    std::unique_ptr<GraphicsDevice> Device(GraphicsProfile profile = GraphicsProfile::HiDef)
    {
        auto device = MakeDevice(Windowed(), profile);
        renderer().clearCalls();
        return device;
    }

    static BlendState Blending(Blend colorSource, Blend alphaSource, Blend colorDestination = Blend::Zero,
                               Blend alphaDestination = Blend::Zero)
    {
        BlendState state;
        state.setColorSourceBlendProperty(colorSource);
        state.setAlphaSourceBlendProperty(alphaSource);
        state.setColorDestinationBlendProperty(colorDestination);
        state.setAlphaDestinationBlendProperty(alphaDestination);
        return state;
    }

    static std::string NotSupportedMessage(GraphicsDevice& device, const BlendState& state)
    {
        try {
            device.setBlendStateProperty(state);
        } catch (const System::NotSupportedException& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(DeviceStateTests, SameStateTwiceReachesTheRendererOnce)
{
    auto device = Device();
    device->setBlendStateProperty(BlendState::AlphaBlend);
    device->setBlendStateProperty(BlendState::AlphaBlend);
    EXPECT_EQ(CallsStartingWith("ApplyBlendState"), std::vector<std::string>{"ApplyBlendState 0 0 5 5 0 0 15 15 15 15 -1"});
    EXPECT_EQ(CallsStartingWith("SetBlendFactor"), std::vector<std::string>{"SetBlendFactor 1 1 1 1"});

    device->setBlendFactorProperty(Color(255, 0, 0, 255));
    device->setBlendStateProperty(BlendState::AlphaBlend);
    EXPECT_EQ(CallsStartingWith("ApplyBlendState").size(), 2u);
    EXPECT_EQ(device->getBlendFactorProperty(), Color(255, 255, 255, 255));
}

TEST_F(DeviceStateTests, ACloneOfTheCurrentStateIsSentAgainAndThenReadOnly)
{
    auto device = Device();
    BlendState copy(device->getBlendStateProperty());
    device->setBlendStateProperty(copy);
    EXPECT_EQ(CallsStartingWith("ApplyBlendState").size(), 1u);
    EXPECT_THROW(copy.setColorSourceBlendProperty(Blend::Zero), System::InvalidOperationException);
}

TEST_F(DeviceStateTests, ReachRefusesSeparateAlphaBlending)
{
    struct Case {
        BlendState state;
        const char* message;
    };
    const Case cases[] = {
        {Blending(Blend::SourceColor, Blend::SourceAlpha), ""},
        {Blending(Blend::SourceColor, Blend::SourceColor), ""},
        {Blending(Blend::One, Blend::SourceAlpha),
         "XNA Framework Reach profile does not support separate alpha blend. BlendState.ColorSourceBlend and "
         "AlphaSourceBlend must be set to the same value."},
        {Blending(Blend::One, Blend::One, Blend::Zero, Blend::InverseSourceAlpha),
         "XNA Framework Reach profile does not support separate alpha blend. BlendState.ColorDestinationBlend and "
         "AlphaDestinationBlend must be set to the same value."},
        {Blending(Blend::One, Blend::One, Blend::SourceAlphaSaturation, Blend::SourceAlphaSaturation),
         "XNA Framework Reach profile does not support ColorDestinationBlend = Blend.SourceAlphaSaturation."},
    };
    auto device = Device(GraphicsProfile::Reach);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(NotSupportedMessage(*device, c.state), c.message);
    }
    BlendState functions;
    functions.setAlphaBlendFunctionProperty(BlendFunction::Subtract);
    EXPECT_EQ(NotSupportedMessage(*device, functions),
              "XNA Framework Reach profile does not support separate alpha blend. BlendState.ColorBlendFunction and "
              "AlphaBlendFunction must be set to the same value.");
}

TEST_F(DeviceStateTests, RefusedStateLeavesTheDeviceAsItWas)
{
    auto device = Device(GraphicsProfile::Reach);
    const BlendState refused = Blending(Blend::One, Blend::SourceAlpha);
    EXPECT_THROW(device->setBlendStateProperty(refused), System::NotSupportedException);
    EXPECT_TRUE(device->getBlendStateProperty().SharesSettingsWith(BlendState::Opaque));
    BlendState stillMutable(refused);
    EXPECT_NO_THROW(stillMutable.setColorSourceBlendProperty(Blend::Zero));
    EXPECT_TRUE(renderer().calls.empty());
}

TEST_F(DeviceStateTests, MinAndMaxNeedBlendOneOnEveryProfile)
{
    auto device = Device(GraphicsProfile::HiDef);
    BlendState accepted = Blending(Blend::One, Blend::Zero, Blend::One, Blend::Zero);
    accepted.setColorBlendFunctionProperty(BlendFunction::Max);
    EXPECT_NO_THROW(device->setBlendStateProperty(accepted));

    BlendState refused = Blending(Blend::One, Blend::One, Blend::Zero, Blend::Zero);
    refused.setColorBlendFunctionProperty(BlendFunction::Max);
    EXPECT_EQ(NotSupportedMessage(*device, refused),
              "XNA Framework HiDef profile requires ColorSourceBlend and ColorDestinationBlend to be One when using "
              "ColorBlendFunction Min or Max.");
}

TEST_F(DeviceStateTests, OutOfRangeValuesAreSentAsDefaults)
{
    auto device = Device(GraphicsProfile::HiDef);
    BlendState blend = Blending(static_cast<Blend>(13), static_cast<Blend>(-1), Blend::Zero, Blend::Zero);
    blend.setColorBlendFunctionProperty(static_cast<BlendFunction>(5));
    blend.setAlphaBlendFunctionProperty(static_cast<BlendFunction>(5));
    device->setBlendStateProperty(blend);
    EXPECT_EQ(CallsStartingWith("ApplyBlendState"), std::vector<std::string>{"ApplyBlendState 1 1 1 1 0 0 15 15 15 15 -1"});

    DepthStencilState depth;
    depth.setStencilPassProperty(static_cast<StencilOperation>(9));
    depth.setDepthBufferFunctionProperty(static_cast<CompareFunction>(8));
    depth.setReferenceStencilProperty(300);
    device->setDepthStencilStateProperty(depth);
    EXPECT_EQ(CallsStartingWith("ApplyDepthStencilState"),
              std::vector<std::string>{"ApplyDepthStencilState 1 1 0 0 0 0 0 0 -1 -1 44 0 0 0 0 0"});
    EXPECT_EQ(CallsStartingWith("SetReferenceStencil"), std::vector<std::string>{"SetReferenceStencil 44"});
    EXPECT_EQ(device->getReferenceStencilProperty(), 300);
}

TEST_F(DeviceStateTests, DisposedStateIsRefusedUnlessAlreadyBound)
{
    auto device = Device();
    BlendState state;
    device->setBlendStateProperty(state);
    state.Dispose();
    EXPECT_NO_THROW(device->setBlendStateProperty(state));

    BlendState other;
    other.Dispose();
    EXPECT_THROW(device->setBlendStateProperty(other), System::ObjectDisposedException);
    DepthStencilState depth;
    depth.Dispose();
    EXPECT_THROW(device->setDepthStencilStateProperty(depth), System::ObjectDisposedException);
}

TEST_F(DeviceStateTests, DepthTogglesBypassTheStateObject)
{
    auto device = Device();
    device->SetDepthWriteEnabled(false);
    device->setDepthStencilStateProperty(DepthStencilState::Default);
    EXPECT_EQ(renderer().calls, std::vector<std::string>{"SetDepthWriteEnabled 0"});

    device->SetBlendEnabled(true);
    device->setBlendStateProperty(BlendState::Opaque);
    EXPECT_EQ(CallsStartingWith("ApplyBlendState"),
              (std::vector<std::string>{"ApplyBlendState 4 4 5 5 0 0 15 15 15 15 -1",
                                        "ApplyBlendState 0 0 1 1 0 0 15 15 15 15 -1"}));
}

TEST_F(DeviceStateTests, MultiSampleMaskResendsTheCurrentBlend)
{
    auto device = Device();
    device->setMultiSampleMaskProperty(3);
    EXPECT_EQ(CallsStartingWith("ApplyBlendState"), std::vector<std::string>{"ApplyBlendState 0 0 1 1 0 0 15 15 15 15 3"});
    EXPECT_EQ(device->getMultiSampleMaskProperty(), 3);
}

TEST_F(DeviceStateTests, WithoutThreeDimensionalPipelineDepthStateIsOnlyRecorded)
{
    rendererSupports3D = false;
    auto device = MakeDevice();
    EXPECT_TRUE(CallsStartingWith("ApplyDepthStencilState").empty());
    EXPECT_TRUE(device->getDepthStencilStateProperty().SharesSettingsWith(DepthStencilState::Default));
}

TEST_F(DeviceStateTests, DisposingADevicesStateLeavesTheStockInstanceForLaterDevices)
{
    {
        auto device = Device();
        device->getBlendStateProperty().Dispose();
        device->getDepthStencilStateProperty().Dispose();
    }
    EXPECT_FALSE(BlendState::Opaque.getIsDisposedProperty());
    EXPECT_FALSE(DepthStencilState::Default.getIsDisposedProperty());
    EXPECT_NO_THROW(MakeDevice());
}

TEST_F(DeviceStateTests, SamplerSlotsFollowTheProfile)
{
    auto reach = Device(GraphicsProfile::Reach);
    EXPECT_EQ(reach->getSamplerStatesProperty().ActiveSamplerCount(), 16);
    EXPECT_EQ(reach->getVertexSamplerStatesProperty().ActiveSamplerCount(), 0);
    auto hiDef = Device(GraphicsProfile::HiDef);
    EXPECT_EQ(hiDef->getVertexSamplerStatesProperty().ActiveSamplerCount(), 4);
    EXPECT_EQ(hiDef->getSamplerStatesProperty()[15].getGraphicsDeviceProperty(), hiDef.get());
}

}  // namespace
