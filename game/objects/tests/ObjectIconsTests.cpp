#include "game/objects/ObjectIcons.h"

#include <gtest/gtest.h>

#include <vector>

namespace OmbrixDravlin::Game {
namespace {

std::vector<int> IconRun(Def::ObjectType type, int firstPhase, int count)
{
    std::vector<int> icons;
    for (int phase = firstPhase; phase < firstPhase + count; ++phase)
        icons.push_back(ResolveObjectIconFrame(type, phase));
    return icons;
}

TEST(ObjectIconsTest, OneShotEffectShowsOnlyWhileAppearingAndCrumbling)
{
    const std::pair<int, int> cases[] = {
        {0, -1},    {15, -1},   {16, 367},  {17, 367},  {18, 368},  {26, 372}, {27, 372},
        {28, -1},   {139, -1},  {140, 372}, {141, 372}, {150, 367}, {151, 367}, {152, -1}, {100000, -1},
    };
    for (const auto& [phase, icon] : cases)
        EXPECT_EQ(ResolveObjectIconFrame(52, phase), icon) << phase;
}

TEST(ObjectIconsTest, TreasureSwingsForthAndBackEverySixtySixTicks)
{
    std::vector<int> expected;
    for (int icon : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) {
        for (int tick = 0; tick < 3; ++tick)
            expected.push_back(icon);
    }
    EXPECT_EQ(IconRun(5, 0, 66), expected);
    EXPECT_EQ(IconRun(5, 66, 66), expected);
}

TEST(ObjectIconsTest, ElectricArcFlickersThenClears)
{
    const std::vector<int> arc = IconRun(38, 0, 90);
    for (int phase = 0; phase < 30; ++phase)
        EXPECT_EQ(arc[phase], phase % 2 == 0 ? 266 : 267) << phase;
    EXPECT_EQ(std::vector<int>(arc.begin() + 30, arc.end()), IconRun(37, 0, 60));
    EXPECT_EQ(IconRun(38, 90, 90), arc);
}

// The first and last entry of each table and one phase past its length.
TEST(ObjectIconsTest, TypesAnimateThroughTheirTables)
{
    struct Case {
        int type;
        int phase;
        int icon;
    };
    const Case cases[] = {
        {1, 7, 29},     {2, 0, 12},     {2, 17, 20},    {2, 18, 12},    {3, 17, 56},    {4, 0, 66},
        {4, 18, 67},    {4, 71, 65},    {6, 31, 28},    {7, 23, 36},    {8, 0, 0},      {8, 38, 11},
        {8, 39, 0},     {9, 1, -1},     {10, 19, 35},   {11, 8, 11},    {12, 3, 32},    {13, 0, 68},
        {14, 6, 102},   {15, 39, 105},  {16, 8, 77},    {17, 47, 83},   {18, 5, 0},     {19, 1, 89},
        {20, 47, 105},  {21, 35, 123},  {22, 4, 0},     {23, 0, 176},   {24, 33, 130},  {25, 31, 273},
        {26, 15, 143},  {27, 23, 166},  {28, 0, 167},   {29, 0, 177},   {30, 0, 178},   {31, 11, 243},
        {32, 47, 69},   {33, 47, 248},  {34, 24, 168},  {35, 5, 244},   {36, 15, 186},  {37, 69, 47},
        {39, 10, 166},  {40, 39, 188},  {41, 0, 179},   {42, 15, 179},  {44, 35, 196},  {46, 0, 208},
        {47, 5, 316},   {48, 5, 311},   {49, 35, 210},  {50, 35, 219},  {51, 35, 228},  {53, 14, -1},
        {53, 89, -1},   {53, 90, 86},   {54, 47, 248},  {55, 9, 252},   {56, 99, 255},  {57, 19, 288},
        {90, 11, -1},   {91, 5, 59},    {92, 127, -1},  {92, 128, 60},  {93, 4, 11},    {96, 25, 257},
        {97, 4, 264},   {98, 19, 99},   {99, 2, -1},    {99, 12, 99},   {100, 7, -1},   {100, 8, 90},
        {200, 5, 262},  {203, 6, 257},  {43, 9, 0},     {45, 5, 0},     {101, 3, 0},    {204, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveObjectIconFrame(static_cast<Def::ObjectType>(c.type), c.phase), c.icon)
            << "type " << c.type << " phase " << c.phase;
    }
}

TEST(ObjectIconsTest, WalkersFaceTheirWay)
{
    struct Case {
        int (*family)(bool, int, int);
        bool mirrored;
        int motion;
        int phase;
        int icon;
    };
    const Case cases[] = {
        {GetBulldozerIcon, false, 1, 0, 66},  {GetBulldozerIcon, true, 1, 0, 58},
        {GetBulldozerIcon, false, 2, 2, 57},  {GetBulldozerIcon, false, 1, -7, 66},
        {GetBulldozerIcon, false, 3, 21, 66}, {GetBulldozerIcon, false, 1, 22, 66},
        {GetBulldozerIcon, false, 4, 6, 65},  {GetBulldozerIcon, true, 4, 2, 57},
        {GetBulldozerIcon, true, 0, 6, 65},   {GetFishIcon, false, 1, 47, 79},
        {GetFishIcon, true, 1, 47, 83},       {GetFishIcon, false, 0, 6, 80},
        {GetBirdIcon, false, 3, 9, 105},      {GetBirdIcon, true, 3, 9, 97},
        {GetWaspIcon, false, 1, 5, 203},      {GetWaspIcon, false, 0, 3, 202},
        {GetWaspIcon, false, 4, 9, 198},      {GetMirvohIcon, false, 1, 12, 274},
        {GetMirvohIcon, false, 3, 25, 275},   {GetMirvohIcon, false, 2, 7, 64},
        {GetMirvotIcon, false, 1, 7, 248},    {GetMirvotIcon, false, 3, 7, 239},
        {GetMirvotIcon, false, 2, 3, 237},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.family(c.mirrored, c.motion, c.phase), c.icon)
            << c.mirrored << " motion " << c.motion << " phase " << c.phase;
    }
}

TEST(ObjectIconsTest, CreatureTurnsThenWalks)
{
    const std::pair<int, int> turns[] = {{0, 244}, {8, 243}, {10, 242}, {138, 244}, {137, 245}, {152, 244}, {-3, 244}};
    for (const auto& [phase, icon] : turns) {
        SCOPED_TRACE(phase);
        EXPECT_EQ(GetCreatureIcon(1, phase), icon);
        EXPECT_EQ(GetCreatureIcon(3, phase), icon);
    }
    EXPECT_EQ(GetCreatureIcon(1, 24), 246);
    EXPECT_EQ(GetCreatureIcon(0, 4), 251);
    EXPECT_EQ(GetCreatureIcon(2, 12), 251);
}

TEST(ObjectIconsTest, SheetCellsMapToTextureCoordinates)
{
    EXPECT_EQ(GetElementIconUv(0), (IconUv{0.0f, 0.0f, 0.1f, 60.0f / 1740.0f}));
    EXPECT_EQ(GetElementIconUv(289).right, 1.0f);
    EXPECT_EQ(GetElementIconUv(289).bottom, 1.0f);
    EXPECT_EQ(GetExploIconUv(99), (IconUv{0.9f, 0.9f, 1.0f, 1.0f}));
    EXPECT_EQ(GetBigDecorIconUv(99), GetExploIconUv(99));
    EXPECT_EQ(GetMirvoIconUv(339), (IconUv{0.9f, 1980.0f / 2040.0f, 1.0f, 1.0f}));
    EXPECT_EQ(GetMirvoIconUv(13), (IconUv{0.3f, 60.0f / 2040.0f, 0.4f, 120.0f / 2040.0f}));
}

TEST(ObjectIconsTest, SheetPredicatesFollowTheDefinitions)
{
    struct Case {
        int type;
        bool cube, objectM, explo, mirvo, mirvo1;
    };
    const Case cases[] = {
        {0, false, false, false, false, false},  {1, true, false, false, false, false},
        {12, true, false, false, false, false},  {14, false, true, false, false, false},
        {8, false, false, true, false, false},   {5, false, false, false, false, false},
        {200, false, false, false, true, false}, {201, false, false, false, true, true},
        {38, false, false, false, true, true},   {255, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto type = static_cast<Def::ObjectType>(c.type);
        EXPECT_EQ(IsUniformCubeObject(type), c.cube);
        EXPECT_EQ(IsObjectMPngSourced(type), c.objectM);
        EXPECT_EQ(IsExploPngSourced(type), c.explo);
        EXPECT_EQ(IsMirvoPngSourced(type), c.mirvo);
        EXPECT_EQ(UsesMirvo1Texture(type), c.mirvo1);
    }
    EXPECT_TRUE(IsMirvoPngSourcedAtPhase(38, 29));
    EXPECT_FALSE(IsMirvoPngSourcedAtPhase(38, 30));
    EXPECT_TRUE(IsMirvoPngSourcedAtPhase(200, 30));
    EXPECT_FALSE(IsMirvoPngSourcedAtPhase(5, 0));
}

TEST(ObjectIconsTest, GetObjIconIsTheAnimationWithoutOverride)
{
    EXPECT_EQ(GetObjIcon(52, 0), -1);
    EXPECT_EQ(GetObjIcon(4, 18), 67);
    EXPECT_EQ(GetObjIcon(250, 5), 0);
}

} // namespace
} // namespace OmbrixDravlin::Game
