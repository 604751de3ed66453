#pragma once

#include "framework/math/MathHash.h"
#include "framework/math/MathHelper.h"
#include "framework/math/Vector2.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework {

struct Matrix;
struct Quaternion;

// Three floats and nothing else. Products and sums are formed in double and
// rounded once per component; plain component-wise arithmetic stays single.
struct Vector3 {
    float X;
    float Y;
    float Z;

    static const Vector3 Zero;
    static const Vector3 One;
    static const Vector3 UnitX;
    static const Vector3 UnitY;
    static const Vector3 UnitZ;
    static const Vector3 Up;
    static const Vector3 Down;
    static const Vector3 Right;
    static const Vector3 Left;
    static const Vector3 Forward;
    static const Vector3 Backward;

    constexpr Vector3() : X(0.0f), Y(0.0f), Z(0.0f) {}
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr explicit Vector3(float value) : X(value), Y(value), Z(value) {}
    constexpr Vector3(Vector2 value, float z) : X(value.X), Y(value.Y), Z(z) {}

    constexpr float LengthSquared() const
    {
        return static_cast<float>(double(X) * X + double(Y) * Y + double(Z) * Z);
    }

    float Length() const { return static_cast<float>(std::sqrt(double(X) * X + double(Y) * Y + double(Z) * Z)); }

    void Normalize() { *this = Normalize(*this); }

    constexpr bool Equals(const Vector3& other) const { return X == other.X && Y == other.Y && Z == other.Z; }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const { return VRA::Internal::Math::HashSingles({X, Y, Z}); }
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;
    void CheckForNaNs() const;

    constexpr Vector3& operator+=(const Vector3& other) { return *this = Add(*this, other); }
    constexpr Vector3& operator-=(const Vector3& other) { return *this = Subtract(*this, other); }
    constexpr Vector3& operator*=(const Vector3& other) { return *this = Multiply(*this, other); }
    constexpr Vector3& operator*=(float scale) { return *this = Multiply(*this, scale); }
    constexpr Vector3& operator/=(const Vector3& other) { return *this = Divide(*this, other); }
    constexpr Vector3& operator/=(float divider) { return *this = Divide(*this, divider); }

    static constexpr Vector3 Add(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    static constexpr void Add(const Vector3& a, const Vector3& b, Vector3& result) { result = Add(a, b); }
    static constexpr Vector3 Subtract(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    static constexpr void Subtract(const Vector3& a, const Vector3& b, Vector3& result) { result = Subtract(a, b); }
    static constexpr Vector3 Multiply(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static constexpr void Multiply(const Vector3& a, const Vector3& b, Vector3& result) { result = Multiply(a, b); }
    static constexpr Vector3 Multiply(Vector3 a, float scale) { return {a.X * scale, a.Y * scale, a.Z * scale}; }
    static constexpr void Multiply(const Vector3& a, float scale, Vector3& result) { result = Multiply(a, scale); }
    static constexpr Vector3 Divide(Vector3 a, Vector3 b) { return {a.X / b.X, a.Y / b.Y, a.Z / b.Z}; }
    static constexpr void Divide(const Vector3& a, const Vector3& b, Vector3& result) { result = Divide(a, b); }

    // One reciprocal, then a product per component.
    static constexpr Vector3 Divide(Vector3 a, float divider)
    {
        const float reciprocal = 1.0f / divider;
        return {a.X * reciprocal, a.Y * reciprocal, a.Z * reciprocal};
    }
    static constexpr void Divide(const Vector3& a, float divider, Vector3& result) { result = Divide(a, divider); }

    static constexpr Vector3 Negate(Vector3 value) { return {-value.X, -value.Y, -value.Z}; }
    static constexpr void Negate(const Vector3& value, Vector3& result) { result = Negate(value); }

    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {a.X < b.X ? a.X : b.X, a.Y < b.Y ? a.Y : b.Y, a.Z < b.Z ? a.Z : b.Z};
    }
    static constexpr void Min(const Vector3& a, const Vector3& b, Vector3& result) { result = Min(a, b); }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {a.X > b.X ? a.X : b.X, a.Y > b.Y ? a.Y : b.Y, a.Z > b.Z ? a.Z : b.Z};
    }
    static constexpr void Max(const Vector3& a, const Vector3& b, Vector3& result) { result = Max(a, b); }

    static constexpr Vector3 Clamp(Vector3 value, Vector3 min, Vector3 max)
    {
        return {MathHelper::Clamp(value.X, min.X, max.X), MathHelper::Clamp(value.Y, min.Y, max.Y),
            MathHelper::Clamp(value.Z, min.Z, max.Z)};
    }
    static constexpr void Clamp(const Vector3& value, const Vector3& min, const Vector3& max, Vector3& result)
    {
        result = Clamp(value, min, max);
    }

    static constexpr float Dot(Vector3 a, Vector3 b)
    {
        return static_cast<float>(double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z);
    }
    static constexpr void Dot(const Vector3& a, const Vector3& b, float& result) { result = Dot(a, b); }

    static constexpr float DistanceSquared(Vector3 a, Vector3 b) { return static_cast<float>(DifferenceSquared(a, b)); }
    static constexpr void DistanceSquared(const Vector3& a, const Vector3& b, float& result)
    {
        result = DistanceSquared(a, b);
    }
    static float Distance(Vector3 a, Vector3 b) { return static_cast<float>(std::sqrt(DifferenceSquared(a, b))); }
    static void Distance(const Vector3& a, const Vector3& b, float& result) { result = Distance(a, b); }

    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {static_cast<float>(double(a.Y) * b.Z - double(a.Z) * b.Y),
            static_cast<float>(double(a.Z) * b.X - double(a.X) * b.Z),
            static_cast<float>(double(a.X) * b.Y - double(a.Y) * b.X)};
    }
    static constexpr void Cross(const Vector3& a, const Vector3& b, Vector3& result) { result = Cross(a, b); }

    // The length is rounded to single before its reciprocal is taken in double;
    // a zero vector gives NaNs.
    static Vector3 Normalize(Vector3 value)
    {
        const auto length = static_cast<float>(std::sqrt(
            double(value.X) * value.X + double(value.Y) * value.Y + double(value.Z) * value.Z));
        const double factor = 1.0 / double(length);
        return {static_cast<float>(value.X * factor), static_cast<float>(value.Y * factor),
            static_cast<float>(value.Z * factor)};
    }
    static void Normalize(const Vector3& value, Vector3& result) { result = Normalize(value); }

    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float amount)
    {
        return {MathHelper::Lerp(a.X, b.X, amount), MathHelper::Lerp(a.Y, b.Y, amount),
            MathHelper::Lerp(a.Z, b.Z, amount)};
    }
    static constexpr void Lerp(const Vector3& a, const Vector3& b, float amount, Vector3& result)
    {
        result = Lerp(a, b, amount);
    }

    static constexpr Vector3 SmoothStep(Vector3 a, Vector3 b, float amount)
    {
        return {MathHelper::SmoothStep(a.X, b.X, amount), MathHelper::SmoothStep(a.Y, b.Y, amount),
            MathHelper::SmoothStep(a.Z, b.Z, amount)};
    }
    static constexpr void SmoothStep(const Vector3& a, const Vector3& b, float amount, Vector3& result)
    {
        result = SmoothStep(a, b, amount);
    }

    static constexpr Vector3 Barycentric(Vector3 a, Vector3 b, Vector3 c, float amount1, float amount2)
    {
        return {MathHelper::Barycentric(a.X, b.X, c.X, amount1, amount2),
            MathHelper::Barycentric(a.Y, b.Y, c.Y, amount1, amount2),
            MathHelper::Barycentric(a.Z, b.Z, c.Z, amount1, amount2)};
    }
    static constexpr void Barycentric(
        const Vector3& a, const Vector3& b, const Vector3& c, float amount1, float amount2, Vector3& result)
    {
        result = Barycentric(a, b, c, amount1, amount2);
    }

    static constexpr Vector3 CatmullRom(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float amount)
    {
        return {MathHelper::CatmullRom(p1.X, p2.X, p3.X, p4.X, amount),
            MathHelper::CatmullRom(p1.Y, p2.Y, p3.Y, p4.Y, amount),
            MathHelper::CatmullRom(p1.Z, p2.Z, p3.Z, p4.Z, amount)};
    }
    static constexpr void CatmullRom(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
        float amount, Vector3& result)
    {
        result = CatmullRom(p1, p2, p3, p4, amount);
    }

    static constexpr Vector3 Hermite(Vector3 value1, Vector3 tangent1, Vector3 value2, Vector3 tangent2, float amount)
    {
        return {MathHelper::Hermite(value1.X, tangent1.X, value2.X, tangent2.X, amount),
            MathHelper::Hermite(value1.Y, tangent1.Y, value2.Y, tangent2.Y, amount),
            MathHelper::Hermite(value1.Z, tangent1.Z, value2.Z, tangent2.Z, amount)};
    }
    static constexpr void Hermite(const Vector3& value1, const Vector3& tangent1, const Vector3& value2,
        const Vector3& tangent2, float amount, Vector3& result)
    {
        result = Hermite(value1, tangent1, value2, tangent2, amount);
    }

    // The normal is used as given, not normalised.
    static constexpr Vector3 Reflect(Vector3 vector, Vector3 normal)
    {
        const double twiceDot = 2.0 * double(Dot(vector, normal));
        return {static_cast<float>(vector.X - twiceDot * normal.X), static_cast<float>(vector.Y - twiceDot * normal.Y),
            static_cast<float>(vector.Z - twiceDot * normal.Z)};
    }
    static constexpr void Reflect(const Vector3& vector, const Vector3& normal, Vector3& result)
    {
        result = Reflect(vector, normal);
    }

    // Defined inline in Matrix.h and Quaternion.h.
    static inline Vector3 Transform(Vector3 position, const Matrix& matrix);
    static inline void Transform(const Vector3& position, const Matrix& matrix, Vector3& result);
    static inline Vector3 TransformNormal(Vector3 normal, const Matrix& matrix);
    static inline void TransformNormal(const Vector3& normal, const Matrix& matrix, Vector3& result);
    static inline Vector3 Transform(Vector3 value, const Quaternion& rotation);
    static inline void Transform(const Vector3& value, const Quaternion& rotation, Vector3& result);

    static void Transform(const std::vector<Vector3>& source, const Matrix& matrix, std::vector<Vector3>& destination);
    static void Transform(const std::vector<Vector3>& source, int sourceIndex, const Matrix& matrix,
        std::vector<Vector3>& destination, int destinationIndex, int length);
    static void Transform(
        const std::vector<Vector3>& source, const Quaternion& rotation, std::vector<Vector3>& destination);
    static void Transform(const std::vector<Vector3>& source, int sourceIndex, const Quaternion& rotation,
        std::vector<Vector3>& destination, int destinationIndex, int length);
    static void TransformNormal(
        const std::vector<Vector3>& source, const Matrix& matrix, std::vector<Vector3>& destination);
    static void TransformNormal(const std::vector<Vector3>& source, int sourceIndex, const Matrix& matrix,
        std::vector<Vector3>& destination, int destinationIndex, int length);

private:
    static constexpr double DifferenceSquared(Vector3 a, Vector3 b)
    {
        const double dx = double(a.X) - b.X;
        const double dy = double(a.Y) - b.Y;
        const double dz = double(a.Z) - b.Z;
        return dx * dx + dy * dy + dz * dz;
    }
};

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::UnitX{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::UnitY{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::UnitZ{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::Backward{0.0f, 0.0f, 1.0f};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return Vector3::Add(a, b); }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return Vector3::Subtract(a, b); }
constexpr Vector3 operator-(Vector3 value) { return Vector3::Negate(value); }
constexpr Vector3 operator*(Vector3 a, Vector3 b) { return Vector3::Multiply(a, b); }
constexpr Vector3 operator*(Vector3 a, float scale) { return Vector3::Multiply(a, scale); }
constexpr Vector3 operator*(float scale, Vector3 a) { return Vector3::Multiply(a, scale); }
constexpr Vector3 operator/(Vector3 a, Vector3 b) { return Vector3::Divide(a, b); }
constexpr Vector3 operator/(Vector3 a, float divider) { return Vector3::Divide(a, divider); }
constexpr bool operator==(Vector3 a, Vector3 b) { return a.Equals(b); }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
