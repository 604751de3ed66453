#include "framework/input/CallbackList.h"
#include "framework/input/Keyboard.h"
#include "framework/input/MouseState.h"
#include "framework/input/SystemInputOwnership.h"
#include "framework/input/tests/FakeInputPlatform.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input;
using VRA::Input::Testing::InputPlatformTest;

namespace {

Keys key(int value)
{
    return static_cast<Keys>(value);
}

TEST(KeyboardStateTest, ConstructionDropsValuesThatNameNoKey)
{
    EXPECT_EQ(KeyboardState({key(300), Keys::A}).GetPressedKeys(), std::vector<Keys>{Keys::A});
    EXPECT_TRUE(KeyboardState({key(10)}).GetPressedKeys().empty());
    EXPECT_TRUE(KeyboardState({key(255)}).GetPressedKeys().empty());
    EXPECT_TRUE(KeyboardState({key(-191)}).GetPressedKeys().empty());
    EXPECT_FALSE(KeyboardState({key(300)}).IsKeyDown(key(300)));
    const KeyboardState none({Keys::None});
    EXPECT_TRUE(none.IsKeyDown(Keys::None));
    EXPECT_EQ(none.GetPressedKeys(), std::vector<Keys>{Keys::None});
}

TEST(KeyboardStateTest, AcceptsExactlyTheHundredAndSixtyNamedValues)
{
    int accepted = 0;
    for (int value = 0; value < 256; ++value) {
        accepted += KeyboardState({key(value)}).IsKeyDown(key(value)) ? 1 : 0;
    }
    EXPECT_EQ(accepted, 160);
    for (const int value : {8, 29, 57, 93, 95, 135, 183, 203, 226, 229, 244, 251, 254}) {
        EXPECT_TRUE(KeyboardState({key(value)}).IsKeyDown(key(value))) << value;
    }
    for (const int value : {1, 30, 64, 94, 136, 146, 184, 193, 224, 245, 252}) {
        EXPECT_FALSE(KeyboardState({key(value)}).IsKeyDown(key(value))) << value;
    }
}

TEST(KeyboardStateTest, PressedKeysAscendAndDuplicatesCountOnce)
{
    EXPECT_EQ(KeyboardState({Keys::LeftShift, Keys::A, Keys::Left}).GetPressedKeys(),
        (std::vector<Keys>{Keys::Left, Keys::A, Keys::LeftShift}));
    const KeyboardState ab({Keys::A, Keys::B});
    const KeyboardState baa({Keys::B, Keys::A, Keys::A});
    EXPECT_EQ(ab, baa);
    EXPECT_EQ(ab.GetHashCode(), baa.GetHashCode());
    EXPECT_EQ(baa.GetPressedKeys(), (std::vector<Keys>{Keys::A, Keys::B}));
    EXPECT_TRUE(ab[Keys::B]);
    EXPECT_TRUE(ab.getItem(Keys::A));
    EXPECT_TRUE(ab.IsKeyUp(Keys::C));
}

TEST(KeyboardStateTest, HashIsTheXorOfTheBitmapWords)
{
    EXPECT_EQ(KeyboardState().GetHashCode(), 0);
    EXPECT_EQ(KeyboardState({Keys::A}).GetHashCode(), 2);
    EXPECT_EQ(KeyboardState({Keys::A, Keys::NumPad1}).GetHashCode(), 0);
    EXPECT_EQ(KeyboardState({Keys::Left}).GetHashCode(), 1 << 5);
}

TEST(KeyboardStateTest, EqualityTextAndBoxedComparison)
{
    EXPECT_EQ(KeyboardState(), KeyboardState(std::unordered_set<Keys>{}));
    EXPECT_NE(KeyboardState({Keys::A}), KeyboardState());
    EXPECT_EQ(KeyboardState().ToString(), "Microsoft.Xna.Framework.Input.KeyboardState");
    EXPECT_EQ(KeyboardState({Keys::Z}).ToString(), "Microsoft.Xna.Framework.Input.KeyboardState");
    EXPECT_TRUE(KeyboardState({Keys::A}).Equals(std::any(KeyboardState({Keys::A}))));
    EXPECT_FALSE(KeyboardState().Equals(std::any()));
    EXPECT_FALSE(KeyboardState().Equals(std::any(MouseState())));
}

TEST(CallbackListTest, RaisesACopyInSubscriptionOrder)
{
    VRA::Input::CallbackList<int> list;
    std::vector<std::string> calls;
    std::uint64_t second = 0;
    const std::uint64_t first = list.Add([&](int value) {
        calls.push_back("first " + std::to_string(value));
        list.Remove(second);
        list.Add([&](int) { calls.push_back("late"); });
    });
    second = list.Add([&](int value) { calls.push_back("second " + std::to_string(value)); });
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    list.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 7"}));
    calls.clear();
    list.Remove(first);
    list.Remove(99);
    list.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(CallbackListTest, AThrowingCallableEndsTheRaiseAndClearKeepsTheTokenCount)
{
    VRA::Input::CallbackList<> list;
    int later = 0;
    list.Add([] { throw std::runtime_error("handler"); });
    list.Add([&] { ++later; });
    EXPECT_THROW(list.Raise(), std::runtime_error);
    EXPECT_EQ(later, 0);
    list.Clear();
    EXPECT_NO_THROW(list.Raise());
    EXPECT_EQ(list.Add([] {}), 3u);
}

class KeyboardTest : public InputPlatformTest {
protected:
    void SetUp() override
    {
        InputPlatformTest::SetUp();
        VRA::Internal::Input::ResetSystemInputOwnershipForTests();
    }
    void TearDown() override
    {
        VRA::Internal::Input::ResetSystemInputOwnershipForTests();
        InputPlatformTest::TearDown();
    }

    void Hold(std::vector<std::uint16_t> keys) { platform.keyboard.snapshot.keys = std::move(keys); }
    void GiveInputBackHolding(std::unordered_set<Keys> keys)
    {
        VRA::Internal::Input::changeSystemInputOwnership(true, {});
        VRA::Internal::Input::changeSystemInputOwnership(false, [&] {
            VRA::Internal::Input::HeldInput held;
            held.keys = keys;
            return held;
        });
    }
};

TEST_F(KeyboardTest, ReadsThePlatformSnapshot)
{
    Hold({65, 160, 0});
    platform.keyboard.snapshot.modifiers = VRA::Platform::KeyModifiers::Shift | VRA::Platform::KeyModifiers::Mode;
    EXPECT_EQ(Keyboard::GetState(), KeyboardState({Keys::A, Keys::LeftShift}));
    EXPECT_EQ(Keyboard::GetState(PlayerIndex::Three), Keyboard::GetState());
    EXPECT_EQ(Keyboard::GetModStateEXT(), 0x81);
}

TEST_F(KeyboardTest, WithoutAKeyboardServiceEverythingIsEmpty)
{
    platform.hasKeyboard = false;
    EXPECT_EQ(Keyboard::GetState(), KeyboardState());
    EXPECT_EQ(VRA::Internal::Input::systemKeyboardState(), KeyboardState());
    EXPECT_EQ(Keyboard::GetModStateEXT(), 0);
}

TEST_F(KeyboardTest, SystemOwnershipHidesKeysFromTheGameOnly)
{
    Hold({65});
    VRA::Internal::Input::changeSystemInputOwnership(true, {});
    EXPECT_EQ(Keyboard::GetState(), KeyboardState());
    EXPECT_EQ(VRA::Internal::Input::systemKeyboardState(), KeyboardState({Keys::A}));
}

TEST_F(KeyboardTest, KeyHeldWhenInputComesBackStaysHiddenUntilAReadSeesItUp)
{
    GiveInputBackHolding({Keys::A});
    Hold({65, 66});
    EXPECT_EQ(Keyboard::GetState(), KeyboardState({Keys::B}));
    EXPECT_EQ(Keyboard::GetState(), KeyboardState({Keys::B}));
    Hold({66});
    EXPECT_EQ(Keyboard::GetState(), KeyboardState({Keys::B}));
    Hold({65});
    EXPECT_EQ(Keyboard::GetState(), KeyboardState({Keys::A}));
}

TEST_F(KeyboardTest, ReleaseAndPressBetweenTwoReadsKeepsTheKeyHidden)
{
    GiveInputBackHolding({Keys::A});
    Hold({65});
    EXPECT_EQ(Keyboard::GetState(), KeyboardState());
    // Released and pressed again before the next read: the filter never saw it up.
    EXPECT_EQ(Keyboard::GetState(), KeyboardState());
}

}  // namespace
