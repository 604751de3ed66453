#include "game/render/ReliefGiSwitch.h"
#include "game/render/ReliefTimingLine.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OmbrixDravlin::Game::ReliefGiOn;
using OmbrixDravlin::Game::ReliefGiOnFor;
using OmbrixDravlin::Game::ReliefTimingLine;

TEST(WorldRendererSwitchTest, OnlyAValueBeginningWithZeroSwitchesReliefLightOff)
{
    struct Case {
        const char* value;
        bool on;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"", true}, Case{"0", false}, Case{"0ff", false},
             Case{"1", true}, Case{"off", true}, Case{" 0", true}}) {
        EXPECT_EQ(ReliefGiOnFor(c.value), c.on) << (c.value == nullptr ? "(unset)" : c.value);
    }
}

TEST(WorldRendererSwitchTest, ReliefLightSwitchIsReadOncePerRun)
{
    VraTest::ScopedEnvironment environment;
    const bool first = ReliefGiOn();
    environment.Set("OMBRIX_RELIEF_GI", first ? "0" : "1");
    EXPECT_EQ(ReliefGiOn(), first);
}

TEST(WorldRendererSwitchTest, ReliefTimingLineCountsChunksTrianglesAndMilliseconds)
{
    EXPECT_EQ(ReliefTimingLine(3, 1200, 12.5),
        "OmbrixDravlinVRA: relief: 3 chunk(s), 1200 triangles built in 12.5 ms.");
    EXPECT_EQ(ReliefTimingLine(0, 0, 0.0), "OmbrixDravlinVRA: relief: 0 chunk(s), 0 triangles built in 0 ms.");
    EXPECT_EQ(ReliefTimingLine(-1, 7, 1234567.0),
        "OmbrixDravlinVRA: relief: -1 chunk(s), 7 triangles built in 1.23457e+06 ms.")
        << "chunks dropped outnumber those built; six significant digits";
}

} // namespace
