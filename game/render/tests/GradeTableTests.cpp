#include "game/render/GradeTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::BuildGradeTable;
using OmbrixDravlin::Game::GradeTableOffset;
using OmbrixDravlin::Game::kGradeTableBytes;

using GradeEntry = std::array<int, 4>;

GradeEntry GradeEntryAt(const std::vector<std::uint8_t>& table, int red, int green, int blue)
{
    const std::size_t at = GradeTableOffset(red, green, blue);
    return {table[at], table[at + 1], table[at + 2], table[at + 3]};
}

TEST(GradeTable, NeutralFogKeepsGreysAndWarmsWhite)
{
    const auto table = BuildGradeTable(Vector3(0.5f, 0.5f, 0.5f));
    ASSERT_EQ(table.size(), 131072u);
    EXPECT_EQ(GradeEntryAt(table, 0, 0, 0), (GradeEntry{0, 0, 0, 255}));
    EXPECT_EQ(GradeEntryAt(table, 31, 31, 31), (GradeEntry{255, 255, 251, 255}));
    EXPECT_EQ(GradeEntryAt(table, 15, 15, 15), (GradeEntry{123, 123, 123, 255}));
}

TEST(GradeTable, BlackStaysBlackAndEveryEntryIsOpaqueForAnyFog)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const Vector3 fogs[] = {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 35.0f / 255.0f, 98.0f / 255.0f),
        Vector3(1.0f, 0.0f, 0.0f), Vector3(4.0f, 4.0f, 4.0f), Vector3(infinity, 0.5f, 0.5f)};
    for (const Vector3& fog : fogs) {
        SCOPED_TRACE(fog.ToString());
        const auto table = BuildGradeTable(fog);
        ASSERT_EQ(table.size(), kGradeTableBytes);
        EXPECT_EQ(GradeEntryAt(table, 0, 0, 0), (GradeEntry{0, 0, 0, 255}));
        for (std::size_t alpha = 3; alpha < table.size(); alpha += 4) {
            ASSERT_EQ(table[alpha], 255) << "entry " << alpha / 4;
        }
    }
}

TEST(GradeTable, LatticeLaysBlueSlicesSideBySide)
{
    // Column b × 32 + r, row g of a 1024-wide picture.
    EXPECT_EQ(GradeTableOffset(31, 0, 0), 31u * 4);
    EXPECT_EQ(GradeTableOffset(0, 0, 31), 31u * 32 * 4);
    EXPECT_EQ(GradeTableOffset(0, 31, 0), 31u * 1024 * 4);
    EXPECT_EQ(GradeTableOffset(31, 31, 31), kGradeTableBytes - 4);

    const auto table = BuildGradeTable(Vector3(0.5f, 0.5f, 0.5f));
    const struct {
        std::size_t offset;
        int strongChannel;
    } primaries[] = {{31 * 4, 0}, {31 * 1024 * 4, 1}, {31 * 32 * 4, 2}};
    for (const auto& primary : primaries) {
        SCOPED_TRACE(primary.offset);
        for (int channel = 0; channel < 3; ++channel) {
            const int value = table[primary.offset + std::size_t(channel)];
            if (channel == primary.strongChannel) {
                EXPECT_GT(value, 240);
            } else {
                EXPECT_LT(value, 16);
            }
        }
    }
}

TEST(GradeTable, SkyTintFollowsOnlyBrightFog)
{
    const auto neutral = BuildGradeTable(Vector3(0.5f, 0.5f, 0.5f));
    // Luminance 0.05 or less: hue ignored.
    EXPECT_EQ(BuildGradeTable(Vector3(0.0f, 0.0f, 0.6f)), BuildGradeTable(Vector3(0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(BuildGradeTable(Vector3(0.0f, 0.0f, 0.0f)), neutral);
    // A fog colour that is not finite cannot tint anything.
    EXPECT_EQ(BuildGradeTable(Vector3(std::numeric_limits<float>::infinity(), 0.5f, 0.5f)), neutral);

    const auto blueSky = BuildGradeTable(Vector3(0.3f, 0.5f, 0.9f));
    const GradeEntry grey = GradeEntryAt(blueSky, 20, 20, 20);
    EXPECT_LT(grey[0], grey[2]);
    EXPECT_NE(blueSky, neutral);
}

TEST(GradeTable, OffsetRejectsIndicesOutsideTheLattice)
{
    const std::array<std::array<int, 3>, 4> outside = {{{-1, 0, 0}, {32, 0, 0}, {0, 32, 0}, {0, 0, -1}}};
    for (const auto& index : outside) {
        EXPECT_THROW(GradeTableOffset(index[0], index[1], index[2]), std::out_of_range);
    }
}

} // namespace
