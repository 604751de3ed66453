#include "game/render/ModelPartVisibility.h"

#include "game/render/SceneModel.h"

#include <gtest/gtest.h>

#include <string>

using OmbrixDravlin::Game::PartShown;
using OmbrixDravlin::Game::SceneModel;

namespace {

struct PartCase {
    const char* name;
    float sawPhase;
    bool hideBlueTagged;
    bool shown;
};

class PartShownTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(PartShownTest, FollowsTheSawPhaseAndTheBlueTag)
{
    const PartCase& c = GetParam();
    SceneModel model;
    model.sawPhase = c.sawPhase;
    model.hideBlueTagged = c.hideBlueTagged;
    EXPECT_EQ(PartShown(model, c.name), c.shown) << c.name << " phase " << c.sawPhase;
}

INSTANTIATE_TEST_SUITE_P(
    SawParts, PartShownTest,
    ::testing::Values(PartCase{"saw_upper_0", 0.0f, false, true}, PartCase{"saw_upper_1", 0.0f, false, false},
                      PartCase{"saw_upper_0", 0.15f, false, false}, PartCase{"saw_upper_1", 0.15f, false, true},
                      PartCase{"saw_upper_1", 0.275f, false, false}, PartCase{"saw_upper_2", 0.275f, false, true},
                      PartCase{"saw_upper_2", 0.9f, false, true}, PartCase{"saw_upper_", 0.0f, false, false},
                      PartCase{"saw_upper_", 0.5f, false, false}, PartCase{"saw_upper_1x", 0.2f, false, true},
                      // No phase: every blade shows, also the bare prefix.
                      PartCase{"saw_upper_1", -1.0f, false, true}, PartCase{"saw_upper_", -0.01f, false, true},
                      PartCase{"saw_lower", 0.0f, false, true}));

INSTANTIATE_TEST_SUITE_P(
    BlueTags, PartShownTest,
    ::testing::Values(PartCase{"hull_rd_1020ff", -1.0f, true, false}, PartCase{"hull_rd_ff20ff", -1.0f, true, true},
                      PartCase{"hull_rd_1020f", -1.0f, true, true}, PartCase{"hull_rd_10g0ff", -1.0f, true, true},
                      PartCase{"a_rd_0000ff_x", -1.0f, true, true}, PartCase{"hull_rd_1020FF", -1.0f, true, false},
                      PartCase{"hull_rd_1020fg", -1.0f, true, true}, PartCase{"hull_rd_ff10ff", -1.0f, true, true},
                      PartCase{"hull_rd_10ffff", -1.0f, true, true}, PartCase{"x_rd_aa_rd_0000ff", -1.0f, true, false},
                      PartCase{"_rd", -1.0f, true, true}, PartCase{"plain", -1.0f, true, true},
                      // Without the switch the tag is only a name.
                      PartCase{"hull_rd_1020ff", -1.0f, false, true},
                      // A blade chosen by the phase can still be hidden by its tag.
                      PartCase{"saw_upper_0_rd_0000ff", 0.0f, true, false},
                      PartCase{"saw_upper_0_rd_ff00ff", 0.0f, true, true}));

} // namespace
