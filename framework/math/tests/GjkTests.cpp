#include "framework/math/ConvexIntersects.h"
#include "framework/math/Gjk.h"

#include "framework/math/tests/MathTestSupport.h"

#include <array>
#include <cstdint>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;
using VRA::Internal::Math::Gjk;

namespace {

void expectVector(const Vector3& actual, std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    EXPECT_BITS(actual.X, x);
    EXPECT_BITS(actual.Y, y);
    EXPECT_BITS(actual.Z, z);
}

TEST(GjkIndices, EachEntryListsItsSetLowestMemberFirst)
{
    for (std::int32_t set = 0; set < 16; ++set) {
        std::vector<int> listed;
        for (std::int32_t packed = Gjk::Indices[static_cast<std::size_t>(set)]; packed != 0; packed >>= 3) {
            listed.push_back(static_cast<int>(packed & 7) - 1);
        }
        std::vector<int> expected;
        for (int slot = 0; slot < 4; ++slot) {
            if ((set >> slot) & 1) {
                expected.push_back(slot);
            }
        }
        EXPECT_EQ(listed, expected) << "set " << set;
    }
}

TEST(GjkSimplex, FirstPointIsTheWholeSimplex)
{
    Gjk gjk;
    gjk.AddSupportPoint(Vector3(3, -4, 0));
    EXPECT_EQ(gjk.simplexMask, 1);
    EXPECT_EQ(gjk.closestPoint, Vector3(3, -4, 0));
    EXPECT_EQ(gjk.maxPointLengthSq, 25.0f);
}

TEST(GjkSimplex, SegmentKeepsTheFaceNearestTheOrigin)
{
    const struct {
        const char* name;
        Vector3 first;
        Vector3 second;
        std::int32_t mask;
        Vector3 closest;
        float maxLengthSq;
    } cases[] = {
        {"origin beside the segment", Vector3(1, 1, 0), Vector3(-1, 1, 0), 3, Vector3(0, 1, 0), 2},
        {"new point nearer", Vector3(2, 0, 0), Vector3(1, 0, 0), 2, Vector3(1, 0, 0), 1},
        // No subset holding the new point is nearer: the simplex stays.
        {"new point farther", Vector3(1, 0, 0), Vector3(2, 0, 0), 1, Vector3(1, 0, 0), 1},
    };
    for (const auto& c : cases) {
        Gjk gjk;
        gjk.AddSupportPoint(c.first);
        gjk.AddSupportPoint(c.second);
        EXPECT_EQ(gjk.simplexMask, c.mask) << c.name;
        EXPECT_EQ(gjk.closestPoint, c.closest) << c.name;
        EXPECT_EQ(gjk.maxPointLengthSq, c.maxLengthSq) << c.name;
        EXPECT_EQ(gjk.simplexPoints[1], c.second) << c.name;
    }
}

TEST(GjkSimplex, FreedSlotIsReusedLowestFirst)
{
    Gjk gjk;
    gjk.AddSupportPoint(Vector3(2, 0, 0));
    gjk.AddSupportPoint(Vector3(1, 0, 0));
    ASSERT_EQ(gjk.simplexMask, 2);
    gjk.AddSupportPoint(Vector3(0, 1, 0));
    EXPECT_EQ(gjk.simplexPoints[0], Vector3(0, 1, 0));
    EXPECT_EQ(gjk.simplexMask, 3);
    EXPECT_EQ(gjk.closestPoint, Vector3(0.5f, 0.5f, 0));
}

TEST(GjkSimplex, TriangleAndTetrahedronFollowJohnsonsWeights)
{
    Gjk triangle;
    triangle.AddSupportPoint(Vector3(1, 0, 1));
    triangle.AddSupportPoint(Vector3(-1, -1.5f, 1.25f));
    EXPECT_EQ(triangle.simplexMask, 3);
    expectVector(triangle.closestPoint, 0x3EE41E6A, 0xBED4E930, 0x3F88DF0D);
    triangle.AddSupportPoint(Vector3(-0.75f, 1, 0.5f));
    EXPECT_EQ(triangle.simplexMask, 7);
    expectVector(triangle.closestPoint, 0xBDB22CCC, 0x3E801032, 0x3F4E03CC);
    EXPECT_BITS(triangle.maxPointLengthSq, 0x409A0000);

    Gjk tetrahedron;
    tetrahedron.AddSupportPoint(Vector3(3, 0.5f, 0.25f));
    tetrahedron.AddSupportPoint(Vector3(-1, 2, 0.5f));
    expectVector(tetrahedron.closestPoint, 0x3F0E6A98, 0x3FB54C03, 0x3ECE32AD);
    tetrahedron.AddSupportPoint(Vector3(-1, -2, 0.75f));
    EXPECT_EQ(tetrahedron.simplexMask, 7);
    expectVector(tetrahedron.closestPoint, 0x3D3BA1A1, 0x3D08758C, 0x3F08758C);
    tetrahedron.AddSupportPoint(Vector3(0.25f, 0.5f, -2));
    EXPECT_EQ(tetrahedron.simplexMask, 15);  // the four points enclose the origin
    EXPECT_BITS(tetrahedron.maxPointLengthSq, 0x41150000);
}

const std::array<Vector3, 8> unitCube = {Vector3(0, 1, 1), Vector3(1, 1, 1), Vector3(1, 0, 1), Vector3(0, 0, 1),
    Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)};

TEST(GjkSupport, TiesKeepTheLowerCorner)
{
    EXPECT_EQ(&FarthestAlong(unitCube, Vector3(1, 0, 0)), &unitCube[1]);
    EXPECT_EQ(&FarthestAlong(unitCube, Vector3(0, 0, -1)), &unitCube[4]);
    EXPECT_EQ(&FarthestAlong(unitCube, Vector3(NaN, 0, 0)), &unitCube[0]);
}

// Counts the calls of a point's support: a point is its own support.
struct CountingPoint {
    Vector3 point;
    int* calls;
    Vector3 operator()(const Vector3&) const
    {
        ++*calls;
        return point;
    }
};

TEST(GjkConvexIntersects, SeparatingStartDirectionEndsAfterOneSupport)
{
    int calls = 0;
    const Vector3 outside(5, 0.5f, 0.5f);
    EXPECT_FALSE(ConvexIntersects(unitCube, unitCube[0] - outside, CountingPoint{outside, &calls}));
    EXPECT_EQ(calls, 1);
}

TEST(GjkConvexIntersects, PointsInsideOnAndOutsideTheHull)
{
    const struct {
        Vector3 point;
        bool expected;
    } cases[] = {
        {Vector3(0.5f, 0.5f, 0.5f), true},
        {Vector3(0.25f, 0.75f, 0.1f), true},
        {Vector3(1, 0.5f, 0.5f), true},
        {Vector3(1.5f, 0.5f, 0.5f), false},
        {Vector3(-0.01f, 0.5f, 0.5f), false},
        {Vector3(2, 2, 2), false},
        {Vector3(1.01f, 1.01f, 0.5f), false},
    };
    for (const auto& c : cases) {
        for (const Vector3& start : {unitCube[0] - c.point, Vector3::UnitX, Vector3(-1, 2, 0.5f)}) {
            int calls = 0;
            EXPECT_EQ(ConvexIntersects(unitCube, start, CountingPoint{c.point, &calls}), c.expected)
                << c.point.ToString() << " from " << start.ToString();
        }
    }
}

}  // namespace
