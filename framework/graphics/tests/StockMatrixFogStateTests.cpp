#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/EffectParameterCollection.h"
#include "framework/graphics/StockEffectDirtyFlags.h"
#include "framework/graphics/StockMatrixFogState.h"

#include <gtest/gtest.h>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Graphics::StockMatrixFogState;
namespace MatrixFogDirty = VRA::Internal::Graphics::StockEffectDirtyFlags;

class StockMatrixFogStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Effect::AddStockParameterInternal(parameters, "WorldViewProj", 4, 4, EffectParameterClass::Matrix,
                                          EffectParameterType::Single);
        Effect::AddStockParameterInternal(parameters, "FogVector", 1, 4, EffectParameterClass::Vector,
                                          EffectParameterType::Single);
        worldViewProj = parameters["WorldViewProj"];
        fogVector = parameters["FogVector"];
    }

    void apply() { state.ApplyWorldViewProjAndFog(worldViewProj, fogVector); }

    EffectParameterCollection parameters;
    EffectParameter* worldViewProj = nullptr;
    EffectParameter* fogVector = nullptr;
    StockMatrixFogState state;
};

TEST_F(StockMatrixFogStateTest, FogRangeSetWhileDisabledReachesThePlaneOnReenable)
{
    state.SetView(Matrix::CreateTranslation(0, 0, -10));
    state.SetFogEnabled(true);
    apply();
    EXPECT_NE(fogVector->GetValueVector4().W, 0.0f);

    state.SetFogEnabled(false);
    apply();
    EXPECT_EQ(fogVector->GetValueVector4(), Vector4());

    // Disabled fog leaves the plane alone, but the new range must not be lost.
    state.SetFogStart(2);
    state.SetFogEnd(2);
    apply();
    EXPECT_EQ(fogVector->GetValueVector4(), Vector4());
    state.SetFogEnabled(true);
    apply();
    EXPECT_EQ(fogVector->GetValueVector4(), Vector4(0, 0, 0, 1));
}

TEST_F(StockMatrixFogStateTest, WorldViewProjectionIsSentOnlyWhenAMatrixChanged)
{
    state.SetWorld(Matrix::CreateTranslation(1, 2, 3));
    state.SetProjection(Matrix::CreateScale(2));
    apply();
    EXPECT_EQ(worldViewProj->GetValueMatrix(), Matrix::CreateTranslation(1, 2, 3) * Matrix::CreateScale(2));

    worldViewProj->SetValue(Matrix());
    apply();
    EXPECT_EQ(worldViewProj->GetValueMatrix(), Matrix());
}

TEST_F(StockMatrixFogStateTest, MissingParametersStillClearTheirBitsButNotOthers)
{
    state.SetFogEnabled(true);
    state.Mark(MatrixFogDirty::MaterialColor);
    state.ApplyWorldViewProjAndFog(nullptr, nullptr);
    EXPECT_FALSE(state.IsDirty(MatrixFogDirty::WorldViewProj | MatrixFogDirty::Fog | MatrixFogDirty::FogEnable));
    EXPECT_TRUE(state.IsDirty(MatrixFogDirty::MaterialColor));
}

TEST_F(StockMatrixFogStateTest, CloneCopyKeepsValuesAndSendsEverythingAgain)
{
    state.SetWorld(Matrix::CreateTranslation(4, 5, 6));
    state.SetFogEnabled(true);
    state.SetFogStart(3);
    state.SetFogEnd(9);
    apply();
    state.Clear(MatrixFogDirty::All);

    const StockMatrixFogState copy = state.CopyForClone();
    EXPECT_EQ(copy.World(), state.World());
    EXPECT_TRUE(copy.FogEnabled());
    EXPECT_EQ(copy.FogStart(), 3.0f);
    EXPECT_EQ(copy.FogEnd(), 9.0f);
    EXPECT_TRUE(copy.IsDirty(MatrixFogDirty::All));
}

}  // namespace
