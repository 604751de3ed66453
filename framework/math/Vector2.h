#pragma once

#include "framework/math/MathHash.h"
#include "framework/math/MathHelper.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework {

struct Matrix;
struct Quaternion;

// Two floats and nothing else. Unlike Vector3, the squared length and squared
// distance stay in single precision; length, distance and dot use double.
struct Vector2 {
    float X;
    float Y;

    static const Vector2 Zero;
    static const Vector2 One;
    static const Vector2 UnitX;
    static const Vector2 UnitY;

    constexpr Vector2() : X(0.0f), Y(0.0f) {}
    constexpr explicit Vector2(float value) : X(value), Y(value) {}
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    constexpr float LengthSquared() const { return X * X + Y * Y; }
    float Length() const { return static_cast<float>(std::sqrt(double(X) * X + double(Y) * Y)); }
    void Normalize() { *this = Normalize(*this); }

    constexpr bool Equals(const Vector2& other) const { return X == other.X && Y == other.Y; }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const { return VRA::Internal::Math::HashSingles({X, Y}); }
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;
    void CheckForNaNs() const;

    constexpr Vector2& operator+=(const Vector2& other) { return *this = Add(*this, other); }
    constexpr Vector2& operator-=(const Vector2& other) { return *this = Subtract(*this, other); }
    constexpr Vector2& operator*=(const Vector2& other) { return *this = Multiply(*this, other); }
    constexpr Vector2& operator*=(float scale) { return *this = Multiply(*this, scale); }
    constexpr Vector2& operator/=(const Vector2& other) { return *this = Divide(*this, other); }
    constexpr Vector2& operator/=(float divider) { return *this = Divide(*this, divider); }

    static constexpr Vector2 Add(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    static constexpr void Add(const Vector2& a, const Vector2& b, Vector2& result) { result = Add(a, b); }
    static constexpr Vector2 Subtract(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    static constexpr void Subtract(const Vector2& a, const Vector2& b, Vector2& result) { result = Subtract(a, b); }
    static constexpr Vector2 Multiply(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    static constexpr void Multiply(const Vector2& a, const Vector2& b, Vector2& result) { result = Multiply(a, b); }
    static constexpr Vector2 Multiply(Vector2 a, float scale) { return {a.X * scale, a.Y * scale}; }
    static constexpr void Multiply(const Vector2& a, float scale, Vector2& result) { result = Multiply(a, scale); }
    static constexpr Vector2 Divide(Vector2 a, Vector2 b) { return {a.X / b.X, a.Y / b.Y}; }
    static constexpr void Divide(const Vector2& a, const Vector2& b, Vector2& result) { result = Divide(a, b); }

    // One reciprocal, then a product per component.
    static constexpr Vector2 Divide(Vector2 a, float divider)
    {
        const float reciprocal = 1.0f / divider;
        return {a.X * reciprocal, a.Y * reciprocal};
    }
    static constexpr void Divide(const Vector2& a, float divider, Vector2& result) { result = Divide(a, divider); }

    static constexpr Vector2 Negate(Vector2 value) { return {-value.X, -value.Y}; }
    static constexpr void Negate(const Vector2& value, Vector2& result) { result = Negate(value); }

    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.X < b.X ? a.X : b.X, a.Y < b.Y ? a.Y : b.Y}; }
    static constexpr void Min(const Vector2& a, const Vector2& b, Vector2& result) { result = Min(a, b); }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.X > b.X ? a.X : b.X, a.Y > b.Y ? a.Y : b.Y}; }
    static constexpr void Max(const Vector2& a, const Vector2& b, Vector2& result) { result = Max(a, b); }

    static constexpr Vector2 Clamp(Vector2 value, Vector2 min, Vector2 max)
    {
        return {MathHelper::Clamp(value.X, min.X, max.X), MathHelper::Clamp(value.Y, min.Y, max.Y)};
    }
    static constexpr void Clamp(const Vector2& value, const Vector2& min, const Vector2& max, Vector2& result)
    {
        result = Clamp(value, min, max);
    }

    static constexpr float Dot(Vector2 a, Vector2 b)
    {
        return static_cast<float>(double(a.X) * b.X + double(a.Y) * b.Y);
    }
    static constexpr void Dot(const Vector2& a, const Vector2& b, float& result) { result = Dot(a, b); }

    static constexpr float DistanceSquared(Vector2 a, Vector2 b)
    {
        const float dx = a.X - b.X;
        const float dy = a.Y - b.Y;
        return dx * dx + dy * dy;
    }
    static constexpr void DistanceSquared(const Vector2& a, const Vector2& b, float& result)
    {
        result = DistanceSquared(a, b);
    }
    static float Distance(Vector2 a, Vector2 b)
    {
        const double dx = double(a.X) - b.X;
        const double dy = double(a.Y) - b.Y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    static void Distance(const Vector2& a, const Vector2& b, float& result) { result = Distance(a, b); }

    static Vector2 Normalize(Vector2 value)
    {
        const auto length = static_cast<float>(std::sqrt(double(value.X) * value.X + double(value.Y) * value.Y));
        const double factor = 1.0 / double(length);
        return {static_cast<float>(value.X * factor), static_cast<float>(value.Y * factor)};
    }
    static void Normalize(const Vector2& value, Vector2& result) { result = Normalize(value); }

    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float amount)
    {
        return {MathHelper::Lerp(a.X, b.X, amount), MathHelper::Lerp(a.Y, b.Y, amount)};
    }
    static constexpr void Lerp(const Vector2& a, const Vector2& b, float amount, Vector2& result)
    {
        result = Lerp(a, b, amount);
    }

    static constexpr Vector2 SmoothStep(Vector2 a, Vector2 b, float amount)
    {
        return {MathHelper::SmoothStep(a.X, b.X, amount), MathHelper::SmoothStep(a.Y, b.Y, amount)};
    }
    static constexpr void SmoothStep(const Vector2& a, const Vector2& b, float amount, Vector2& result)
    {
        result = SmoothStep(a, b, amount);
    }

    static constexpr Vector2 Barycentric(Vector2 a, Vector2 b, Vector2 c, float amount1, float amount2)
    {
        return {MathHelper::Barycentric(a.X, b.X, c.X, amount1, amount2),
            MathHelper::Barycentric(a.Y, b.Y, c.Y, amount1, amount2)};
    }
    static constexpr void Barycentric(
        const Vector2& a, const Vector2& b, const Vector2& c, float amount1, float amount2, Vector2& result)
    {
        result = Barycentric(a, b, c, amount1, amount2);
    }

    static constexpr Vector2 CatmullRom(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float amount)
    {
        return {MathHelper::CatmullRom(p1.X, p2.X, p3.X, p4.X, amount),
            MathHelper::CatmullRom(p1.Y, p2.Y, p3.Y, p4.Y, amount)};
    }
    static constexpr void CatmullRom(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
        float amount, Vector2& result)
    {
        result = CatmullRom(p1, p2, p3, p4, amount);
    }

    static constexpr Vector2 Hermite(Vector2 value1, Vector2 tangent1, Vector2 value2, Vector2 tangent2, float amount)
    {
        return {MathHelper::Hermite(value1.X, tangent1.X, value2.X, tangent2.X, amount),
            MathHelper::Hermite(value1.Y, tangent1.Y, value2.Y, tangent2.Y, amount)};
    }
    static constexpr void Hermite(const Vector2& value1, const Vector2& tangent1, const Vector2& value2,
        const Vector2& tangent2, float amount, Vector2& result)
    {
        result = Hermite(value1, tangent1, value2, tangent2, amount);
    }

    static constexpr Vector2 Reflect(Vector2 vector, Vector2 normal)
    {
        const double twiceDot = 2.0 * double(Dot(vector, normal));
        return {static_cast<float>(vector.X - twiceDot * normal.X), static_cast<float>(vector.Y - twiceDot * normal.Y)};
    }
    static constexpr void Reflect(const Vector2& vector, const Vector2& normal, Vector2& result)
    {
        result = Reflect(vector, normal);
    }

    // Defined inline in Matrix.h and Quaternion.h.
    static inline Vector2 Transform(Vector2 position, const Matrix& matrix);
    static inline void Transform(const Vector2& position, const Matrix& matrix, Vector2& result);
    static inline Vector2 TransformNormal(Vector2 normal, const Matrix& matrix);
    static inline void TransformNormal(const Vector2& normal, const Matrix& matrix, Vector2& result);
    static inline Vector2 Transform(Vector2 value, const Quaternion& rotation);
    static inline void Transform(const Vector2& value, const Quaternion& rotation, Vector2& result);

    static void Transform(const std::vector<Vector2>& source, const Matrix& matrix, std::vector<Vector2>& destination);
    static void Transform(const std::vector<Vector2>& source, int sourceIndex, const Matrix& matrix,
        std::vector<Vector2>& destination, int destinationIndex, int length);
    static void Transform(
        const std::vector<Vector2>& source, const Quaternion& rotation, std::vector<Vector2>& destination);
    static void Transform(const std::vector<Vector2>& source, int sourceIndex, const Quaternion& rotation,
        std::vector<Vector2>& destination, int destinationIndex, int length);
    static void TransformNormal(
        const std::vector<Vector2>& source, const Matrix& matrix, std::vector<Vector2>& destination);
    static void TransformNormal(const std::vector<Vector2>& source, int sourceIndex, const Matrix& matrix,
        std::vector<Vector2>& destination, int destinationIndex, int length);
};

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};
inline constexpr Vector2 Vector2::UnitX{1.0f, 0.0f};
inline constexpr Vector2 Vector2::UnitY{0.0f, 1.0f};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return Vector2::Add(a, b); }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return Vector2::Subtract(a, b); }
constexpr Vector2 operator-(Vector2 value) { return Vector2::Negate(value); }
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return Vector2::Multiply(a, b); }
constexpr Vector2 operator*(Vector2 a, float scale) { return Vector2::Multiply(a, scale); }
constexpr Vector2 operator*(float scale, Vector2 a) { return Vector2::Multiply(a, scale); }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return Vector2::Divide(a, b); }
constexpr Vector2 operator/(Vector2 a, float divider) { return Vector2::Divide(a, divider); }
constexpr bool operator==(Vector2 a, Vector2 b) { return a.Equals(b); }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
