#pragma once

#include "framework/math/WrappingArithmetic.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework {

// Two integer coordinates; sums, differences and products wrap.
struct Point {
    std::int32_t X;
    std::int32_t Y;

    static const Point Zero;

    constexpr Point() : X(0), Y(0) {}
    constexpr Point(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    static constexpr Point getZeroProperty() { return {}; }

    constexpr bool Equals(const Point& other) const { return X == other.X && Y == other.Y; }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const { return VRA::Internal::Math::WrapAdd(X, Y); }
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;
};

inline constexpr Point Point::Zero{0, 0};

constexpr Point operator+(Point a, Point b)
{
    return {VRA::Internal::Math::WrapAdd(a.X, b.X), VRA::Internal::Math::WrapAdd(a.Y, b.Y)};
}

constexpr Point operator-(Point a, Point b)
{
    return {VRA::Internal::Math::WrapSubtract(a.X, b.X), VRA::Internal::Math::WrapSubtract(a.Y, b.Y)};
}

constexpr Point operator*(Point a, Point b)
{
    return {VRA::Internal::Math::WrapMultiply(a.X, b.X), VRA::Internal::Math::WrapMultiply(a.Y, b.Y)};
}

// Quotients truncate toward zero. A zero divisor throws DivideByZeroException;
// INT_MIN / -1 wraps to INT_MIN like the other operators.
Point operator/(Point a, Point b);

constexpr bool operator==(Point a, Point b) { return a.Equals(b); }
constexpr bool operator!=(Point a, Point b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
