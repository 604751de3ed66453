#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SamplerStateCollection.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

using namespace Microsoft::Xna::Framework::Graphics;

namespace {

TEST(RasterizerState, DefaultsAndWritableUntilBound)
{
    RasterizerState state;
    EXPECT_EQ(state.getCullModeProperty(), CullMode::CullCounterClockwiseFace);
    EXPECT_EQ(state.getFillModeProperty(), FillMode::Solid);
    EXPECT_TRUE(state.getMultiSampleAntiAliasProperty());
    EXPECT_FALSE(state.getScissorTestEnableProperty());
    EXPECT_EQ(state.GetTypeName(), "Microsoft.Xna.Framework.Graphics.RasterizerState");

    state.setDepthBiasProperty(0.5f);
    state.BindForUse(nullptr);
    try {
        state.setFillModeProperty(FillMode::WireFrame);
        FAIL();
    } catch (const System::InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(),
            "Cannot change read-only RasterizerState. State objects become read-only the first time they are bound to "
            "a GraphicsDevice. To change property values, create a new RasterizerState instance.");
    }
    EXPECT_EQ(state.getFillModeProperty(), FillMode::Solid);
    EXPECT_EQ(state.getDepthBiasProperty(), 0.5f);
}

TEST(RasterizerState, CopyIsAWritableCloneAndAssignmentAliases)
{
    RasterizerState bound;
    bound.setCullModeProperty(CullMode::None);
    bound.BindForUse(nullptr);

    RasterizerState clone(bound);
    EXPECT_EQ(clone.getCullModeProperty(), CullMode::None);
    EXPECT_NO_THROW(clone.setScissorTestEnableProperty(true));
    EXPECT_FALSE(bound.getScissorTestEnableProperty());

    RasterizerState alias;
    alias = bound;
    EXPECT_TRUE(alias.SharesSettingsWith(bound));
    EXPECT_THROW(alias.setCullModeProperty(CullMode::CullClockwiseFace), System::InvalidOperationException);
}

struct StockRasterizer {
    const RasterizerState* state;
    const char* name;
    CullMode cull;
};

TEST(RasterizerState, StockInstancesAreNamedAndReadOnly)
{
    for (const StockRasterizer& s : {StockRasterizer{&RasterizerState::CullClockwise, "RasterizerState.CullClockwise",
                                         CullMode::CullClockwiseFace},
             StockRasterizer{&RasterizerState::CullCounterClockwise, "RasterizerState.CullCounterClockwise",
                 CullMode::CullCounterClockwiseFace},
             StockRasterizer{&RasterizerState::CullNone, "RasterizerState.CullNone", CullMode::None}}) {
        EXPECT_EQ(s.state->getNameProperty(), s.name);
        EXPECT_EQ(s.state->getCullModeProperty(), s.cull);
        EXPECT_EQ(s.state->getFillModeProperty(), FillMode::Solid);
        EXPECT_THROW(s.state->ThrowIfBound(), System::InvalidOperationException);
    }
}

TEST(RasterizerState, DisposingAnAliasOfAStockStateLeavesTheStockUsable)
{
    RasterizerState alias;
    alias = RasterizerState::CullNone;
    alias.Dispose();
    EXPECT_THROW(alias.BindForUse(nullptr), System::ObjectDisposedException);
    EXPECT_FALSE(RasterizerState::CullNone.getIsDisposedProperty());
    EXPECT_NO_THROW(RasterizerState::CullNone.BindForUse(nullptr));

    RasterizerState own;
    own.Dispose();
    try {
        own.BindForUse(nullptr);
        FAIL();
    } catch (const System::ObjectDisposedException& e) {
        EXPECT_EQ(e.getObjectNameProperty(), "RasterizerState");
    }
}

TEST(SamplerState, DefaultsAndStockInstances)
{
    const SamplerState state;
    EXPECT_EQ(state.getFilterProperty(), TextureFilter::Linear);
    EXPECT_EQ(state.getAddressUProperty(), TextureAddressMode::Wrap);
    EXPECT_EQ(state.getMaxAnisotropyProperty(), 4);
    EXPECT_EQ(state.getMaxMipLevelProperty(), 0);

    struct Stock {
        const SamplerState* state;
        const char* name;
        TextureFilter filter;
        TextureAddressMode address;
    };
    for (const Stock& s : {Stock{&SamplerState::AnisotropicClamp, "SamplerState.AnisotropicClamp",
                               TextureFilter::Anisotropic, TextureAddressMode::Clamp},
             Stock{&SamplerState::AnisotropicWrap, "SamplerState.AnisotropicWrap", TextureFilter::Anisotropic,
                 TextureAddressMode::Wrap},
             Stock{&SamplerState::LinearClamp, "SamplerState.LinearClamp", TextureFilter::Linear,
                 TextureAddressMode::Clamp},
             Stock{&SamplerState::LinearWrap, "SamplerState.LinearWrap", TextureFilter::Linear, TextureAddressMode::Wrap},
             Stock{&SamplerState::PointClamp, "SamplerState.PointClamp", TextureFilter::Point, TextureAddressMode::Clamp},
             Stock{&SamplerState::PointWrap, "SamplerState.PointWrap", TextureFilter::Point, TextureAddressMode::Wrap}}) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.state->getNameProperty(), s.name);
        EXPECT_EQ(s.state->getFilterProperty(), s.filter);
        EXPECT_EQ(s.state->getAddressUProperty(), s.address);
        EXPECT_EQ(s.state->getAddressVProperty(), s.address);
        EXPECT_EQ(s.state->getAddressWProperty(), s.address);
        EXPECT_EQ(s.state->getMaxAnisotropyProperty(), 4);
    }
}

TEST(SamplerState, StockIsReadOnlyFromTheStart)
{
    SamplerState alias;
    alias = SamplerState::PointClamp;
    try {
        alias.setFilterProperty(TextureFilter::Linear);
        FAIL();
    } catch (const System::InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(),
            "Cannot change read-only SamplerState. State objects become read-only the first time they are bound to a "
            "GraphicsDevice. To change property values, create a new SamplerState instance.");
    }
    EXPECT_EQ(SamplerState::PointClamp.getFilterProperty(), TextureFilter::Point);
}

TEST(SamplerStateCollection, WithoutADeviceHasSixteenLinearWrapSlots)
{
    SamplerStateCollection samplers;
    EXPECT_EQ(samplers.ActiveSamplerCount(), 16);
    EXPECT_TRUE(samplers[15].SharesSettingsWith(SamplerState::LinearWrap));
    EXPECT_TRUE(samplers[0].IsCollectionSlot());
    for (const int index : {16, -1}) {
        try {
            (void)samplers[index];
            ADD_FAILURE() << index;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "index");
        }
    }
}

TEST(SamplerStateCollection, AssigningASlotMakesTheNewStateReadOnlyAndKeepsTheSlot)
{
    SamplerStateCollection samplers;
    SamplerState point;
    point.setFilterProperty(TextureFilter::Point);
    samplers(3, point);

    EXPECT_TRUE(samplers[3].SharesSettingsWith(point));
    EXPECT_TRUE(samplers[3].IsCollectionSlot());
    EXPECT_FALSE(point.IsCollectionSlot());
    EXPECT_THROW(point.setFilterProperty(TextureFilter::Linear), System::InvalidOperationException);
    EXPECT_EQ(samplers[3].getFilterProperty(), TextureFilter::Point);
    EXPECT_THROW(samplers(16, point), System::ArgumentOutOfRangeException);
}

TEST(SamplerStateCollection, DisposedStateCannotFillAnotherSlot)
{
    SamplerStateCollection samplers;
    SamplerState state;
    samplers(1, state);
    state.Dispose();
    try {
        samplers(2, state);
        FAIL();
    } catch (const System::ObjectDisposedException& e) {
        EXPECT_EQ(e.getObjectNameProperty(), "SamplerState");
    }
    EXPECT_TRUE(samplers[2].SharesSettingsWith(SamplerState::LinearWrap));
}

TEST(SamplerStateCollection, CopyOfASlotIsAWritableNonSlotClone)
{
    SamplerStateCollection samplers;
    SamplerState copy(samplers[0]);
    EXPECT_FALSE(copy.IsCollectionSlot());
    EXPECT_NO_THROW(copy.setMaxAnisotropyProperty(16));
    EXPECT_EQ(samplers[0].getMaxAnisotropyProperty(), 4);
}

class VertexSamplers : public VraTest::DeviceFixture {};

TEST_F(VertexSamplers, FollowTheDeviceProfile)
{
    GraphicsDevice reach(*GraphicsAdapter::getDefaultAdapterProperty(), GraphicsProfile::Reach,
        PresentationParameters::CreateWindowedEXT(64, 64));
    const SamplerStateCollection reachVertex(&reach, true);
    EXPECT_EQ(reachVertex.ActiveSamplerCount(), 0);
    EXPECT_THROW((void)reachVertex[0], System::ArgumentOutOfRangeException);
    EXPECT_EQ(SamplerStateCollection(&reach, false).ActiveSamplerCount(), 16);

    GraphicsDevice hiDef(*GraphicsAdapter::getDefaultAdapterProperty(), GraphicsProfile::HiDef,
        PresentationParameters::CreateWindowedEXT(64, 64));
    const SamplerStateCollection hiDefVertex(&hiDef, true);
    EXPECT_EQ(hiDefVertex.ActiveSamplerCount(), 4);
    EXPECT_NO_THROW((void)hiDefVertex[3]);
    EXPECT_THROW((void)hiDefVertex[4], System::ArgumentOutOfRangeException);
}

}  // namespace

namespace {

class StockStatesAcrossDevices : public VraTest::DeviceFixture {};

TEST_F(StockStatesAcrossDevices, OutliveADeviceThatUsedThem)
{
    {
        GraphicsDevice device;
        SamplerStateCollection samplers(&device, false);
        RasterizerState alias;
        alias = RasterizerState::CullNone;
        alias.BindForUse(&device);
        device.Dispose();
    }
    EXPECT_FALSE(SamplerState::LinearWrap.getIsDisposedProperty());
    EXPECT_FALSE(RasterizerState::CullNone.getIsDisposedProperty());
    EXPECT_FALSE(RasterizerState::CullCounterClockwise.getIsDisposedProperty());

    GraphicsDevice next;
    EXPECT_NO_THROW(SamplerStateCollection(&next, false));
    EXPECT_NO_THROW(RasterizerState::CullNone.BindForUse(&next));
}

}  // namespace
