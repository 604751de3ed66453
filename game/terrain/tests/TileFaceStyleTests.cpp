#include "game/terrain/BoxTiles.h"
#include "game/terrain/DirectionalCubeTiles.h"
#include "game/terrain/SwatchUv.h"
#include "game/terrain/TerrainAnimDivisor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace OmbrixDravlin::Game;
using VraEngine::Graphics::BoxFaceStyle;
using VraEngine::Graphics::BoxFaceStyles;
using VraEngine::Graphics::PlateAxis;
using VraEngine::Graphics::UvRect;

const UvRect kStyleTile{0.0f, 0.0f, 1.0f, 1.0f};
const UvRect kStyleSecond{0.5f, 0.5f, 0.75f, 0.75f};
const UvRect kCallerUv{0.125f, 0.25f, 0.375f, 0.5f};

bool SameUv(const UvRect& a, const UvRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// One letter per face, 0..5: T whole tile, S swatch at the face's default
// place (a side's default is the centre), 2 the second rectangle,
// c a centre swatch on the top or bottom, - hidden.
std::string Describe(const BoxFaceStyles& faces)
{
    std::string text;
    for (int face = 0; face < 6; ++face) {
        const BoxFaceStyle& style = faces[static_cast<std::size_t>(face)];
        const float defaultV = face == 4 ? kTopSwatchV : face == 5 ? kBottomSwatchV : kSideSwatchV;
        if (!style.visible) {
            text += '-';
        } else if (SameUv(style.uv, kStyleTile)) {
            text += 'T';
        } else if (SameUv(style.uv, kStyleSecond)) {
            text += '2';
        } else if (SameUv(style.uv, SwatchUv(kStyleTile, defaultV, 0.5f))) {
            text += 'S';
        } else if (SameUv(style.uv, SwatchUv(kStyleTile, 0.5f, 0.5f))) {
            text += 'c';
        } else {
            text += '?';
        }
    }
    return text;
}

BoxFaceStyles CallerStyles()
{
    BoxFaceStyles faces;
    faces.fill(BoxFaceStyle{true, kCallerUv});
    return faces;
}

std::string Directional(int type, int facing)
{
    BoxFaceStyles faces = CallerStyles();
    ConfigureDirectionalCubeFaces(type, kStyleTile, kStyleSecond, faces, facing);
    return Describe(faces);
}

TEST(SwatchUv, CoversThreeSixtyFourthsOfTheTile)
{
    const UvRect centre = SwatchUv({0.0f, 0.0f, 1.0f, 1.0f}, 0.5f, 0.5f);
    EXPECT_EQ(centre.left, 0.4765625f);
    EXPECT_EQ(centre.top, 0.4765625f);
    EXPECT_EQ(centre.right, 0.5234375f);
    EXPECT_EQ(centre.bottom, 0.5234375f);
    // Vertical fraction first: a swatch low on a wide tile.
    const UvRect low = SwatchUv({0.0f, 0.0f, 2.0f, 1.0f}, 0.92f, 0.25f);
    EXPECT_FLOAT_EQ(low.left, 0.5f - 0.046875f);
    EXPECT_FLOAT_EQ(low.top, 0.92f - 0.0234375f);
}

TEST(DirectionalCubeFaces, EachRuleShowsItsFaces)
{
    struct StyleCase {
        int type;
        int facing;
        const char* faces;
    };
    const StyleCase cases[] = {
        {200, -1, "TTTT--"},
        {2, -1, "TTTTSS"},    // symmetric, both swatches
        {25, -1, "TTTTS-"},   // symmetric, top only
        {107, -1, "TTTT-S"},  // symmetric, bottom only
        {390, -1, "TSSSSS"},  // rule 0, own front
        {390, 2, "SSTSSS"},   // rule 0 follows the facing
        {390, 7, "TSSSSS"},
        {392, -1, "SSSTSS"},
        {19, -1, "T---S-"},   // rule 1
        {245, -1, "T---SS"},  // rule 2
        {66, -1, "T-----"},   // rule 3
        {400, -1, "TTSSSS"},  // rule 4
        {49, -1, "SSTTTT"},   // rule 5
        {15, -1, "TTS-S-"},   // rule 6
        {108, -1, "TT2--S"},
        {109, 3, "TT2--S"},
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(Directional(c.type, c.facing), c.faces) << "type " << c.type << " facing " << c.facing;
    }
}

TEST(DirectionalCubeFaces, OwnSwatchFractionsAndFanSpecialsApply)
{
    BoxFaceStyles faces = CallerStyles();
    ConfigureDirectionalCubeFaces(3, kStyleTile, kStyleSecond, faces, -1);
    EXPECT_TRUE(SameUv(faces[4].uv, SwatchUv(kStyleTile, 0.047f, 0.0625f)));
    EXPECT_TRUE(SameUv(faces[5].uv, SwatchUv(kStyleTile, 0.047f, 0.0625f)));

    // Fan 126: swatch on +X, -X hidden with the caller's rectangle kept,
    // face 1 mirrored (so no longer the plain tile).
    faces = CallerStyles();
    ConfigureDirectionalCubeFaces(126, kStyleTile, kStyleSecond, faces, -1);
    EXPECT_EQ(Describe(faces), "T?S-TT");
    EXPECT_TRUE(SameUv(faces[3].uv, kCallerUv));
    EXPECT_TRUE(SameUv(faces[1].uv, UvRect{1.0f, 0.0f, 0.0f, 1.0f}));

    faces = CallerStyles();
    ConfigureDirectionalCubeFaces(135, kStyleTile, kStyleSecond, faces, -1);
    EXPECT_EQ(Describe(faces), "TTTTS-");
    EXPECT_TRUE(SameUv(faces[1].uv, kStyleTile));
}

TEST(DirectionalCubeFaces, ClosureFollowsTheDrawnFaces)
{
    for (const int closed : {2, 3, 390, 400, 49}) {
        EXPECT_TRUE(IsClosedDirectionalCube(closed)) << closed;
    }
    for (const int open : {25, 126, 66, 200, 19, 15, 108}) {
        EXPECT_FALSE(IsClosedDirectionalCube(open)) << open;
    }
    EXPECT_TRUE(DirectionalCubeFaceClosed(200, 3));
    EXPECT_FALSE(DirectionalCubeFaceClosed(200, 4));
    EXPECT_TRUE(DirectionalCubeFaceClosed(25, 4));
    EXPECT_FALSE(DirectionalCubeFaceClosed(25, 5));
    EXPECT_TRUE(DirectionalCubeFaceClosed(66, 0));
    EXPECT_FALSE(DirectionalCubeFaceClosed(66, 1));
    EXPECT_FALSE(DirectionalCubeFaceClosed(2, 6));
    EXPECT_FALSE(DirectionalCubeFaceClosed(2, -1));
}

TEST(SingleTexturedSide, PrefersTheOwnFaceThenTheMostOpenSide)
{
    struct SideCase {
        int type;
        int blocked;
        std::array<int, 4> openness;
        int expected;
    };
    const SideCase cases[] = {
        {392, 0, {0, 0, 0, 0}, 3},
        {392, 1 << 3, {1, 5, 5, 0}, 1}, // the first of equally open faces wins
        {392, 0b1111, {8, 8, 8, 8}, 3},
        {390, 1, {0, 2, 7, 7}, 2},
        {390, 1, {0, 0, 0, 0}, 1},
        {19, 0, {0, 0, 0, 0}, -1},       // rule 1 has no movable front
        {1, 0, {0, 0, 0, 0}, -1},
    };
    for (const SideCase& c : cases) {
        EXPECT_EQ(SingleTexturedSide(c.type, c.blocked, c.openness), c.expected)
            << "type " << c.type << " blocked " << c.blocked;
    }
}

TEST(BoxTiles, PillarsBarsAndPlates)
{
    BoxFaceStyles faces = CallerStyles();
    ConfigureInnerPillarBoxFaces(76, kStyleTile, faces);
    EXPECT_EQ(Describe(faces), "TTTT--");

    faces = CallerStyles();
    ConfigureInnerPillarBoxFaces(182, kStyleTile, faces);
    for (const BoxFaceStyle& style : faces) {
        EXPECT_TRUE(style.visible);
        EXPECT_TRUE(SameUv(style.uv, UvRect{0.40625f, 0.0f, 0.59375f, 1.0f}));
    }

    faces = CallerStyles();
    ConfigureInnerPillarBoxFaces(385, kStyleTile, faces);
    EXPECT_EQ(Describe(faces), "TSSSSS");

    faces = CallerStyles();
    ConfigureThinBarFaces(202, kStyleTile, faces);
    EXPECT_EQ(Describe(faces), "TTSSTT");

    EXPECT_EQ(GetInnerFlatPlateAxis(368, true), PlateAxis::Y);
    EXPECT_EQ(GetInnerFlatPlateAxis(372, false), PlateAxis::Y);
    EXPECT_EQ(GetInnerFlatPlateAxis(158, true), PlateAxis::X);
    EXPECT_EQ(GetInnerFlatPlateAxis(158, false), PlateAxis::Z);
}

TEST(AnimDivisor, AnimatedTypesUseTheirTicksPerFrame)
{
    EXPECT_EQ(AnimDivisor(68), 2);
    EXPECT_EQ(AnimDivisor(96), 3);
    EXPECT_EQ(AnimDivisor(324), 4);
    EXPECT_EQ(AnimDivisor(1), 3);
    EXPECT_EQ(AnimDivisor(9999), 3);
}

} // namespace
