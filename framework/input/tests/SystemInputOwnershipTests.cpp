#include "framework/input/SystemInputOwnership.h"

#include <gtest/gtest.h>

using namespace VRA::Internal::Input;
using Microsoft::Xna::Framework::Input::Keys;

namespace {

class SystemInputOwnershipTest : public testing::Test {
protected:
    void SetUp() override { ResetSystemInputOwnershipForTests(); }
    void TearDown() override { ResetSystemInputOwnershipForTests(); }

    static std::function<HeldInput()> holding(HeldInput held)
    {
        return [held] { return held; };
    }
};

TEST_F(SystemInputOwnershipTest, WhileTheSystemOwnsInputTheGameSeesNothing)
{
    changeSystemInputOwnership(true, {});
    EXPECT_TRUE(systemOwnsInput());
    std::unordered_set<Keys> keys{Keys::A, Keys::B};
    filterGameKeys(keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(filterGameButtons(0, 0x1000), 0u);
    EXPECT_EQ(filterGameButtons(3, 0x1000), 0u);
    EXPECT_EQ(filterGameMouseButtons(0x1F), 0u);
    EXPECT_EQ(filterGameButtons(4, 0x1000), 0x1000u);
    EXPECT_EQ(filterGameButtons(-1, 0x2000), 0x2000u);
}

TEST_F(SystemInputOwnershipTest, OnlyGivingInputBackLatches)
{
    int asked = 0;
    const auto counting = [&] {
        ++asked;
        return HeldInput{};
    };
    changeSystemInputOwnership(false, counting);
    changeSystemInputOwnership(true, counting);
    changeSystemInputOwnership(true, counting);
    EXPECT_EQ(asked, 0);
    changeSystemInputOwnership(false, counting);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(systemOwnsInput());
}

TEST_F(SystemInputOwnershipTest, LatchedButtonsStayHiddenUntilReleased)
{
    HeldInput held;
    held.padButtons = {0x1000 | 0x2000, 0, 0, 0x10};
    held.mouseButtons = 0x1;
    changeSystemInputOwnership(true, {});
    changeSystemInputOwnership(false, holding(held));

    EXPECT_EQ(filterGameButtons(0, 0x1000 | 0x2000 | 0x4000), 0x4000u);
    EXPECT_EQ(filterGameButtons(0, 0x1000), 0u);  // B let go: its latch drains, A stays latched
    EXPECT_EQ(filterGameButtons(0, 0x1000 | 0x2000), 0x2000u);
    EXPECT_EQ(filterGameButtons(1, 0x1000), 0x1000u);
    EXPECT_EQ(filterGameButtons(3, 0x10), 0u);

    EXPECT_EQ(filterGameMouseButtons(0x1 | 0x4), 0x4u);
    EXPECT_EQ(filterGameMouseButtons(0x0), 0u);
    EXPECT_EQ(filterGameMouseButtons(0x1), 0x1u);
}

TEST_F(SystemInputOwnershipTest, LatchedKeysDrainOnTheFirstReadThatSeesThemUp)
{
    HeldInput held;
    held.keys = {Keys::A, Keys::LeftShift};
    changeSystemInputOwnership(true, {});
    changeSystemInputOwnership(false, holding(held));
    std::unordered_set<Keys> keys{Keys::A, Keys::B};
    filterGameKeys(keys);
    EXPECT_EQ(keys, (std::unordered_set<Keys>{Keys::B}));
    keys = {Keys::A, Keys::LeftShift};
    filterGameKeys(keys);
    EXPECT_EQ(keys, (std::unordered_set<Keys>{Keys::LeftShift}));
}

}  // namespace
