#include "framework/input/GestureDetector.h"
#include "framework/input/TouchPanel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input::Touch;
using VRA::Internal::Input::GestureDetector;
using VRA::Internal::Input::GestureState;

namespace {

constexpr auto AllGestures = static_cast<GestureType>(1023);

class GestureDetectorTest : public testing::Test {
protected:
    void SetUp() override
    {
        TouchPanel::setInputSuppressedEXT(false);
        TouchPanel::ResetForTests();
        GestureDetector::ResetForTests();
        GestureDetector::EnableTestClock();
        TouchPanel::setEnabledGesturesProperty(AllGestures);
    }
    void TearDown() override
    {
        TouchPanel::ResetForTests();
        GestureDetector::ResetForTests();
    }

    static std::vector<GestureSample> drain()
    {
        std::vector<GestureSample> samples;
        while (TouchPanel::getIsGestureAvailableProperty()) {
            samples.push_back(TouchPanel::ReadGesture());
        }
        return samples;
    }

    static std::vector<GestureType> drainTypes()
    {
        std::vector<GestureType> types;
        for (const auto& sample : drain()) {
            types.push_back(sample.getGestureTypeProperty());
        }
        return types;
    }

    static void advance(int milliseconds) { GestureDetector::AdvanceTestClockMilliseconds(milliseconds); }

    static void tap(int id, Vector2 at, int heldMilliseconds = 100)
    {
        GestureDetector::OnPressed(id, at);
        advance(heldMilliseconds);
        GestureDetector::OnReleased(id, at);
    }
};

TEST_F(GestureDetectorTest, TapThenQuickNearbyPressIsADoubleTap)
{
    tap(1, {100.0f, 100.0f});
    const auto first = drain();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].getGestureTypeProperty(), GestureType::Tap);
    EXPECT_EQ(first[0].getPositionProperty(), Vector2(100.0f, 100.0f));
    EXPECT_EQ(first[0].getFingerIdEXTProperty(), 1);
    EXPECT_EQ(GestureDetector::CurrentStateForTests(), GestureState::TapPending);

    advance(200);
    GestureDetector::OnPressed(2, {130.0f, 100.0f});
    const auto second = drain();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].getGestureTypeProperty(), GestureType::DoubleTap);
    EXPECT_EQ(second[0].getPositionProperty(), Vector2(130.0f, 100.0f));
    advance(50);
    GestureDetector::OnReleased(2, {130.0f, 100.0f});
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(GestureDetector::CurrentStateForTests(), GestureState::Idle);
}

struct SecondPressCase {
    const char* name;
    int delayMilliseconds;
    float distance;
    bool doubleTap;
};

class DoubleTapLimitTest : public GestureDetectorTest, public testing::WithParamInterface<SecondPressCase> {};

TEST_P(DoubleTapLimitTest, IntervalAndDistanceAreInclusiveLimits)
{
    const auto& c = GetParam();
    tap(1, {0.0f, 0.0f});
    drain();
    advance(c.delayMilliseconds);
    tap(2, {c.distance, 0.0f});
    const std::vector<GestureType> expected = c.doubleTap ? std::vector<GestureType>{GestureType::DoubleTap}
                                                          : std::vector<GestureType>{GestureType::Tap};
    EXPECT_EQ(drainTypes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleTapLimitTest,
    testing::Values(SecondPressCase{"AtInterval", 300, 0.0f, true}, SecondPressCase{"PastInterval", 301, 0.0f, false},
        SecondPressCase{"AtDistance", 100, 35.0f, true}, SecondPressCase{"PastDistance", 100, 36.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct HoldCase {
    const char* name;
    int heldMilliseconds;
    std::vector<GestureType> onUpdate;
    std::vector<GestureType> onLift;
};

class HoldTest : public GestureDetectorTest, public testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, HoldReplacesTheTap)
{
    const auto& c = GetParam();
    GestureDetector::OnPressed(1, {10.0f, 20.0f});
    advance(c.heldMilliseconds);
    GestureDetector::OnUpdate();
    const auto updated = drain();
    std::vector<GestureType> types;
    for (const auto& sample : updated) {
        types.push_back(sample.getGestureTypeProperty());
        EXPECT_EQ(sample.getPositionProperty(), Vector2(10.0f, 20.0f));
    }
    EXPECT_EQ(types, c.onUpdate);
    GestureDetector::OnReleased(1, {10.0f, 20.0f});
    EXPECT_EQ(drainTypes(), c.onLift);
}

INSTANTIATE_TEST_SUITE_P(Table, HoldTest,
    testing::Values(HoldCase{"OneSecond", 1000, {GestureType::Hold}, {}},
        HoldCase{"JustShort", 999, {}, {GestureType::Tap}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GestureDetectorTest, HorizontalDragKeepsItsAxis)
{
    GestureDetector::OnPressed(1, {0.0f, 0.0f});
    GestureDetector::OnMoved(1, {35.0f, 0.0f}, {10.0f, 2.0f});
    EXPECT_TRUE(drain().empty());
    GestureDetector::OnMoved(1, {36.0f, 0.0f}, {10.0f, 2.0f});
    GestureDetector::OnMoved(1, {36.0f, 50.0f}, {0.0f, 50.0f});
    GestureDetector::OnReleased(1, {36.0f, 50.0f});
    const auto samples = drain();
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].getGestureTypeProperty(), GestureType::HorizontalDrag);
    EXPECT_EQ(samples[0].getDeltaProperty(), Vector2(10.0f, 0.0f));
    EXPECT_EQ(samples[1].getGestureTypeProperty(), GestureType::HorizontalDrag);
    EXPECT_EQ(samples[1].getDeltaProperty(), Vector2(0.0f, 0.0f));
    // The slow drag makes no flick: velocity is only measured on updates.
    EXPECT_EQ(samples[2].getGestureTypeProperty(), GestureType::DragComplete);
}

TEST_F(GestureDetectorTest, DragKindFollowsTheEnabledGestures)
{
    TouchPanel::setEnabledGesturesProperty(GestureType::FreeDrag | GestureType::Tap | GestureType::Hold);
    GestureDetector::OnPressed(1, {0.0f, 0.0f});
    GestureDetector::OnMoved(1, {0.0f, 40.0f}, {0.0f, 40.0f});
    const auto samples = drain();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].getGestureTypeProperty(), GestureType::FreeDrag);
    EXPECT_EQ(samples[0].getDeltaProperty(), Vector2(0.0f, 40.0f));

    GestureDetector::ResetForTests();
    GestureDetector::EnableTestClock();
    TouchPanel::setEnabledGesturesProperty(GestureType::Tap | GestureType::Hold);
    GestureDetector::OnPressed(1, {0.0f, 0.0f});
    GestureDetector::OnMoved(1, {0.0f, 40.0f}, {0.0f, 40.0f});
    EXPECT_EQ(GestureDetector::CurrentStateForTests(), GestureState::Idle);
    advance(1500);
    GestureDetector::OnUpdate();
    GestureDetector::OnReleased(1, {0.0f, 40.0f});
    EXPECT_TRUE(drain().empty());
}

TEST_F(GestureDetectorTest, PinchReportsBothFingersAndHandsOverToAThird)
{
    GestureDetector::OnPressed(1, {0.0f, 0.0f});
    GestureDetector::OnPressed(2, {100.0f, 0.0f});
    GestureDetector::OnMoved(1, {10.0f, 0.0f}, {10.0f, 0.0f});
    GestureDetector::OnMoved(2, {90.0f, 0.0f}, {-10.0f, 0.0f});
    auto samples = drain();
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].getGestureTypeProperty(), GestureType::Pinch);
    EXPECT_EQ(samples[0].getPositionProperty(), Vector2(10.0f, 0.0f));
    EXPECT_EQ(samples[0].getPosition2Property(), Vector2(100.0f, 0.0f));
    EXPECT_EQ(samples[0].getDeltaProperty(), Vector2(10.0f, 0.0f));
    EXPECT_EQ(samples[1].getPosition2Property(), Vector2(90.0f, 0.0f));
    EXPECT_EQ(samples[1].getDelta2Property(), Vector2(-10.0f, 0.0f));
    EXPECT_EQ(samples[1].getDeltaProperty(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(samples[1].getFingerIdEXTProperty(), 1);
    EXPECT_EQ(samples[1].getFingerId2EXTProperty(), 2);

    GestureDetector::OnPressed(3, {50.0f, 50.0f});
    GestureDetector::OnReleased(1, {10.0f, 0.0f});
    samples = drain();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].getGestureTypeProperty(), GestureType::PinchComplete);
    EXPECT_EQ(samples[0].getFingerIdEXTProperty(), 1);
    EXPECT_EQ(samples[0].getFingerId2EXTProperty(), 2);
    EXPECT_EQ(GestureDetector::CurrentStateForTests(), GestureState::Pinching);
    GestureDetector::OnMoved(3, {55.0f, 50.0f}, {5.0f, 0.0f});
    samples = drain();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].getFingerIdEXTProperty(), 2);
    EXPECT_EQ(samples[0].getFingerId2EXTProperty(), 3);

    GestureDetector::OnReleased(3, {55.0f, 50.0f});
    EXPECT_EQ(drainTypes(), std::vector<GestureType>{GestureType::PinchComplete});
    EXPECT_EQ(GestureDetector::CurrentStateForTests(), GestureState::Held);
}

TEST_F(GestureDetectorTest, DisablingPinchOwesAPinchCompleteForTheLastLift)
{
    GestureDetector::OnPressed(1, {0.0f, 0.0f});
    GestureDetector::OnPressed(2, {100.0f, 0.0f});
    TouchPanel::setEnabledGesturesProperty(GestureType::PinchComplete);
    GestureDetector::OnUpdate();
    EXPECT_EQ(GestureDetector::CurrentStateForTests(), GestureState::Held);
    GestureDetector::OnReleased(2, {100.0f, 0.0f});
    EXPECT_TRUE(drain().empty());
    GestureDetector::OnReleased(1, {0.0f, 0.0f});
    const auto samples = drain();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].getGestureTypeProperty(), GestureType::PinchComplete);
    EXPECT_EQ(samples[0].getFingerIdEXTProperty(), -1);
    EXPECT_EQ(samples[0].getFingerId2EXTProperty(), -1);
}

TEST_F(GestureDetectorTest, FastSwipeFlicksWithTheSmoothedVelocity)
{
    GestureDetector::OnPressed(1, {0.0f, 0.0f});
    Vector2 expected = Vector2::Zero;
    GestureDetector::OnUpdate();
    for (int step = 1; step <= 3; ++step) {
        advance(16);
        GestureDetector::OnMoved(1, {40.0f * static_cast<float>(step), 0.0f}, {40.0f, 0.0f});
        GestureDetector::OnUpdate();
        const Vector2 measured = Vector2(40.0f, 0.0f) * (1.0f / (0.016f + 0.001f));
        expected = expected + (measured - expected) * 0.45f;
    }
    drain();
    GestureDetector::OnReleased(1, {120.0f, 0.0f});
    const auto samples = drain();
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].getGestureTypeProperty(), GestureType::Flick);
    EXPECT_FLOAT_EQ(samples[0].getDeltaProperty().X, expected.X);
    EXPECT_EQ(samples[1].getGestureTypeProperty(), GestureType::DragComplete);
}

TEST_F(GestureDetectorTest, SlowSwipeMakesNoFlick)
{
    TouchPanel::setEnabledGesturesProperty(GestureType::Flick);
    GestureDetector::OnPressed(1, {0.0f, 0.0f});
    GestureDetector::OnUpdate();
    for (int step = 1; step <= 60; ++step) {
        advance(1000);
        GestureDetector::OnMoved(1, {2.0f * static_cast<float>(step), 0.0f}, {2.0f, 0.0f});
        GestureDetector::OnUpdate();
    }
    GestureDetector::OnReleased(1, {120.0f, 0.0f});
    EXPECT_TRUE(drain().empty());
}

TEST_F(GestureDetectorTest, TimestampsAreTheClocksWholeMilliseconds)
{
    GestureDetector::OnPressed(1, {0.0f, 0.0f});
    GestureDetector::OnReleased(1, {0.0f, 0.0f});
    const auto samples = drain();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].getTimestampProperty().getTicksProperty(), 3'600'000LL * 10'000);
}

}  // namespace
