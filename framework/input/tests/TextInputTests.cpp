#include "framework/input/TextInputEXT.h"
#include "framework/input/tests/FakeInputPlatform.h"
#include "framework/platform/PlatformNotSupportedException.h"

#include <gtest/gtest.h>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input;
using VRA::Input::TextInputTypeEXT;

namespace {

class TextInputTest : public VRA::Input::Testing::InputPlatformTest {
protected:
    void SetUp() override
    {
        InputPlatformTest::SetUp();
        TextInputEXT::ResetForTests();
    }
    void TearDown() override
    {
        TextInputEXT::ResetForTests();
        InputPlatformTest::TearDown();
    }

    void UseWindow(std::uint64_t handle, std::uint32_t id)
    {
        TextInputEXT::setWindowHandleProperty(handle);
        TextInputEXT::INTERNAL_setWindowId(id);
    }

    std::vector<std::string>& calls() { return platform.textInput.calls; }
};

TEST_F(TextInputTest, NothingIsAskedBeforeTheDeviceSetsAWindow)
{
    platform.textInput.active = true;
    TextInputEXT::StartTextInput();
    TextInputEXT::StopTextInput();
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(TextInputEXT::IsTextInputActive());
    TextInputEXT::INTERNAL_setWindowId(5);
    TextInputEXT::StartTextInput();
    EXPECT_TRUE(calls().empty());
    UseWindow(99, 5);
    EXPECT_TRUE(TextInputEXT::IsTextInputActive());
    TextInputEXT::setWindowHandleProperty(100);
    EXPECT_FALSE(TextInputEXT::IsTextInputActive());
}

TEST_F(TextInputTest, TypesAreRenumberedForThePlatform)
{
    UseWindow(99, 5);
    TextInputEXT::StartTextInput();
    for (const int type : {0, 1, 4, 8, 9, -1}) {
        TextInputEXT::StartTextInputWithTypeEXT(static_cast<TextInputTypeEXT>(type));
    }
    EXPECT_EQ(calls(), (std::vector<std::string>{"Start 5 0", "Start 5 1", "Start 5 2", "Start 5 5", "Start 5 9",
                           "Start 5 1", "Start 5 1"}));
}

TEST_F(TextInputTest, AreaStopAndPlatformFailuresAreSwallowed)
{
    UseWindow(99, 5);
    TextInputEXT::SetInputRectangle(Rectangle(1, 2, 30, 40));
    TextInputEXT::StopTextInput();
    EXPECT_EQ(calls(), (std::vector<std::string>{"SetInputArea 5 1 2 30 40 0", "Stop 5"}));
    platform.textInput.failure =
        std::make_exception_ptr(VRA::Platform::PlatformException("TextInput::Start", "gone"));
    EXPECT_NO_THROW(TextInputEXT::StartTextInput());
    platform.textInput.failure = std::make_exception_ptr(
        VRA::Platform::PlatformNotSupportedException(VRA::Platform::PlatformCapability::TextInput, "Fake"));
    EXPECT_NO_THROW(TextInputEXT::StopTextInput());
    platform.hasTextInput = false;
    EXPECT_NO_THROW(TextInputEXT::StartTextInput());
    EXPECT_FALSE(TextInputEXT::IsTextInputActive());
}

TEST_F(TextInputTest, ScreenKeyboardOnlyForTheRecordedHandle)
{
    UseWindow(99, 5);
    platform.textInput.screenKeyboardShown = true;
    EXPECT_TRUE(TextInputEXT::IsScreenKeyboardShown());
    EXPECT_TRUE(TextInputEXT::IsScreenKeyboardShown(99));
    EXPECT_FALSE(TextInputEXT::IsScreenKeyboardShown(98));
    EXPECT_FALSE(TextInputEXT::IsScreenKeyboardShown(0));
}

TEST_F(TextInputTest, EventsReachSubscribersOneUnitAtATime)
{
    std::u16string typed;
    std::uint64_t token = 0;
    token = TextInputEXT::TextInput.Add([&](char16_t unit) {
        typed += unit;
        if (unit == u'\x08') {
            TextInputEXT::TextInput.Remove(token);
        }
    });
    for (const char16_t unit : {u'\xD83D', u'\xDE00', u'\x08', u'x'}) {
        TextInputEXT::INTERNAL_OnTextInput(unit);
    }
    EXPECT_EQ(typed, std::u16string(u"\xD83D\xDE00\x08"));

    std::string editing;
    TextInputEXT::TextEditing.Add([&](const std::string& text, int start, int length) {
        editing = text + " " + std::to_string(start) + " " + std::to_string(length);
    });
    TextInputEXT::INTERNAL_OnTextEditing("かな", 1, 2);
    EXPECT_EQ(editing, "かな 1 2");
    int selected = -1;
    TextInputEXT::TextEditingCandidatesEXT.Add(
        [&](const std::vector<std::string>& candidates, int index, bool horizontal) {
            selected = horizontal ? index + static_cast<int>(candidates.size()) * 10 : index;
        });
    TextInputEXT::INTERNAL_OnTextEditingCandidates({"a", "b"}, 1, true);
    EXPECT_EQ(selected, 21);
}

}  // namespace
