#include "game/worlds/BlockDefinitionCellHash.h"
#include "game/worlds/BlockDefinitionRegistry.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <thread>
#include <vector>

namespace OmbrixDravlin {
namespace {

const BlockDefinitionRegistry& Blocks()
{
    return BlockDefinitionRegistry::Instance();
}

TEST(BlockDefinitionRegistryTest, TypesAbove440ReadTheAirEntry)
{
    const BlockDefinition& air = Blocks().Get(0);
    for (const std::uint16_t type : {441, 442, 1000, 65535}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(Blocks().IsSupported(type));
        EXPECT_EQ(Blocks().Get(type), air);
        EXPECT_EQ(&Blocks().Get(type), &Blocks().Get(441));
    }
    EXPECT_TRUE(Blocks().IsSupported(0));
    EXPECT_TRUE(Blocks().IsSupported(440));
}

TEST(BlockDefinitionRegistryTest, AirIsAnEmptyUntiledBlockPlacedAsAir)
{
    const BlockDefinition& air = Blocks().Get(0);
    EXPECT_EQ(air.type, 0);
    EXPECT_FALSE(air.hasTile);
    EXPECT_EQ(air.icon, 0);
    EXPECT_EQ(air.shape, BlockShape::None);
    EXPECT_EQ(air.frameCount, 0);
    EXPECT_EQ(air.frameDivisor, 1);
    EXPECT_EQ(air.quarterMask, 0x0000);
    EXPECT_TRUE(air.placedAsAir);
    EXPECT_FALSE(air.passable || air.water || air.invisible || air.nonOccluding);
    EXPECT_EQ(air.doorKey, -1);
    EXPECT_EQ(air.teleporterIndex, -1);
    EXPECT_EQ(air.worldNumber, -1);
}

TEST(BlockDefinitionRegistryTest, EveryTypeDescribesItselfWithATile)
{
    for (std::uint16_t type = 1; type <= 440; ++type) {
        const BlockDefinition& block = Blocks().Get(type);
        ASSERT_EQ(block.type, type);
        ASSERT_TRUE(block.hasTile) << type;
        ASSERT_EQ(block.icon, type);
        ASSERT_NE(block.shape, BlockShape::None) << type;
        ASSERT_GE(block.frameDivisor, 1) << type;
    }
}

TEST(BlockDefinitionRegistryTest, ConcurrentFirstUseSeesOneRegistry)
{
    std::vector<const BlockDefinitionRegistry*> seen(4);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = &BlockDefinitionRegistry::Instance(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(std::set<const BlockDefinitionRegistry*>(seen.begin(), seen.end()).size(), 1u);
}

struct RangeBoundaryCase {
    std::uint16_t type;
    BlockShape shape;
    std::uint16_t quarterMask;
    bool passable;
    bool placedAsAir;
};

// First and last types of ranges and their outside neighbours.
TEST(BlockDefinitionRegistryTest, RangeBoundariesHaveTheirListedValues)
{
    using S = BlockShape;
    const RangeBoundaryCase cases[] = {
        {1, S::Cube, 0xFFFF, false, false},
        {2, S::DirectionalCube, 0xFFFF, false, false},
        {6, S::DirectionalCube, 0xFFFF, false, false},
        {7, S::Cube, 0xFFFF, false, false},
        {14, S::DirectionalCube, 0xFFFF, false, false},
        {15, S::DirectionalCube, 0x08EF, false, false},
        {19, S::DirectionalCube, 0x0CFF, false, false},
        {22, S::DirectionalCube, 0x0000, true, true},
        {31, S::DirectionalCube, 0xFFFF, false, false},
        {32, S::Cube, 0xFFFF, false, false},
        {43, S::Cube, 0xFFFF, false, false},
        {44, S::DirectionalCube, 0xFFFF, false, false},
        {49, S::DirectionalCube, 0xFFFF, false, true},
        {52, S::DirectionalCube, 0x0000, true, true},
        {53, S::CrossedPlates, 0x0000, true, true},
        {61, S::Cube, 0x0000, true, true},
        {67, S::Cube, 0x0000, true, true},
        {68, S::Cube, 0x0000, false, false},
        {69, S::Cube, 0x0000, false, true},
        {76, S::Pillar, 0xFFFF, false, true},
        {77, S::Plate, 0xFFFF, false, true},
        {126, S::DirectionalCube, 0x8888, false, false},
        {127, S::DirectionalCube, 0x0000, true, true},
        {138, S::Plate, 0x0000, false, true},
        {139, S::Cube, 0xFFFF, false, false},
        {182, S::Pillar, 0x6666, false, false},
        {185, S::Cube, 0x0000, true, true},
        {198, S::Cube, 0x0000, true, true},
        {199, S::Plate, 0xFFFF, false, true},
        {202, S::Bar, 0x0000, false, true},
        {209, S::Cube, 0xFFFF, false, false},
        {235, S::Cube, 0xFFFF, false, true},
        {245, S::DirectionalCube, 0x0000, true, true},
        {253, S::DirectionalCube, 0x07FF, false, false},
        {284, S::Cube, 0xFFFF, false, false},
        {300, S::Plate, 0xFFFF, false, true},
        {301, S::Cube, 0xFFFF, false, false},
        {304, S::Cube, 0xFFFF, false, false},
        {305, S::Cube, 0x0000, false, true},
        {317, S::Cube, 0x0000, false, false},
        {324, S::Cube, 0x000F, false, false},
        {330, S::DirectionalCube, 0x66FF, false, false},
        {334, S::Cube, 0x6666, false, false},
        {338, S::Cube, 0xFFFF, false, false},
        {373, S::Cube, 0xFFFF, false, false},
        {377, S::Cube, 0x0000, true, true},
        {378, S::Model, 0x0000, true, true},
        {383, S::Model, 0x0000, true, true},
        {384, S::Pillar, 0x0000, false, true},
        {386, S::Cube, 0xFFFF, false, false},
        {398, S::Plate, 0xFFFF, false, true},
        {399, S::Cube, 0x0000, true, true},
        {403, S::Cube, 0x0000, true, true},
        {404, S::Cube, 0x0000, false, true},
        {410, S::Plate, 0x0000, true, true},
        {420, S::Plate, 0x0000, true, true},
        {421, S::Cube, 0x6666, false, false},
        {440, S::Cube, 0x6666, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.type);
        const BlockDefinition& block = Blocks().Get(expected.type);
        EXPECT_EQ(block.shape, expected.shape);
        EXPECT_EQ(block.quarterMask, expected.quarterMask);
        EXPECT_EQ(block.passable, expected.passable);
        EXPECT_EQ(block.placedAsAir, expected.placedAsAir);
    }
}

struct RuleCase {
    std::uint16_t type;
    HazardKind hazard;
    std::uint8_t fanDirection;
    std::int8_t doorKey;
    std::int8_t teleporterIndex;
    std::int16_t worldNumber;
};

TEST(BlockDefinitionRegistryTest, RuleValuesSitOnTheirTypesOnly)
{
    using H = HazardKind;
    const RuleCase cases[] = {
        {67, H::None, 0, -1, -1, -1},      {68, H::Lava, 0, -1, -1, -1},
        {72, H::Lava, 0, -1, -1, -1},      {73, H::None, 0, -1, -1, -1},
        {125, H::None, 0, -1, -1, -1},     {126, H::Fan, 1, -1, -1, -1},
        {127, H::None, 0, -1, -1, -1},     {129, H::Fan, 2, -1, -1, -1},
        {132, H::Fan, 3, -1, -1, -1},      {135, H::Fan, 4, -1, -1, -1},
        {157, H::None, 0, -1, -1, -1},     {158, H::None, 0, -1, -1, 1},
        {165, H::None, 0, -1, -1, 8},      {166, H::None, 0, -1, -1, 1},
        {173, H::None, 0, -1, -1, 8},      {174, H::None, 0, -1, -1, 1},
        {181, H::None, 0, -1, -1, 8},      {182, H::None, 0, -1, -1, -1},
        {184, H::None, 0, -1, -1, 199},    {304, H::None, 0, -1, -1, -1},
        {305, H::Lightning, 0, -1, -1, -1}, {306, H::None, 0, -1, -1, -1},
        {308, H::None, 0, -1, -1, -1},     {309, H::None, 0, -1, -1, 9},
        {310, H::None, 0, -1, -1, 9},      {316, H::None, 0, -1, -1, -1},
        {317, H::Crusher, 0, -1, -1, -1},  {323, H::Crusher, 0, -1, -1, -1},
        {324, H::None, 0, -1, -1, -1},     {329, H::None, 0, -1, -1, -1},
        {330, H::None, 0, -1, 1, -1},      {333, H::None, 0, -1, 4, -1},
        {334, H::None, 0, 49, -1, -1},     {336, H::None, 0, 51, -1, -1},
        {337, H::None, 0, -1, -1, -1},     {372, H::None, 0, -1, -1, -1},
        {373, H::DeadlyFloor, 0, -1, -1, -1}, {374, H::DeadlyFloor, 0, -1, -1, -1},
        {375, H::None, 0, -1, -1, -1},     {378, H::SawBlade, 0, -1, -1, -1},
        {379, H::None, 0, -1, -1, -1},     {383, H::SawBlade, 0, -1, -1, -1},
        {384, H::None, 0, -1, -1, -1},     {403, H::None, 0, -1, -1, -1},
        {404, H::Pulse, 0, -1, -1, -1},    {405, H::None, 0, -1, -1, -1},
        {410, H::None, 0, -1, -1, -1},     {411, H::None, 0, -1, -1, 10},
        {415, H::None, 0, -1, -1, 14},     {416, H::None, 0, -1, -1, 10},
        {420, H::None, 0, -1, -1, 14},     {421, H::None, 0, -1, -1, -1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.type);
        const BlockDefinition& block = Blocks().Get(expected.type);
        EXPECT_EQ(block.hazardKind, expected.hazard);
        EXPECT_EQ(block.fanDirection, expected.fanDirection);
        EXPECT_EQ(block.doorKey, expected.doorKey);
        EXPECT_EQ(block.teleporterIndex, expected.teleporterIndex);
        EXPECT_EQ(block.worldNumber, expected.worldNumber);
    }
}

struct IconCase {
    std::uint16_t type;
    int frame;
    int icon;
};

TEST(BlockDefinitionRegistryTest, ResolveAnimationIconStepsThroughTheFrameList)
{
    const IconCase cases[] = {
        {68, -5, 68},    {68, 0, 68},     {68, 1, 68},    {68, 2, 69},     {68, 15, 69},
        {68, 16, 68},    {72, 2, 69},     {1, 1000, 1},   {0, 7, 0},       {441, 9, 0},
        {404, 0, 410},   {404, 6, -1},    {404, 95, -1},  {404, 96, 410},  {404, 60, 404}, {404, 82, 410},  {324, 0, 328},
        {324, 60, 329},  {324, 72, -1},   {91, 3, 96},    {379, 12345, 379}, {203, 30, 203},
        {373, 12, 347},  {305, 0, 306},   {305, 1, -1},   {305, 2, 305},   {305, 100, 306},
        {68, INT_MAX, 69},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.type << " frame " << expected.frame);
        EXPECT_EQ(Blocks().ResolveAnimationIcon(expected.type, expected.frame), expected.icon);
    }
}

TEST(BlockDefinitionRegistryTest, CellHashMixesCellAndFramePair)
{
    struct HashCase {
        std::int32_t x, y, z, frame;
        std::uint32_t hash;
    };
    const HashCase cases[] = {
        {0, 0, 0, 0, 0xBBCAC71Fu},   {0, 0, 0, 1, 0xBBCAC71Fu},  {0, 0, 0, 2, 0x1ADCD5BDu},
        {1, 2, 3, 4, 0xE0686E0Du},   {99, 99, 99, 98, 0x771E9CCDu},
        {-1, 0, -50, 10, 0xF83884A3u}, {50, 1, 50, 0, 0x675B2892u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlockDefinitionCellHash(c.x, c.y, c.z, c.frame), c.hash)
            << c.x << "," << c.y << "," << c.z << " frame " << c.frame;
}

TEST(BlockDefinitionRegistryTest, LightningFlashesInEvenFramesOfTheFirstHalf)
{
    const BlockDefinition& lightning = Blocks().Get(305);
    ASSERT_EQ(lightning.frameCount, 100);
    for (int i = 0; i < 100; ++i) {
        const bool flashes = i % 2 == 0 && i < 50;
        const int expected =
            flashes ? static_cast<int>(305 + BlockDefinitionCellHash(0, 0, 0, i) % 3) : -1;
        ASSERT_EQ(lightning.frames[i], expected) << i;
    }
}

TEST(BlockDefinitionRegistryTest, LightningPicksItsIconPerCell)
{
    std::set<int> icons;
    for (int x = 0; x < 10; ++x) {
        for (int z = 0; z < 10; ++z) {
            EXPECT_EQ(Blocks().ResolveAnimationIconAt(305, 1, x, 3, z, true), -1);
            EXPECT_EQ(Blocks().ResolveAnimationIconAt(305, 51, x, 3, z, true), -1);
            const int icon = Blocks().ResolveAnimationIconAt(305, 0, x, 3, z, false);
            EXPECT_EQ(icon, static_cast<int>(305 + BlockDefinitionCellHash(x, 3, z, 0) % 3));
            icons.insert(icon);
        }
    }
    EXPECT_EQ(icons, (std::set<int>{305, 306, 307}));
}

TEST(BlockDefinitionRegistryTest, OnlyNamedTypesAnimateOutOfStep)
{
    for (int frame = 0; frame < 40; ++frame) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Blocks().ResolveAnimationIconAt(69, frame, x, 1, 2, true),
                      Blocks().ResolveAnimationIcon(69, frame));
            EXPECT_EQ(Blocks().ResolveAnimationIconAt(1, frame, x, 1, 2, true), 1);
        }
    }
    bool neighboursDiffer = false;
    for (int frame = 0; frame < 16 && !neighboursDiffer; ++frame)
        neighboursDiffer = Blocks().ResolveAnimationIconAt(68, frame, 10, 1, 10, true)
            != Blocks().ResolveAnimationIconAt(68, frame, 11, 1, 10, true);
    EXPECT_TRUE(neighboursDiffer);
}

// Offsets worked by hand from the biased cell (x + 4096, 4096 - y, z + 4096).
TEST(BlockDefinitionRegistryTest, CellOffsetsShiftTheFrameList)
{
    const struct {
        std::uint16_t type;
        int frame, x, y, z;
        bool useFrameList;
        int icon;
    } cases[] = {
        // Lava: offset 13*4096 + 7*4096 + 11*4096 = 126976, mod 8 = 0.
        {68, 0, 0, 0, 0, true, 68},
        {68, 2, 0, 0, 0, true, 69},
        // One step in x adds 13, mod 8 = 5: frame list entry 5 is 71.
        {68, 0, 1, 0, 0, true, 71},
        // One step up in y subtracts 7: entry (0 - 7) mod 8 = 1.
        {68, 0, 0, 1, 0, true, 69},
        // Deadly floor with the short cycle: offset 126976 mod 4 = 0.
        {373, 0, 0, 0, 0, false, 374},
        {373, 2, 0, 0, 0, false, 373},
        {373, 4, 0, 0, 0, false, 347},
        {373, 7, 0, 0, 0, false, 373},
        {373, 8, 0, 0, 0, false, 374},
        // ... and with its 16-frame list, divisor 4: (3 + 126976) mod 16 = 3.
        {373, 12, 0, 0, 0, true, 347},
        // Water 96: spread (17 + 13 + 7) * 4096 mod 3 = 1, divisor 4;
        // offset 31 * 4096 mod 6 = 4; frame 8 -> (2 + 4) mod 6 = 0.
        {96, 8, 0, 0, 0, true, 91},
        {96, 0, 0, 0, 0, true, 97},
        // Far along x: offset 2090126976, divisor 5; INT_MAX / 5 + offset is past
        // 32 bits: entry 2519623705 mod 6 = 1, where the wrapped sum gives 3.
        {96, INT_MAX, 190000000, 0, 0, true, 96},
        // Pulse: offset 126976 mod 48 = 16; entries 16 and 17 are gaps, 24 and 25
        // the pulse's start.
        {404, 0, 0, 0, 0, true, -1},
        {404, 2, 0, 0, 0, true, -1},
        {404, 16, 0, 0, 0, true, 410},
        {404, 18, 0, 0, 0, true, 409},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " frame " << c.frame << " at " << c.x << ","
                                        << c.y << "," << c.z);
        EXPECT_EQ(Blocks().ResolveAnimationIconAt(c.type, c.frame, c.x, c.y, c.z, c.useFrameList),
                  c.icon);
    }
}

TEST(BlockDefinitionRegistryTest, CellsFarOutsideTheGridStillGiveAFrameIcon)
{
    const int extremes[] = {INT_MIN, -100000, -4097, -1, 0, 99, INT_MAX};
    for (const std::uint16_t type : {68, 96, 373, 378, 404, 305, 69}) {
        const BlockDefinition& block = Blocks().Get(type);
        const std::set<int> listed(block.frames.begin(), block.frames.begin() + block.frameCount);
        for (const int x : extremes) {
            for (const int y : extremes) {
                for (const bool useFrameList : {false, true}) {
                    const int icon =
                        Blocks().ResolveAnimationIconAt(type, INT_MAX, x, y, y, useFrameList);
                    if (type == 373 && !useFrameList)
                        EXPECT_TRUE(icon == 373 || icon == 374 || icon == 347) << icon;
                    else if (type == 305)
                        EXPECT_TRUE(icon == -1 || (icon >= 305 && icon <= 307)) << icon;
                    else
                        EXPECT_TRUE(listed.contains(icon)) << type << " " << icon;
                }
            }
        }
    }
}

TEST(BlockDefinitionRegistryTest, DeadlyFloorCyclesFourIconsEveryTwoFrames)
{
    std::vector<int> cycle;
    for (int frame = 0; frame < 16; frame += 2)
        cycle.push_back(Blocks().ResolveAnimationIconAt(373, frame, 5, 1, 5, false));
    for (std::size_t i = 4; i < cycle.size(); ++i)
        EXPECT_EQ(cycle[i], cycle[i - 4]);
    EXPECT_EQ(std::multiset<int>(cycle.begin(), cycle.begin() + 4),
              (std::multiset<int>{373, 373, 374, 347}));
    for (int frame = 0; frame < 16; frame += 2)
        EXPECT_EQ(Blocks().ResolveAnimationIconAt(373, frame, 5, 1, 5, false),
                  Blocks().ResolveAnimationIconAt(373, frame + 1, 5, 1, 5, false));
}

} // namespace
} // namespace OmbrixDravlin
