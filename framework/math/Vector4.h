#pragma once

#include "framework/math/MathHash.h"
#include "framework/math/MathHelper.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework {

struct Matrix;
struct Quaternion;

// Four floats and nothing else. Squared length and squared distance stay in
// single precision (the latter adds the W term second); length, distance, dot
// and the transforms use double.
struct Vector4 {
    float X;
    float Y;
    float Z;
    float W;

    static const Vector4 Zero;
    static const Vector4 One;
    static const Vector4 UnitX;
    static const Vector4 UnitY;
    static const Vector4 UnitZ;
    static const Vector4 UnitW;

    constexpr Vector4() : X(0.0f), Y(0.0f), Z(0.0f), W(0.0f) {}
    constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr Vector4(Vector2 value, float z, float w) : X(value.X), Y(value.Y), Z(z), W(w) {}
    constexpr Vector4(Vector3 value, float w) : X(value.X), Y(value.Y), Z(value.Z), W(w) {}
    constexpr explicit Vector4(float value) : X(value), Y(value), Z(value), W(value) {}

    constexpr float LengthSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    float Length() const { return static_cast<float>(std::sqrt(SumOfSquares(X, Y, Z, W))); }
    void Normalize() { *this = Normalize(*this); }

    constexpr bool Equals(const Vector4& other) const
    {
        return X == other.X && Y == other.Y && Z == other.Z && W == other.W;
    }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const { return VRA::Internal::Math::HashSingles({X, Y, Z, W}); }
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;
    void CheckForNaNs() const;

    static constexpr Vector4 Add(Vector4 a, Vector4 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.W + b.W}; }
    static constexpr void Add(const Vector4& a, const Vector4& b, Vector4& result) { result = Add(a, b); }
    static constexpr Vector4 Subtract(Vector4 a, Vector4 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, a.W - b.W}; }
    static constexpr void Subtract(const Vector4& a, const Vector4& b, Vector4& result) { result = Subtract(a, b); }
    static constexpr Vector4 Multiply(Vector4 a, Vector4 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z, a.W * b.W}; }
    static constexpr void Multiply(const Vector4& a, const Vector4& b, Vector4& result) { result = Multiply(a, b); }
    static constexpr Vector4 Multiply(Vector4 a, float scale)
    {
        return {a.X * scale, a.Y * scale, a.Z * scale, a.W * scale};
    }
    static constexpr void Multiply(const Vector4& a, float scale, Vector4& result) { result = Multiply(a, scale); }
    static constexpr Vector4 Divide(Vector4 a, Vector4 b) { return {a.X / b.X, a.Y / b.Y, a.Z / b.Z, a.W / b.W}; }
    static constexpr void Divide(const Vector4& a, const Vector4& b, Vector4& result) { result = Divide(a, b); }

    // One reciprocal, then a product per component.
    static constexpr Vector4 Divide(Vector4 a, float divider)
    {
        const float reciprocal = 1.0f / divider;
        return {a.X * reciprocal, a.Y * reciprocal, a.Z * reciprocal, a.W * reciprocal};
    }
    static constexpr void Divide(const Vector4& a, float divider, Vector4& result) { result = Divide(a, divider); }

    static constexpr Vector4 Negate(Vector4 value) { return {-value.X, -value.Y, -value.Z, -value.W}; }
    static constexpr void Negate(const Vector4& value, Vector4& result) { result = Negate(value); }

    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return {a.X < b.X ? a.X : b.X, a.Y < b.Y ? a.Y : b.Y, a.Z < b.Z ? a.Z : b.Z, a.W < b.W ? a.W : b.W};
    }
    static constexpr void Min(const Vector4& a, const Vector4& b, Vector4& result) { result = Min(a, b); }
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return {a.X > b.X ? a.X : b.X, a.Y > b.Y ? a.Y : b.Y, a.Z > b.Z ? a.Z : b.Z, a.W > b.W ? a.W : b.W};
    }
    static constexpr void Max(const Vector4& a, const Vector4& b, Vector4& result) { result = Max(a, b); }

    static constexpr Vector4 Clamp(Vector4 value, Vector4 min, Vector4 max)
    {
        return {MathHelper::Clamp(value.X, min.X, max.X), MathHelper::Clamp(value.Y, min.Y, max.Y),
            MathHelper::Clamp(value.Z, min.Z, max.Z), MathHelper::Clamp(value.W, min.W, max.W)};
    }
    static constexpr void Clamp(const Vector4& value, const Vector4& min, const Vector4& max, Vector4& result)
    {
        result = Clamp(value, min, max);
    }

    static constexpr float Dot(Vector4 a, Vector4 b)
    {
        return static_cast<float>(double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z + double(a.W) * b.W);
    }
    static constexpr void Dot(const Vector4& a, const Vector4& b, float& result) { result = Dot(a, b); }

    static constexpr float DistanceSquared(Vector4 a, Vector4 b)
    {
        const float dx = a.X - b.X;
        const float dy = a.Y - b.Y;
        const float dz = a.Z - b.Z;
        const float dw = a.W - b.W;
        return ((dx * dx + dw * dw) + dy * dy) + dz * dz;
    }
    static constexpr void DistanceSquared(const Vector4& a, const Vector4& b, float& result)
    {
        result = DistanceSquared(a, b);
    }
    static float Distance(Vector4 a, Vector4 b)
    {
        return static_cast<float>(std::sqrt(SumOfSquares(double(a.X) - b.X, double(a.Y) - b.Y, double(a.Z) - b.Z,
            double(a.W) - b.W)));
    }
    static void Distance(const Vector4& a, const Vector4& b, float& result) { result = Distance(a, b); }

    static Vector4 Normalize(Vector4 value)
    {
        const auto length = static_cast<float>(std::sqrt(SumOfSquares(value.X, value.Y, value.Z, value.W)));
        const double factor = 1.0 / double(length);
        return {static_cast<float>(value.X * factor), static_cast<float>(value.Y * factor),
            static_cast<float>(value.Z * factor), static_cast<float>(value.W * factor)};
    }
    static void Normalize(const Vector4& value, Vector4& result) { result = Normalize(value); }

    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float amount)
    {
        return {MathHelper::Lerp(a.X, b.X, amount), MathHelper::Lerp(a.Y, b.Y, amount),
            MathHelper::Lerp(a.Z, b.Z, amount), MathHelper::Lerp(a.W, b.W, amount)};
    }
    static constexpr void Lerp(const Vector4& a, const Vector4& b, float amount, Vector4& result)
    {
        result = Lerp(a, b, amount);
    }

    static constexpr Vector4 SmoothStep(Vector4 a, Vector4 b, float amount)
    {
        return {MathHelper::SmoothStep(a.X, b.X, amount), MathHelper::SmoothStep(a.Y, b.Y, amount),
            MathHelper::SmoothStep(a.Z, b.Z, amount), MathHelper::SmoothStep(a.W, b.W, amount)};
    }
    static constexpr void SmoothStep(const Vector4& a, const Vector4& b, float amount, Vector4& result)
    {
        result = SmoothStep(a, b, amount);
    }

    static constexpr Vector4 Barycentric(Vector4 a, Vector4 b, Vector4 c, float amount1, float amount2)
    {
        return {MathHelper::Barycentric(a.X, b.X, c.X, amount1, amount2),
            MathHelper::Barycentric(a.Y, b.Y, c.Y, amount1, amount2),
            MathHelper::Barycentric(a.Z, b.Z, c.Z, amount1, amount2),
            MathHelper::Barycentric(a.W, b.W, c.W, amount1, amount2)};
    }
    static constexpr void Barycentric(
        const Vector4& a, const Vector4& b, const Vector4& c, float amount1, float amount2, Vector4& result)
    {
        result = Barycentric(a, b, c, amount1, amount2);
    }

    static constexpr Vector4 CatmullRom(Vector4 p1, Vector4 p2, Vector4 p3, Vector4 p4, float amount)
    {
        return {MathHelper::CatmullRom(p1.X, p2.X, p3.X, p4.X, amount),
            MathHelper::CatmullRom(p1.Y, p2.Y, p3.Y, p4.Y, amount),
            MathHelper::CatmullRom(p1.Z, p2.Z, p3.Z, p4.Z, amount),
            MathHelper::CatmullRom(p1.W, p2.W, p3.W, p4.W, amount)};
    }
    static constexpr void CatmullRom(const Vector4& p1, const Vector4& p2, const Vector4& p3, const Vector4& p4,
        float amount, Vector4& result)
    {
        result = CatmullRom(p1, p2, p3, p4, amount);
    }

    static constexpr Vector4 Hermite(Vector4 value1, Vector4 tangent1, Vector4 value2, Vector4 tangent2, float amount)
    {
        return {MathHelper::Hermite(value1.X, tangent1.X, value2.X, tangent2.X, amount),
            MathHelper::Hermite(value1.Y, tangent1.Y, value2.Y, tangent2.Y, amount),
            MathHelper::Hermite(value1.Z, tangent1.Z, value2.Z, tangent2.Z, amount),
            MathHelper::Hermite(value1.W, tangent1.W, value2.W, tangent2.W, amount)};
    }
    static constexpr void Hermite(const Vector4& value1, const Vector4& tangent1, const Vector4& value2,
        const Vector4& tangent2, float amount, Vector4& result)
    {
        result = Hermite(value1, tangent1, value2, tangent2, amount);
    }

    // Defined inline in Matrix.h and Quaternion.h.
    static inline Vector4 Transform(Vector2 position, const Matrix& matrix);
    static inline void Transform(const Vector2& position, const Matrix& matrix, Vector4& result);
    static inline Vector4 Transform(Vector3 position, const Matrix& matrix);
    static inline void Transform(const Vector3& position, const Matrix& matrix, Vector4& result);
    static inline Vector4 Transform(Vector4 vector, const Matrix& matrix);
    static inline void Transform(const Vector4& vector, const Matrix& matrix, Vector4& result);
    static inline Vector4 Transform(Vector2 value, const Quaternion& rotation);
    static inline void Transform(const Vector2& value, const Quaternion& rotation, Vector4& result);
    static inline Vector4 Transform(Vector3 value, const Quaternion& rotation);
    static inline void Transform(const Vector3& value, const Quaternion& rotation, Vector4& result);
    static inline Vector4 Transform(Vector4 value, const Quaternion& rotation);
    static inline void Transform(const Vector4& value, const Quaternion& rotation, Vector4& result);

    static void Transform(const std::vector<Vector4>& source, const Matrix& matrix, std::vector<Vector4>& destination);
    static void Transform(const std::vector<Vector4>& source, int sourceIndex, const Matrix& matrix,
        std::vector<Vector4>& destination, int destinationIndex, int length);
    static void Transform(
        const std::vector<Vector4>& source, const Quaternion& rotation, std::vector<Vector4>& destination);
    static void Transform(const std::vector<Vector4>& source, int sourceIndex, const Quaternion& rotation,
        std::vector<Vector4>& destination, int destinationIndex, int length);

private:
    static constexpr double SumOfSquares(double x, double y, double z, double w)
    {
        return x * x + y * y + z * z + w * w;
    }
};

inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::One{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::UnitX{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::UnitY{0.0f, 1.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::UnitZ{0.0f, 0.0f, 1.0f, 0.0f};
inline constexpr Vector4 Vector4::UnitW{0.0f, 0.0f, 0.0f, 1.0f};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return Vector4::Add(a, b); }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return Vector4::Subtract(a, b); }
constexpr Vector4 operator-(Vector4 value) { return Vector4::Negate(value); }
constexpr Vector4 operator*(Vector4 a, Vector4 b) { return Vector4::Multiply(a, b); }
constexpr Vector4 operator*(Vector4 a, float scale) { return Vector4::Multiply(a, scale); }
constexpr Vector4 operator*(float scale, Vector4 a) { return Vector4::Multiply(a, scale); }
constexpr Vector4 operator/(Vector4 a, Vector4 b) { return Vector4::Divide(a, b); }
constexpr Vector4 operator/(Vector4 a, float divider) { return Vector4::Divide(a, divider); }
constexpr bool operator==(Vector4 a, Vector4 b) { return a.Equals(b); }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework
