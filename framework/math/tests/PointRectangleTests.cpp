#include "framework/math/Point.h"
#include "framework/math/Rectangle.h"
#include "runtime/DivideByZeroException.h"

#include <gtest/gtest.h>

#include <any>
#include <climits>

using namespace Microsoft::Xna::Framework;

namespace {

TEST(PointArithmetic, OperatorsWrapAndDivisionTruncates)
{
    EXPECT_EQ(Point(7, -7) / Point(2, 2), Point(3, -3));
    EXPECT_EQ(Point(INT_MAX, INT_MIN) + Point(1, -1), Point(INT_MIN, INT_MAX));
    EXPECT_EQ(Point(INT_MIN, 0) - Point(1, 0), Point(INT_MAX, 0));
    EXPECT_EQ(Point(65536, 3) * Point(65536, -4), Point(0, -12));
    EXPECT_EQ(Point(INT_MAX, INT_MIN).GetHashCode(), -1);
    EXPECT_EQ(Point(3, -3).GetHashCode(), 0);
    EXPECT_EQ(Point::Zero, Point::getZeroProperty());
    EXPECT_TRUE(Point(1, 2).Equals(std::any(Point(1, 2))));
    EXPECT_FALSE(Point(1, 2).Equals(std::any(Rectangle(1, 2, 0, 0))));
}

// Left to callers by the interface; here a defined outcome instead of a crash.
TEST(PointArithmetic, DivisionEdgeCasesAreDefined)
{
    EXPECT_THROW(Point(1, 1) / Point(0, 1), System::DivideByZeroException);
    EXPECT_THROW(Point(1, 1) / Point(1, 0), System::DivideByZeroException);
    EXPECT_EQ(Point(INT_MIN, 6) / Point(-1, -1), Point(INT_MIN, -6));
}

TEST(PointText, Forms)
{
    EXPECT_EQ(Point(3, -4).ToString(), "{X:3 Y:-4}");
    EXPECT_EQ(Point(3, -4).getDebugDisplayStringProperty(), "3 -4");
}

TEST(RectangleEdges, ComputedWithWrappingSums)
{
    EXPECT_EQ(Rectangle(2147483647, 0, 1, 0).getRightProperty(), INT_MIN);
    EXPECT_EQ(Rectangle(0, -1, 0, INT_MIN).getBottomProperty(), INT_MAX);
    EXPECT_EQ(Rectangle(0, 0, -3, 5).getCenterProperty(), Point(-1, 2));
    EXPECT_FALSE(Rectangle(10, 10, 0, 0).getIsEmptyProperty());
    EXPECT_TRUE(Rectangle().getIsEmptyProperty());
    EXPECT_EQ(Rectangle::Empty, Rectangle::getEmptyProperty());
    Rectangle moved(1, 2, 3, 4);
    moved.setLocationProperty(Point(7, 8));
    EXPECT_EQ(moved, Rectangle(7, 8, 3, 4));
    EXPECT_EQ(moved.getLocationProperty(), Point(7, 8));
}

TEST(RectangleContainment, PointsHalfOpenRectanglesClosed)
{
    const Rectangle r(0, 0, 10, 10);
    const struct {
        int x, y;
        bool inside;
    } points[] = {{0, 5, true}, {10, 5, false}, {9, 9, true}, {5, 10, false}, {-1, 5, false}};
    for (const auto& p : points) {
        EXPECT_EQ(r.Contains(p.x, p.y), p.inside) << p.x << "," << p.y;
        bool viaReference = !p.inside;
        r.Contains(Point(p.x, p.y), viaReference);
        EXPECT_EQ(viaReference, p.inside);
    }
    EXPECT_FALSE(Rectangle(0, 0, 0, 10).Contains(0, 5));

    EXPECT_TRUE(r.Contains(r));
    EXPECT_TRUE(r.Contains(Rectangle(10, 10, 0, 0)));
    EXPECT_FALSE(r.Contains(Rectangle(5, 5, 6, 1)));
}

TEST(RectangleOverlap, StrictIntersectionAndAllZeroDisjointResult)
{
    const Rectangle r(0, 0, 10, 10);
    const struct {
        Rectangle other;
        bool intersects;
        Rectangle overlap;
    } cases[] = {
        {Rectangle(10, 0, 5, 5), false, Rectangle()},
        {Rectangle(9, 0, 5, 5), true, Rectangle(9, 0, 1, 5)},
        {Rectangle(5, 5, 10, 10), true, Rectangle(5, 5, 5, 5)},
        {Rectangle(20, 20, 1, 1), false, Rectangle()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Intersects(c.other), c.intersects) << c.other.ToString();
        EXPECT_EQ(Rectangle::Intersect(r, c.other), c.overlap) << c.other.ToString();
    }
    // A zero-width rectangle strictly inside still intersects, but its overlap has no area.
    EXPECT_TRUE(Rectangle(5, 0, 0, 10).Intersects(r));
    EXPECT_EQ(Rectangle::Intersect(Rectangle(5, 0, 0, 10), r), Rectangle());

    Rectangle aliased(5, 5, 10, 10);
    Rectangle::Intersect(r, aliased, aliased);
    EXPECT_EQ(aliased, Rectangle(5, 5, 5, 5));
}

TEST(RectangleOverlap, UnionIncludesAnAllZeroRectangle)
{
    EXPECT_EQ(Rectangle::Union(Rectangle(10, 10, 5, 5), Rectangle()), Rectangle(0, 0, 15, 15));
    Rectangle aliased(-5, 2, 1, 1);
    Rectangle::Union(aliased, Rectangle(0, 0, 2, 2), aliased);
    EXPECT_EQ(aliased, Rectangle(-5, 0, 7, 3));
}

TEST(RectangleChanges, OffsetAndInflate)
{
    Rectangle r(10, 10, 4, 4);
    r.Inflate(2, 3);
    EXPECT_EQ(r, Rectangle(8, 7, 8, 10));
    r.Inflate(-5, 0);
    EXPECT_EQ(r, Rectangle(13, 7, -2, 10));
    r.Offset(Point(-13, 3));
    EXPECT_EQ(r, Rectangle(0, 10, -2, 10));
    r.Offset(INT_MAX, 0);
    r.Offset(1, 0);
    EXPECT_EQ(r.X, INT_MIN);
    Rectangle huge(0, 0, INT_MAX, 0);
    huge.Inflate(INT_MAX, 0);
    EXPECT_EQ(huge.Width, INT_MAX - 2);  // INT_MAX + 2 * INT_MAX, wrapped
}

TEST(RectangleIdentity, EqualityHashAndText)
{
    EXPECT_EQ(Rectangle(1, 2, 3, 4).GetHashCode(), 10);
    EXPECT_EQ(Rectangle(INT_MAX, 1, 0, 0).GetHashCode(), INT_MIN);
    EXPECT_NE(Rectangle(1, 2, 3, 4), Rectangle(1, 2, 3, 5));
    EXPECT_TRUE(Rectangle(1, 2, 3, 4).Equals(std::any(Rectangle(1, 2, 3, 4))));
    EXPECT_FALSE(Rectangle().Equals(std::any()));
    EXPECT_EQ(Rectangle(1, 2, 30, 40).ToString(), "{X:1 Y:2 Width:30 Height:40}");
    EXPECT_EQ(Rectangle(1, 2, 30, -40).getDebugDisplayStringProperty(), "1 2 30 -40");
}

}  // namespace
