// BoundingFrustum::Intersects(BoundingBox) decides clear cases from the
// planes; its answers must be the convex test's.

#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/FrustumBoxPrecheck.h"

#include "framework/math/tests/FrustumBoxCases.h"
#include "framework/math/tests/MathTestSupport.h"

#include <array>
#include <limits>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;
using VRA::Internal::Math::FrustumBoxPrecheck;

namespace {

FrustumBoxPrecheck precheckOf(const BoundingFrustum& frustum)
{
    const std::vector<Vector3> corners = frustum.GetCorners();
    std::array<Vector3, 8> cornerArray;
    std::copy(corners.begin(), corners.end(), cornerArray.begin());
    return FrustumBoxPrecheck({frustum.getNearProperty(), frustum.getFarProperty(), frustum.getLeftProperty(),
                                  frustum.getRightProperty(), frustum.getTopProperty(), frustum.getBottomProperty()},
        cornerArray);
}

BoundingFrustum sceneCamera()
{
    const Matrix view = Matrix::CreateLookAt(Vector3(0, 16, 0), Vector3(100, 0, 20), Vector3::Up);
    return BoundingFrustum(view * Matrix::CreatePerspectiveFieldOfView(1.0f, 16.0f / 9.0f, 0.1f, 300.0f));
}

BoundingBox around(Vector3 center, float half)
{
    return BoundingBox(center - Vector3(half), center + Vector3(half));
}

TEST(FrustumBoxShortcut, ClearAndUnclearBoxesGiveTheConvexTestsAnswer)
{
    const BoundingFrustum frustum = sceneCamera();
    const FrustumBoxPrecheck precheck = precheckOf(frustum);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using Verdict = FrustumBoxPrecheck::Verdict;
    struct Case {
        const char* name;
        BoundingBox box;
        Verdict verdict;
    };
    const Case cases[] = {
        {"deep inside", around(Vector3(100, 0, 20), 2), Verdict::Inside},
        {"crossing one side plane deep in", around(Vector3(100, 0, 20) + Vector3(0, 0, 60), 8), Verdict::Inside},
        {"behind the camera", around(Vector3(-50, 16, 0), 2), Verdict::Outside},
        {"beyond the far plane", around(Vector3(400, 0, 80), 4), Verdict::Outside},
        {"enclosing the camera", around(Vector3(0, 16, 0), 1), Verdict::Undecided},
        {"NaN corner", BoundingBox(Vector3(90, 0, 20), Vector3(110, nan, 30)), Verdict::Undecided},
        {"infinite", BoundingBox(Vector3(-inf), Vector3(inf)), Verdict::Undecided},
        {"inverted", BoundingBox(Vector3(110, 5, 30), Vector3(90, -5, 10)), Verdict::Undecided},
        {"beyond reach", around(Vector3(1e6f, 0, 0), 1), Verdict::Undecided},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(precheck.Classify(c.box), c.verdict) << c.name;
        EXPECT_EQ(frustum.Intersects(c.box), frustum.IntersectsByConvexTestInternal(c.box)) << c.name;
    }
}

TEST(FrustumBoxShortcut, FlatAndNonFiniteFrustaLeaveEverythingToTheConvexTest)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Matrix withNaN = Matrix::CreatePerspectiveFieldOfView(1.0f, 1.0f, 0.1f, 100.0f);
    withNaN.M22 = nan;
    const Matrix matrices[] = {Matrix(), withNaN, Matrix::CreateScale(1.0f, 1.0f, 0.0f)};
    for (const Matrix& m : matrices) {
        const BoundingFrustum frustum(m);
        const FrustumBoxPrecheck precheck = precheckOf(frustum);
        for (const BoundingBox& box : {around(Vector3::Zero, 0.5f), around(Vector3(0, 0, -10), 3)}) {
            EXPECT_EQ(precheck.Classify(box), FrustumBoxPrecheck::Verdict::Undecided) << m.ToString();
            EXPECT_EQ(frustum.Intersects(box), frustum.IntersectsByConvexTestInternal(box));
        }
    }
}

// The convex test stalls on this sheared frustum and reports a point well
// inside it as outside; the plane test answers true.
TEST(FrustumBoxShortcut, APointDeepInsideASkewFrustumIntersects)
{
    const float elements[16] = {-0x1.718d5p-3f, 0x1.f87322p-1f, -0x1.e72daep-2f, -0x1.090848p-2f, -0x1.6ef04cp-2f,
        0x1.497856p-3f, 0x1.a5e6a4p+0f, 0x1.cb0a74p-1f, -0x1.87209cp-1f, -0x1.3b95d2p-2f, -0x1.52455cp-1f,
        -0x1.700c84p-2f, -0x1.db1308p-2f, 0x1.32825p-3f, -0x1.9d4006p+3f, -0x1.39d7p+0f};
    Matrix m;
    std::copy(std::begin(elements), std::end(elements), &m.M11);
    const BoundingFrustum frustum(m);
    const Vector3 point(0x1.3f6b1p-5f, 0x1.000adcp+3f, -0x1.51fbf4p+3f);
    ASSERT_TRUE(InsideCornerHull(frustum.GetCorners(), point));
    EXPECT_TRUE(frustum.Intersects(BoundingBox(point, point)));
}

// A seeded sample of the cross-check that the benchmarks run over ten million
// cases. Where the answers differ the plane test must have found the box
// inside, and the box's centre must lie in the corners' hull.
TEST(FrustumBoxShortcut, SeededSampleAgreesWithTheConvexTest)
{
    FrustumBoxCases cases(31337u);
    int decided = 0;
    for (int f = 0; f < 400; ++f) {
        const BoundingFrustum frustum(cases.nextFrustumMatrix());
        const FrustumBoxPrecheck precheck = precheckOf(frustum);
        for (int b = 0; b < 50; ++b) {
            const BoundingBox box = cases.nextBox(frustum);
            const FrustumBoxPrecheck::Verdict verdict = precheck.Classify(box);
            decided += verdict == FrustumBoxPrecheck::Verdict::Undecided ? 0 : 1;
            const bool answer = frustum.Intersects(box);
            if (answer == frustum.IntersectsByConvexTestInternal(box)) {
                continue;
            }
            ASSERT_EQ(verdict, FrustumBoxPrecheck::Verdict::Inside) << box.ToString() << " in " << frustum.ToString();
            ASSERT_TRUE(InsideCornerHull(frustum.GetCorners(), (box.Min + box.Max) * 0.5f));
        }
    }
    // The sample must exercise the shortcut, not only the fallback.
    EXPECT_GT(decided, 4000);
}

}  // namespace
