#include "framework/input/GestureDetector.h"
#include "framework/input/TouchPanel.h"
#include "framework/input/tests/FakeInputPlatform.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input::Touch;
using VRA::Internal::Input::GestureDetector;

namespace {

TouchLocation touch(int id, TouchLocationState state = TouchLocationState::Pressed, Vector2 position = {})
{
    return TouchLocation(id, state, position);
}

TEST(TouchLocationTest, EqualsIgnoresStatesButOperatorDoesNot)
{
    const TouchLocation pressed(4, TouchLocationState::Pressed, {1.0f, 2.0f});
    const TouchLocation moved(4, TouchLocationState::Moved, {1.0f, 2.0f});
    EXPECT_TRUE(pressed.Equals(moved));
    EXPECT_FALSE(pressed == moved);
    EXPECT_TRUE(pressed.Equals(std::any(moved)));
    EXPECT_FALSE(pressed.Equals(std::any(4)));
    EXPECT_EQ(pressed.GetHashCode(), 4 + Vector2(1.0f, 2.0f).GetHashCode());
    EXPECT_EQ(pressed.ToString(), "{Position:" + Vector2(1.0f, 2.0f).ToString() + "}");
    const TouchLocation extreme(2147483647, TouchLocationState::Pressed, {1.0f, 0.0f});
    EXPECT_EQ(extreme.GetHashCode(), static_cast<std::int32_t>(2147483647u + 0x3F800000u));
}

TEST(TouchLocationTest, PreviousLocation)
{
    TouchLocation previous(9, TouchLocationState::Moved, {5.0f, 5.0f});
    EXPECT_FALSE(TouchLocation(3, TouchLocationState::Pressed, {1.0f, 1.0f}).TryGetPreviousLocation(previous));
    EXPECT_EQ(previous.getIdProperty(), -1);
    EXPECT_EQ(previous.getStateProperty(), TouchLocationState::Invalid);
    const TouchLocation moved(3, TouchLocationState::Moved, {2.0f, 2.0f}, TouchLocationState::Pressed, {1.0f, 1.0f}, 0.5f);
    EXPECT_TRUE(moved.TryGetPreviousLocation(previous));
    EXPECT_EQ(previous, TouchLocation(3, TouchLocationState::Pressed, {1.0f, 1.0f}));
    EXPECT_EQ(previous.getPressureEXT(), 0.0f);
}

TEST(TouchCollectionTest, HoldsAtMostEightTouches)
{
    EXPECT_NO_THROW(TouchCollection(std::vector<TouchLocation>(8)));
    EXPECT_THROW(TouchCollection(std::vector<TouchLocation>(9)), System::ArgumentOutOfRangeException);
    const TouchCollection empty;
    EXPECT_FALSE(empty.getIsConnectedProperty());
    EXPECT_TRUE(TouchCollection(std::vector<TouchLocation>{}).getIsConnectedProperty());
}

TEST(TouchCollectionTest, LookupsAndIndexing)
{
    const TouchCollection touches({touch(1), touch(2, TouchLocationState::Moved), touch(2)});
    EXPECT_EQ(touches.getCountProperty(), 3);
    EXPECT_TRUE(touches.getIsReadOnlyProperty());
    EXPECT_EQ(touches.IndexOf(touch(2)), 2);
    EXPECT_TRUE(touches.Contains(touch(1)));
    EXPECT_FALSE(touches.Contains(touch(1, TouchLocationState::Moved)));
    TouchLocation found;
    EXPECT_TRUE(touches.FindById(2, found));
    EXPECT_EQ(found.getStateProperty(), TouchLocationState::Moved);
    EXPECT_FALSE(touches.FindById(7, found));
    EXPECT_EQ(found, TouchLocation());
    EXPECT_EQ(touches[1].getIdProperty(), 2);
    try {
        (void)touches[3];
        FAIL();
    } catch (const System::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "TouchCollection index out of range");
    }
}

TEST(TouchCollectionTest, CopyToInsertsAtTheIndex)
{
    const TouchCollection touches({touch(1), touch(2)});
    std::vector<TouchLocation> array{touch(8), touch(9)};
    touches.CopyTo(array, 2);
    EXPECT_EQ(array.size(), 4u);
    EXPECT_EQ(array[2].getIdProperty(), 1);
    std::vector<TouchLocation> front{touch(8), touch(9)};
    touches.CopyTo(front, 0);
    ASSERT_EQ(front.size(), 4u);
    EXPECT_EQ(front[0].getIdProperty(), 1);
    EXPECT_EQ(front[2].getIdProperty(), 8);
    std::vector<TouchLocation> small{touch(8), touch(9)};
    EXPECT_THROW(touches.CopyTo(small, 3), System::ArgumentOutOfRangeException);
    EXPECT_THROW(touches.CopyTo(small, -1), System::ArgumentOutOfRangeException);
    EXPECT_EQ(small.size(), 2u);
}

TEST(TouchCollectionTest, EveryMutatorThrows)
{
    TouchCollection touches({touch(1)});
    EXPECT_THROW(touches.Add(touch(2)), System::NotSupportedException);
    EXPECT_THROW(touches.Clear(), System::NotSupportedException);
    EXPECT_THROW(touches.Remove(touch(1)), System::NotSupportedException);
    EXPECT_THROW(touches.RemoveAt(0), System::NotSupportedException);
    EXPECT_THROW(touches.Insert(0, touch(2)), System::NotSupportedException);
    EXPECT_THROW(touches.setItemProperty(0, touch(2)), System::NotSupportedException);
    EXPECT_EQ(touches.getCountProperty(), 1);
}

TEST(TouchCollectionTest, EnumeratorWalksACopy)
{
    auto enumerator = TouchCollection({touch(1), touch(2)}).GetEnumerator();
    EXPECT_THROW(enumerator.Current(), System::ArgumentOutOfRangeException);
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current().getIdProperty(), 1);
    EXPECT_EQ(std::any_cast<TouchLocation>(enumerator.getCurrentProperty()).getIdProperty(), 1);
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_THROW(enumerator.Current(), System::ArgumentOutOfRangeException);
    enumerator.Reset();
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current().getIdProperty(), 1);
}

class TouchPanelTest : public VRA::Input::Testing::InputPlatformTest {
protected:
    void SetUp() override
    {
        InputPlatformTest::SetUp();
        TouchPanel::setInputSuppressedEXT(false);
        TouchPanel::ResetForTests();
        GestureDetector::ResetForTests();
        GestureDetector::EnableTestClock();
    }
    void TearDown() override
    {
        TouchPanel::setInputSuppressedEXT(false);
        TouchPanel::ResetForTests();
        GestureDetector::ResetForTests();
        InputPlatformTest::TearDown();
    }

    static std::vector<TouchLocation> stateList()
    {
        const TouchCollection state = TouchPanel::GetState();
        return {state.begin(), state.end()};
    }
};

TEST_F(TouchPanelTest, APressAndLiftBeforeOneUpdateIsOnlyReportedReleased)
{
    TouchPanel::INTERNAL_setTouchState(1, TouchLocationState::Pressed, {1.0f, 1.0f}, 1.0f);
    TouchPanel::INTERNAL_setTouchState(1, TouchLocationState::Released, {2.0f, 1.0f}, 1.0f);
    auto touches = stateList();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].getStateProperty(), TouchLocationState::Released);
    TouchPanel::Update();
    EXPECT_TRUE(stateList().empty());
}

TEST_F(TouchPanelTest, AHeldFingerIsPressedOnceThenMoved)
{
    TouchPanel::INTERNAL_setTouchState(5, TouchLocationState::Pressed, {3.0f, 4.0f}, 0.5f);
    auto touches = stateList();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].getStateProperty(), TouchLocationState::Pressed);
    EXPECT_EQ(touches[0].getPressureEXT(), 0.5f);
    TouchLocation previous;
    EXPECT_FALSE(touches[0].TryGetPreviousLocation(previous));
    for (int update = 0; update < 2; ++update) {
        TouchPanel::Update();
        touches = stateList();
        ASSERT_EQ(touches.size(), 1u);
        EXPECT_EQ(touches[0].getStateProperty(), TouchLocationState::Moved);
        EXPECT_TRUE(touches[0].TryGetPreviousLocation(previous));
    }
}

TEST_F(TouchPanelTest, NineRecordsReportTheEightLowestIds)
{
    for (const int id : {9, 3, 1, 7, 5, 2, 8, 4, 6}) {
        TouchPanel::INTERNAL_setTouchState(id, TouchLocationState::Pressed, {}, 1.0f);
    }
    const auto touches = stateList();
    ASSERT_EQ(touches.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(touches[static_cast<std::size_t>(i)].getIdProperty(), i + 1);
    }
}

TEST_F(TouchPanelTest, FingerSlotsPrecedeEventRecordsAndAge)
{
    TouchPanel::INTERNAL_setTouchState(40, TouchLocationState::Pressed, {}, 1.0f);
    const Vector2 p{10.0f, 20.0f};
    TouchPanel::SetFinger(3, 7, p);
    auto touches = stateList();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0], TouchLocation(7, TouchLocationState::Pressed, p));
    EXPECT_TRUE(TouchPanel::getTouchDeviceExistsProperty());
    EXPECT_TRUE(TouchPanel::GetState().getIsConnectedProperty());

    TouchPanel::Update();
    TouchPanel::SetFinger(3, 7, {11.0f, 20.0f});
    touches = stateList();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0], TouchLocation(7, TouchLocationState::Moved, {11.0f, 20.0f}, TouchLocationState::Pressed, p));

    TouchPanel::Update();
    TouchPanel::SetFinger(3, -1, p);
    EXPECT_EQ(stateList()[0].getStateProperty(), TouchLocationState::Released);
    EXPECT_EQ(stateList()[0].getIdProperty(), 7);

    TouchPanel::Update();
    TouchPanel::SetFinger(3, -1, p);
    touches = stateList();
    // The slot is free again, so the event record shows through.
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].getIdProperty(), 40);
    EXPECT_THROW(TouchPanel::SetFinger(8, 1, p), System::ArgumentOutOfRangeException);
    EXPECT_THROW(TouchPanel::SetFinger(-1, 1, p), System::ArgumentOutOfRangeException);
}

TEST_F(TouchPanelTest, SuppressionHidesTouchesAndDropsGestures)
{
    TouchPanel::setEnabledGesturesProperty(GestureType::Tap);
    TouchPanel::setTouchDeviceExistsProperty(true);
    TouchPanel::EnqueueGesture(GestureSample());
    TouchPanel::INTERNAL_setTouchState(1, TouchLocationState::Pressed, {}, 1.0f);
    TouchPanel::setInputSuppressedEXT(true);
    EXPECT_FALSE(TouchPanel::getIsGestureAvailableProperty());
    const TouchCollection state = TouchPanel::GetState();
    EXPECT_TRUE(state.empty());
    EXPECT_TRUE(state.getIsConnectedProperty());
    TouchPanel::EnqueueGesture(GestureSample());
    EXPECT_FALSE(TouchPanel::getIsGestureAvailableProperty());
    TouchPanel::setInputSuppressedEXT(false);
    EXPECT_EQ(TouchPanel::GetState().getCountProperty(), 1);
}

TEST_F(TouchPanelTest, GestureQueueNeedsEnabledGesturesFirst)
{
    TouchPanel::EnqueueGesture(GestureSample());
    const std::string notEnabled = "This operation cannot be completed until TouchPanel.EnabledGestures is assigned.";
    try {
        TouchPanel::ReadGesture();
        FAIL();
    } catch (const System::InvalidOperationException& error) {
        EXPECT_EQ(error.getMessageProperty(), notEnabled);
    }
    EXPECT_THROW(TouchPanel::getIsGestureAvailableProperty(), System::InvalidOperationException);
    EXPECT_THROW(TouchPanel::setEnabledGesturesProperty(static_cast<GestureType>(1024)), System::ArgumentException);
    EXPECT_THROW(TouchPanel::setEnabledGesturesProperty(static_cast<GestureType>(-1)), System::ArgumentException);
    EXPECT_THROW(TouchPanel::ReadGesture(), System::InvalidOperationException);
    TouchPanel::setEnabledGesturesProperty(static_cast<GestureType>(1023));
    EXPECT_EQ(TouchPanel::getEnabledGesturesProperty(), static_cast<GestureType>(1023));
    EXPECT_TRUE(TouchPanel::getIsGestureAvailableProperty());
    EXPECT_NO_THROW(TouchPanel::ReadGesture());
    try {
        TouchPanel::ReadGesture();
        FAIL();
    } catch (const System::InvalidOperationException& error) {
        EXPECT_EQ(error.getMessageProperty(), "No gestures are available at this time.  TouchPanel.ReadGesture should "
                                              "only be called when TouchPanel.IsGestureAvailable is true.");
    }
}

TEST_F(TouchPanelTest, DisplayOrientationRejectsCombinations)
{
    TouchPanel::setDisplayOrientationProperty(DisplayOrientation::Portrait);
    for (const int value : {3, 5, 8, -1}) {
        try {
            TouchPanel::setDisplayOrientationProperty(static_cast<DisplayOrientation>(value));
            FAIL() << value;
        } catch (const System::ArgumentException& error) {
            EXPECT_EQ(error.getMessageProperty(), "The specified DisplayOrientation is invalid.");
        }
    }
    EXPECT_EQ(TouchPanel::getDisplayOrientationProperty(), DisplayOrientation::Portrait);
}

TEST_F(TouchPanelTest, CapabilitiesFollowDevicesSeenTouchesAndRecords)
{
    EXPECT_FALSE(TouchPanel::GetCapabilities().getIsConnectedProperty());
    EXPECT_EQ(TouchPanel::GetCapabilities().getMaximumTouchCountProperty(), 0);
    platform.inputDevices.devices.push_back({77, VRA::Platform::InputDeviceKind::Touch, "screen"});
    EXPECT_TRUE(TouchPanel::GetCapabilities().getIsConnectedProperty());
    EXPECT_EQ(TouchPanel::GetCapabilities().getMaximumTouchCountProperty(), 4);
    platform.hasInputDevices = false;
    EXPECT_FALSE(TouchPanel::GetCapabilities().getIsConnectedProperty());
    TouchPanel::INTERNAL_setTouchState(1, TouchLocationState::Pressed, {}, 1.0f);
    EXPECT_TRUE(TouchPanel::GetCapabilities().getIsConnectedProperty());
}

TEST_F(TouchPanelTest, TouchEventsScaleToTheDisplayRoundingHalvesToEven)
{
    TouchPanel::setEnabledGesturesProperty(GestureType::Tap);
    TouchPanel::setDisplayWidthProperty(5);
    TouchPanel::setDisplayHeightProperty(6);
    TouchPanel::INTERNAL_onTouchEvent(1, TouchLocationState::Pressed, 0.5f, 0.25f, 0.0f, 0.0f);
    TouchPanel::INTERNAL_onTouchEvent(1, TouchLocationState::Released, 0.7f, 0.25f, 0.0f, 0.0f);
    const GestureSample tap = TouchPanel::ReadGesture();
    EXPECT_EQ(tap.getGestureTypeProperty(), GestureType::Tap);
    // 3.5 goes to 4, 1.5 goes to 2.
    EXPECT_EQ(tap.getPositionProperty(), Vector2(4.0f, 2.0f));
    EXPECT_EQ(tap.getFingerIdEXTProperty(), 1);
}

TEST_F(TouchPanelTest, WithoutADisplaySizeTouchesMakeNoGestures)
{
    TouchPanel::setEnabledGesturesProperty(GestureType::Tap);
    TouchPanel::INTERNAL_setTouchState(1, TouchLocationState::Pressed, {}, 1.0f);
    TouchPanel::INTERNAL_onTouchEvent(1, TouchLocationState::Pressed, 0.5f, 0.5f, 0.0f, 0.0f);
    TouchPanel::INTERNAL_onTouchEvent(1, TouchLocationState::Released, 0.5f, 0.5f, 0.0f, 0.0f);
    EXPECT_FALSE(TouchPanel::getIsGestureAvailableProperty());
    EXPECT_EQ(TouchPanel::GetState().getCountProperty(), 1);
}

}  // namespace
