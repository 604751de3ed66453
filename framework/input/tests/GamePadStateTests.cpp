#include "framework/input/GamePadState.h"
#include "runtime/CultureInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct StickCase {
    const char* name;
    Vector2 left;
    GamePadDeadZone zone;
    Vector2 expected;
};

class StickDeadZoneTest : public testing::TestWithParam<StickCase> {};

TEST_P(StickDeadZoneTest, LeftStick)
{
    const auto& c = GetParam();
    const Vector2 result = GamePadThumbSticks(c.left, Vector2::Zero, c.zone).getLeftProperty();
    EXPECT_FLOAT_EQ(result.X, c.expected.X);
    EXPECT_FLOAT_EQ(result.Y, c.expected.Y);
}

INSTANTIATE_TEST_SUITE_P(Table, StickDeadZoneTest,
    testing::Values(StickCase{"InsideIndependent", {0.2f, 0.0f}, GamePadDeadZone::IndependentAxes, {0.0f, 0.0f}},
        StickCase{"HalfIndependent", {0.5f, 0.0f}, GamePadDeadZone::IndependentAxes, {(16383.0f - 7849.0f) / 24918.0f, 0.0f}},
        StickCase{"NegativeIndependent", {-0.5f, 0.0f}, GamePadDeadZone::IndependentAxes,
            {(-16383.0f + 7849.0f) / 24918.0f, 0.0f}},
        StickCase{"RimIndependent", {1.0f, -1.0f}, GamePadDeadZone::IndependentAxes, {1.0f, -1.0f}},
        StickCase{"JustAboveIndependent", {7850.0f / 32767.0f, 0.0f}, GamePadDeadZone::IndependentAxes,
            {1.0f / 24918.0f, 0.0f}},
        StickCase{"DiagonalIndependent", {0.2f, 0.2f}, GamePadDeadZone::IndependentAxes, {0.0f, 0.0f}},
        StickCase{"OutOfRangeNone", {1.5f, -3.0f}, GamePadDeadZone::None, {1.0f, -1.0f}},
        StickCase{"SmallNone", {0.1f, 0.0f}, GamePadDeadZone::None, {3276.0f / 32767.0f, 0.0f}},
        StickCase{"NaNNone", {NaN, 0.5f}, GamePadDeadZone::None, {0.0f, 16383.0f / 32767.0f}},
        StickCase{"NaNIndependent", {NaN, 0.0f}, GamePadDeadZone::IndependentAxes, {0.0f, 0.0f}},
        StickCase{"RimCircular", {1.0f, 0.0f}, GamePadDeadZone::Circular, {1.0f, 0.0f}},
        StickCase{"InsideCircular", {0.1f, 0.1f}, GamePadDeadZone::Circular, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GamePadThumbSticksTest, CircularDiagonalKeepsDirectionWhereIndependentAxesDropsIt)
{
    const Vector2 circular = GamePadThumbSticks({0.2f, 0.2f}, {}, GamePadDeadZone::Circular).getLeftProperty();
    // 6553 on both axes: magnitude about 9267, past the 7849 dead zone.
    EXPECT_GT(circular.X, 0.0f);
    EXPECT_FLOAT_EQ(circular.X, circular.Y);
    const float magnitude = static_cast<float>(std::sqrt(2.0 * 6553.0 * 6553.0));
    EXPECT_NEAR(circular.Length(), (magnitude - 7849.0f) / 24918.0f, 1e-6f);
}

TEST(GamePadThumbSticksTest, RightStickUsesItsOwnDeadZone)
{
    // 8000 units: past the left dead zone, inside the right one.
    const Vector2 stick{8000.0f / 32767.0f + 1e-6f, 0.0f};
    const GamePadThumbSticks sticks(stick, stick, GamePadDeadZone::IndependentAxes);
    EXPECT_GT(sticks.getLeftProperty().X, 0.0f);
    EXPECT_EQ(sticks.getRightProperty().X, 0.0f);
    const GamePadThumbSticks rim({}, {-1.0f, 0.5f}, GamePadDeadZone::IndependentAxes);
    EXPECT_FLOAT_EQ(rim.getRightProperty().X, -1.0f);
    EXPECT_FLOAT_EQ(rim.getRightProperty().Y, (16383.0f - 8689.0f) / 24078.0f);
}

TEST(GamePadThumbSticksTest, PlainConstructorClampsToTheSquare)
{
    GamePadThumbSticks sticks({2.0f, -0.5f}, {-7.0f, 3.0f});
    EXPECT_EQ(sticks.getLeftProperty(), Vector2(1.0f, -0.5f));
    EXPECT_EQ(sticks.getRightProperty(), Vector2(-1.0f, 1.0f));
}

struct TriggerCase {
    const char* name;
    float value;
    GamePadDeadZone zone;
    float expected;
};

class TriggerDeadZoneTest : public testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerDeadZoneTest, Left)
{
    const auto& c = GetParam();
    const float result = GamePadTriggers(c.value, 0.0f, c.zone).getLeftProperty();
    EXPECT_FLOAT_EQ(result, c.expected);
    EXPECT_FALSE(std::signbit(result));
}

INSTANTIATE_TEST_SUITE_P(Table, TriggerDeadZoneTest,
    testing::Values(TriggerCase{"AtDeadZone", 0.12f, GamePadDeadZone::IndependentAxes, 0.0f},
        TriggerCase{"JustPast", 0.125f, GamePadDeadZone::IndependentAxes, 1.0f / 225.0f},
        TriggerCase{"Full", 1.0f, GamePadDeadZone::Circular, 1.0f},
        TriggerCase{"AboveOne", 2.0f, GamePadDeadZone::IndependentAxes, 1.0f},
        TriggerCase{"Negative", -0.5f, GamePadDeadZone::IndependentAxes, 0.0f},
        TriggerCase{"NegativeZero", -0.0f, GamePadDeadZone::None, 0.0f},
        TriggerCase{"NaN", NaN, GamePadDeadZone::IndependentAxes, 0.0f},
        TriggerCase{"QuantisedWithoutDeadZone", 0.5f, GamePadDeadZone::None, 127.0f / 255.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GamePadTriggersTest, PlainConstructorClampsAndDropsNegativeZero)
{
    const GamePadTriggers triggers(-0.0f, 5.0f);
    EXPECT_EQ(triggers.getLeftProperty(), 0.0f);
    EXPECT_FALSE(std::signbit(triggers.getLeftProperty()));
    EXPECT_EQ(triggers.getRightProperty(), 1.0f);
}

TEST(GamePadTriggersTest, TextUsesTheCurrentCulturesDecimalSeparator)
{
    using System::Globalization::CultureInfo;
    EXPECT_EQ(GamePadTriggers(0.5f, 1.0f).ToString(), "{Left:0.5 Right:1}");
    CultureInfo::setCurrentCultureProperty(std::make_shared<CultureInfo>("de-DE"));
    EXPECT_EQ(GamePadTriggers(0.25f, 0.0f).ToString(), "{Left:0,25 Right:0}");
    // Unset again, so the thread follows the process default as before; putting
    // back the culture read above would pin the invariant one.
    CultureInfo::setCurrentCultureProperty(nullptr);
}

TEST(GamePadButtonsTest, KeepsOnlyTheMaskedButtons)
{
    const GamePadButtons all(static_cast<Buttons>(0xFFFFFFFFu));
    EXPECT_EQ(static_cast<std::uint32_t>(all.Value()), 0x1FFFF0u);
    for (const ButtonState state : {all.getAProperty(), all.getBProperty(), all.getBackProperty(), all.getXProperty(),
             all.getYProperty(), all.getStartProperty(), all.getLeftShoulderProperty(), all.getLeftStickProperty(),
             all.getRightShoulderProperty(), all.getRightStickProperty(), all.getBigButtonProperty()}) {
        EXPECT_EQ(state, ButtonState::Pressed);
    }
    EXPECT_EQ(all.ToString(), "A B X Y LeftShoulder RightShoulder LeftStick RightStick Start Back BigButton");
    EXPECT_EQ(GamePadButtons().ToString(), "None");
    EXPECT_EQ(GamePadButtons::FromButtonArray({Buttons::A, Buttons::DPadUp, Buttons::LeftTrigger}), Buttons::A);
    EXPECT_EQ(GamePadButtons::FromButtonArray({}), Buttons::None);
}

TEST(GamePadButtonsTest, HashCountsTheElevenXnaButtonsOnly)
{
    EXPECT_EQ(GamePadButtons().GetHashCode(), 2147483647);
    EXPECT_EQ(GamePadButtons(Buttons::A).GetHashCode(), 1);
    EXPECT_EQ(GamePadButtons(Buttons::A | Buttons::B).GetHashCode(), 2147483647);
    EXPECT_EQ(GamePadButtons(Buttons::A | Buttons::Paddle1EXT).GetHashCode(), 1);
}

TEST(GamePadDPadTest, DirectionsTextAndHash)
{
    const GamePadDPad dPad = GamePadDPad::FromButtonArray({Buttons::DPadRight, Buttons::DPadUp, Buttons::A});
    EXPECT_EQ(dPad.getUpProperty(), ButtonState::Pressed);
    EXPECT_EQ(dPad.getRightProperty(), ButtonState::Pressed);
    EXPECT_EQ(dPad.getDownProperty(), ButtonState::Released);
    EXPECT_EQ(dPad.ToString(), "Up Right");
    EXPECT_EQ(dPad, GamePadDPad(ButtonState::Pressed, ButtonState::Released, ButtonState::Released, ButtonState::Pressed));
    EXPECT_EQ(GamePadDPad().ToString(), "None");
    EXPECT_EQ(GamePadDPad().GetHashCode(), 2147483647);
}

TEST(GamePadHashTest, DefaultPartsHashToInt32Max)
{
    EXPECT_EQ(GamePadThumbSticks().GetHashCode(), 2147483647);
    EXPECT_EQ(GamePadTriggers().GetHashCode(), 2147483647);
}

struct VirtualButtonCase {
    const char* name;
    Vector2 left;
    Vector2 right;
    float leftTrigger;
    Buttons expectedDown;
    Buttons expectedUp;
};

class VirtualButtonTest : public testing::TestWithParam<VirtualButtonCase> {};

TEST_P(VirtualButtonTest, FollowTheRawValues)
{
    const auto& c = GetParam();
    const GamePadState state(c.left, c.right, c.leftTrigger, 0.0f, {});
    EXPECT_TRUE(state.IsButtonDown(c.expectedDown));
    EXPECT_TRUE(state.IsButtonUp(c.expectedUp));
}

INSTANTIATE_TEST_SUITE_P(Table, VirtualButtonTest,
    testing::Values(VirtualButtonCase{"LeftStickRight", {0.3f, 0.0f}, {}, 0.0f, Buttons::LeftThumbstickRight,
                        Buttons::LeftThumbstickLeft},
        VirtualButtonCase{"LeftStickAtThreshold", {7849.0f / 32767.0f, 0.0f}, {}, 0.0f, Buttons::None,
            Buttons::LeftThumbstickRight},
        VirtualButtonCase{"LeftStickDownLeft", {-0.5f, -0.5f}, {}, 0.0f,
            Buttons::LeftThumbstickDown | Buttons::LeftThumbstickLeft, Buttons::LeftThumbstickUp},
        VirtualButtonCase{"RightStickUsesItsThreshold", {}, {0.26f, 0.0f}, 0.0f, Buttons::None,
            Buttons::RightThumbstickRight},
        VirtualButtonCase{"RightStickUp", {}, {0.0f, 0.3f}, 0.0f, Buttons::RightThumbstickUp,
            Buttons::RightThumbstickDown},
        VirtualButtonCase{"TriggerAtThreshold", {}, {}, 30.0f / 255.0f, Buttons::None, Buttons::LeftTrigger},
        VirtualButtonCase{"TriggerPast", {}, {}, 31.0f / 255.0f, Buttons::LeftTrigger, Buttons::RightTrigger}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GamePadStateTest, ButtonsCombineRealDPadAndVirtual)
{
    const GamePadState state({0.3f, 0.0f}, {}, 0.0f, 0.0f, {Buttons::DPadLeft});
    EXPECT_TRUE(state.IsButtonDown(Buttons::LeftThumbstickRight | Buttons::DPadLeft));
    EXPECT_FALSE(state.IsButtonDown(Buttons::LeftThumbstickRight | Buttons::A));
    EXPECT_TRUE(state.IsButtonUp(Buttons::LeftThumbstickRight | Buttons::A));
    EXPECT_TRUE(state.IsButtonDown(Buttons::None));
    EXPECT_FALSE(state.IsButtonUp(Buttons::None));
}

TEST(GamePadStateTest, EqualityHashAndText)
{
    GamePadState a({0.5f, 0.0f}, {}, 0.25f, 0.0f, {Buttons::A});
    GamePadState b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_TRUE(a.Equals(std::any(b)));
    EXPECT_FALSE(a.Equals(std::any(b.getButtonsProperty())));
    EXPECT_FALSE(a.Equals(std::any()));
    b.setPacketNumberProperty(3);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.ToString(), "{IsConnected:True}");
    EXPECT_EQ(GamePadState().ToString(), "{IsConnected:False}");
    EXPECT_FALSE(GamePadState().getIsConnectedProperty());
    EXPECT_TRUE(GamePadState().IsButtonUp(Buttons::A));
}

TEST(GamePadStateTest, DisconnectedDefaultHashesFromItsParts)
{
    // 0 ^ 0 ^ four parts each at INT32_MAX: the XOR of four equal words is 0.
    EXPECT_EQ(GamePadState().GetHashCode(), 0);
}

}  // namespace
