#include "game/objects/interaction/UniformIntegerDraw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

// Hands out the given outputs in order, so a test can steer rejections.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<std::uint32_t> outputs) : outputs_(std::move(outputs)) {}
    std::uint32_t operator()() { return outputs_.at(used_++); }
    std::size_t used() const { return used_; }

private:
    std::vector<std::uint32_t> outputs_;
    std::size_t used_ = 0;
};

struct DrawCase {
    const char* name;
    std::int32_t low;
    std::int32_t high;
    std::vector<std::uint32_t> outputs;
    std::int32_t expected;
    std::size_t drawsUsed;
};

TEST(UniformIntegerDrawTest, RejectsOnlyProductsBelowTheThreshold)
{
    const std::vector<DrawCase> cases{
        // [5, 14]: range 10, threshold (2^32 - 10) mod 10 = 6.
        {"zero product is rejected", 5, 14, {0u, 1u}, 5, 2},
        {"low word 4 is rejected", 5, 14, {429496730u, 1u}, 5, 2},
        {"low word 8 is below the range but kept", 5, 14, {858993460u}, 7, 1},
        {"top output lands on the high end", 5, 14, {0xFFFFFFFFu}, 14, 1},
        // [0, 999]: threshold 296; 4294968 * 1000 has low word 704.
        {"thousands keep low word 704", 0, 999, {4294968u}, 1, 1},
        {"one value takes one draw", 7, 7, {123456u}, 7, 1},
        {"negative bounds", -3, -1, {0xFFFFFFFFu}, -1, 1},
        {"the whole 32-bit range adds the draw", std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max(), {5u}, std::numeric_limits<std::int32_t>::min() + 5, 1},
    };
    for (const DrawCase& c : cases) {
        ScriptedDraws draws(c.outputs);
        EXPECT_EQ(UniformIntegerDraw(draws, c.low, c.high), c.expected) << c.name;
        EXPECT_EQ(draws.used(), c.drawsUsed) << c.name;
    }
}

TEST(UniformIntegerDrawTest, StaysInRangeOverAMersenneTwisterSequence)
{
    std::mt19937 engine(0u);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 7000; ++i) {
        const std::int32_t value = UniformIntegerDraw(engine, 0, 6);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 6);
        ++seen[static_cast<std::size_t>(value)];
    }
    for (int count : seen)
        EXPECT_GT(count, 800) << "every value turns up about equally often";
}

} // namespace
} // namespace OmbrixDravlin::Game
