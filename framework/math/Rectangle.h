#pragma once

#include "framework/math/Point.h"
#include "framework/math/WrappingArithmetic.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework {

// Top-left corner and size. Negative sizes are kept as given; edges are
// computed on demand with wrapping sums.
struct Rectangle {
    std::int32_t X;
    std::int32_t Y;
    std::int32_t Width;
    std::int32_t Height;

    static const Rectangle Empty;

    constexpr Rectangle() : X(0), Y(0), Width(0), Height(0) {}
    constexpr Rectangle(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
        : X(x), Y(y), Width(width), Height(height)
    {
    }

    static constexpr Rectangle getEmptyProperty() { return {}; }

    constexpr std::int32_t getLeftProperty() const { return X; }
    constexpr std::int32_t getRightProperty() const { return VRA::Internal::Math::WrapAdd(X, Width); }
    constexpr std::int32_t getTopProperty() const { return Y; }
    constexpr std::int32_t getBottomProperty() const { return VRA::Internal::Math::WrapAdd(Y, Height); }
    constexpr Point getLocationProperty() const { return {X, Y}; }
    constexpr void setLocationProperty(Point location)
    {
        X = location.X;
        Y = location.Y;
    }
    constexpr Point getCenterProperty() const
    {
        return {VRA::Internal::Math::WrapAdd(X, Width / 2), VRA::Internal::Math::WrapAdd(Y, Height / 2)};
    }
    constexpr bool getIsEmptyProperty() const { return Width == 0 && Height == 0 && X == 0 && Y == 0; }

    // Half-open: the left and top edges belong to the rectangle, the right and
    // bottom edges do not.
    constexpr bool Contains(std::int32_t x, std::int32_t y) const
    {
        return X <= x && x < getRightProperty() && Y <= y && y < getBottomProperty();
    }
    constexpr bool Contains(Point point) const { return Contains(point.X, point.Y); }
    constexpr void Contains(const Point& point, bool& result) const { result = Contains(point); }

    // Closed: a rectangle contains itself and empty rectangles on its edges.
    constexpr bool Contains(Rectangle other) const
    {
        return X <= other.X && other.getRightProperty() <= getRightProperty() && Y <= other.Y
            && other.getBottomProperty() <= getBottomProperty();
    }
    constexpr void Contains(const Rectangle& other, bool& result) const { result = Contains(other); }

    // Strict: rectangles that only share an edge do not intersect.
    constexpr bool Intersects(Rectangle other) const
    {
        return other.X < getRightProperty() && X < other.getRightProperty() && other.Y < getBottomProperty()
            && Y < other.getBottomProperty();
    }
    constexpr void Intersects(const Rectangle& other, bool& result) const { result = Intersects(other); }

    // The overlap, or all zeros when it has no area.
    static constexpr Rectangle Intersect(Rectangle a, Rectangle b)
    {
        const std::int32_t left = Larger(a.X, b.X);
        const std::int32_t right = Smaller(a.getRightProperty(), b.getRightProperty());
        const std::int32_t top = Larger(a.Y, b.Y);
        const std::int32_t bottom = Smaller(a.getBottomProperty(), b.getBottomProperty());
        if (right > left && bottom > top) {
            return FromEdges(left, top, right, bottom);
        }
        return {};
    }
    static constexpr void Intersect(const Rectangle& a, const Rectangle& b, Rectangle& result)
    {
        result = Intersect(a, b);
    }

    static constexpr Rectangle Union(Rectangle a, Rectangle b)
    {
        return FromEdges(Smaller(a.X, b.X), Smaller(a.Y, b.Y), Larger(a.getRightProperty(), b.getRightProperty()),
            Larger(a.getBottomProperty(), b.getBottomProperty()));
    }
    static constexpr void Union(const Rectangle& a, const Rectangle& b, Rectangle& result) { result = Union(a, b); }

    constexpr void Offset(Point amount) { Offset(amount.X, amount.Y); }
    constexpr void Offset(std::int32_t offsetX, std::int32_t offsetY)
    {
        X = VRA::Internal::Math::WrapAdd(X, offsetX);
        Y = VRA::Internal::Math::WrapAdd(Y, offsetY);
    }

    // Grows every side; negative amounts shrink, possibly to a negative size.
    constexpr void Inflate(std::int32_t horizontalAmount, std::int32_t verticalAmount)
    {
        using namespace VRA::Internal::Math;
        X = WrapSubtract(X, horizontalAmount);
        Y = WrapSubtract(Y, verticalAmount);
        Width = WrapAdd(Width, WrapMultiply(2, horizontalAmount));
        Height = WrapAdd(Height, WrapMultiply(2, verticalAmount));
    }

    constexpr bool Equals(const Rectangle& o) const
    {
        return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
    }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const
    {
        using namespace VRA::Internal::Math;
        return WrapAdd(WrapAdd(WrapAdd(X, Y), Width), Height);
    }
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;

private:
    static constexpr std::int32_t Smaller(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
    static constexpr std::int32_t Larger(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

    static constexpr Rectangle FromEdges(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    {
        using VRA::Internal::Math::WrapSubtract;
        return {left, top, WrapSubtract(right, left), WrapSubtract(bottom, top)};
    }
};

inline constexpr Rectangle Rectangle::Empty{0, 0, 0, 0};

constexpr bool operator==(Rectangle a, Rectangle b) { return a.Equals(b); }
constexpr bool operator!=(Rectangle a, Rectangle b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
