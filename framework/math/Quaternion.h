#pragma once

#include "framework/math/MathHash.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework {

struct Matrix;

// X, Y, Z the vector part, W the scalar part. Nothing is normalised implicitly:
// a non-unit quaternion rotates and scales.
struct Quaternion {
    float X;
    float Y;
    float Z;
    float W;

    static const Quaternion Identity;

    constexpr Quaternion() : X(0.0f), Y(0.0f), Z(0.0f), W(0.0f) {}
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr Quaternion(Vector3 vectorPart, float scalarPart)
        : X(vectorPart.X), Y(vectorPart.Y), Z(vectorPart.Z), W(scalarPart)
    {
    }

    float Length() const
    {
        return static_cast<float>(std::sqrt(((double(X) * X + double(Y) * Y) + double(Z) * Z) + double(W) * W));
    }
    constexpr float LengthSquared() const { return ((X * X + Y * Y) + Z * Z) + W * W; }
    void Normalize() { *this = Normalize(*this); }
    constexpr void Conjugate() { *this = Conjugate(*this); }

    constexpr bool Equals(const Quaternion& other) const
    {
        return X == other.X && Y == other.Y && Z == other.Z && W == other.W;
    }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const { return VRA::Internal::Math::HashSingles({X, Y, Z, W}); }
    constexpr void CheckForNaNs() const {}
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;

    static constexpr Quaternion Add(Quaternion a, Quaternion b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.W + b.W}; }
    static constexpr void Add(const Quaternion& a, const Quaternion& b, Quaternion& result) { result = Add(a, b); }
    static constexpr Quaternion Subtract(Quaternion a, Quaternion b)
    {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, a.W - b.W};
    }
    static constexpr void Subtract(const Quaternion& a, const Quaternion& b, Quaternion& result)
    {
        result = Subtract(a, b);
    }

    // The Hamilton product a * b, in single precision.
    static constexpr Quaternion Multiply(Quaternion a, Quaternion b)
    {
        return {(a.Y * b.Z - a.Z * b.Y) + (a.W * b.X + a.X * b.W), (a.Z * b.X - a.X * b.Z) + (a.W * b.Y + a.Y * b.W),
            (a.X * b.Y - a.Y * b.X) + (a.W * b.Z + a.Z * b.W), a.W * b.W - ((a.X * b.X + a.Y * b.Y) + a.Z * b.Z)};
    }
    static constexpr void Multiply(const Quaternion& a, const Quaternion& b, Quaternion& result)
    {
        result = Multiply(a, b);
    }
    static constexpr Quaternion Multiply(Quaternion value, float scale)
    {
        return {value.X * scale, value.Y * scale, value.Z * scale, value.W * scale};
    }
    static constexpr void Multiply(const Quaternion& value, float scale, Quaternion& result)
    {
        result = Multiply(value, scale);
    }

    // The rotation of `first` followed by that of `second`.
    static constexpr Quaternion Concatenate(Quaternion first, Quaternion second) { return Multiply(second, first); }
    static constexpr void Concatenate(const Quaternion& first, const Quaternion& second, Quaternion& result)
    {
        result = Concatenate(first, second);
    }

    // a times the inverse of b, with the inverse kept in double.
    static constexpr Quaternion Divide(Quaternion a, Quaternion b)
    {
        const double r = 1.0 / SumOfSquares(b);
        const double bx = -double(b.X) * r;
        const double by = -double(b.Y) * r;
        const double bz = -double(b.Z) * r;
        const double bw = double(b.W) * r;
        const double ax = a.X;
        const double ay = a.Y;
        const double az = a.Z;
        const double aw = a.W;
        return {static_cast<float>((ay * bz - az * by) + (ax * bw + aw * bx)),
            static_cast<float>((az * bx - ax * bz) + (ay * bw + aw * by)),
            static_cast<float>((ax * by - ay * bx) + (az * bw + aw * bz)),
            static_cast<float>(aw * bw - ((ax * bx + ay * by) + az * bz))};
    }
    static constexpr void Divide(const Quaternion& a, const Quaternion& b, Quaternion& result)
    {
        result = Divide(a, b);
    }

    static constexpr Quaternion Negate(Quaternion value) { return {-value.X, -value.Y, -value.Z, -value.W}; }
    static constexpr void Negate(const Quaternion& value, Quaternion& result) { result = Negate(value); }
    static constexpr Quaternion Conjugate(Quaternion value) { return {-value.X, -value.Y, -value.Z, value.W}; }
    static constexpr void Conjugate(const Quaternion& value, Quaternion& result) { result = Conjugate(value); }

    static constexpr Quaternion Inverse(Quaternion value)
    {
        const double r = 1.0 / SumOfSquares(value);
        return {static_cast<float>(-double(value.X) * r), static_cast<float>(-double(value.Y) * r),
            static_cast<float>(-double(value.Z) * r), static_cast<float>(double(value.W) * r)};
    }
    static constexpr void Inverse(const Quaternion& value, Quaternion& result) { result = Inverse(value); }

    // The length is rounded to single; its reciprocal stays in double.
    static Quaternion Normalize(Quaternion value)
    {
        const double r = 1.0 / double(value.Length());
        return {static_cast<float>(value.X * r), static_cast<float>(value.Y * r), static_cast<float>(value.Z * r),
            static_cast<float>(value.W * r)};
    }
    static void Normalize(const Quaternion& value, Quaternion& result) { result = Normalize(value); }

    static constexpr float Dot(Quaternion a, Quaternion b) { return ((a.X * b.X + a.Y * b.Y) + a.Z * b.Z) + a.W * b.W; }
    static constexpr void Dot(const Quaternion& a, const Quaternion& b, float& result) { result = Dot(a, b); }

    static Quaternion Lerp(Quaternion quaternion1, Quaternion quaternion2, float amount);
    static void Lerp(const Quaternion& quaternion1, const Quaternion& quaternion2, float amount, Quaternion& result)
    {
        result = Lerp(quaternion1, quaternion2, amount);
    }
    static Quaternion Slerp(Quaternion quaternion1, Quaternion quaternion2, float amount);
    static void Slerp(const Quaternion& quaternion1, const Quaternion& quaternion2, float amount, Quaternion& result)
    {
        result = Slerp(quaternion1, quaternion2, amount);
    }

    static Quaternion CreateFromAxisAngle(Vector3 axis, float angle);
    static void CreateFromAxisAngle(const Vector3& axis, float angle, Quaternion& result)
    {
        result = CreateFromAxisAngle(axis, angle);
    }
    static Quaternion CreateFromYawPitchRoll(float yaw, float pitch, float roll);
    static void CreateFromYawPitchRoll(float yaw, float pitch, float roll, Quaternion& result)
    {
        result = CreateFromYawPitchRoll(yaw, pitch, roll);
    }
    static Quaternion CreateFromRotationMatrix(const Matrix& matrix);
    static void CreateFromRotationMatrix(const Matrix& matrix, Quaternion& result)
    {
        result = CreateFromRotationMatrix(matrix);
    }

private:
    static constexpr double SumOfSquares(Quaternion q)
    {
        return ((double(q.X) * q.X + double(q.Y) * q.Y) + double(q.Z) * q.Z) + double(q.W) * q.W;
    }
};

inline constexpr Quaternion Quaternion::Identity{0.0f, 0.0f, 0.0f, 1.0f};

constexpr Quaternion operator+(Quaternion a, Quaternion b) { return Quaternion::Add(a, b); }
constexpr Quaternion operator-(Quaternion a, Quaternion b) { return Quaternion::Subtract(a, b); }
constexpr Quaternion operator-(Quaternion value) { return Quaternion::Negate(value); }
constexpr Quaternion operator*(Quaternion a, Quaternion b) { return Quaternion::Multiply(a, b); }
constexpr Quaternion operator*(Quaternion value, float scale) { return Quaternion::Multiply(value, scale); }
constexpr Quaternion operator/(Quaternion a, Quaternion b) { return Quaternion::Divide(a, b); }
constexpr bool operator==(Quaternion a, Quaternion b) { return a.Equals(b); }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework

namespace VRA::Internal::Math {

// The rotation of a quaternion as vectors use it: doubled products in single
// precision, then the 3x3 coefficients in double. Built once per array.
struct QuaternionRotation {
    double c11, c12, c13;
    double c21, c22, c23;
    double c31, c32, c33;

    constexpr explicit QuaternionRotation(const Microsoft::Xna::Framework::Quaternion& q)
    {
        const float x2 = q.X + q.X;
        const float y2 = q.Y + q.Y;
        const float z2 = q.Z + q.Z;
        const double xx = q.X * x2;
        const double yy = q.Y * y2;
        const double zz = q.Z * z2;
        const double xy = q.X * y2;
        const double xz = q.X * z2;
        const double yz = q.Y * z2;
        const double wx = x2 * q.W;
        const double wy = y2 * q.W;
        const double wz = z2 * q.W;
        c11 = (1.0 - yy) - zz;
        c21 = xy - wz;
        c31 = xz + wy;
        c12 = xy + wz;
        c22 = (1.0 - xx) - zz;
        c32 = yz - wx;
        c13 = xz - wy;
        c23 = yz + wx;
        c33 = (1.0 - xx) - yy;
    }

    constexpr Microsoft::Xna::Framework::Vector3 Rotate(const Microsoft::Xna::Framework::Vector3& v) const
    {
        return {static_cast<float>(c11 * v.X + c21 * v.Y + c31 * v.Z),
            static_cast<float>(c12 * v.X + c22 * v.Y + c32 * v.Z),
            static_cast<float>(c13 * v.X + c23 * v.Y + c33 * v.Z)};
    }

    // No Z term at all, so a zero sum keeps its sign.
    constexpr Microsoft::Xna::Framework::Vector2 Rotate(const Microsoft::Xna::Framework::Vector2& v) const
    {
        return {static_cast<float>(c11 * v.X + c21 * v.Y), static_cast<float>(c12 * v.X + c22 * v.Y)};
    }
};

}  // namespace VRA::Internal::Math

namespace Microsoft::Xna::Framework {

inline Vector3 Vector3::Transform(Vector3 value, const Quaternion& rotation)
{
    return VRA::Internal::Math::QuaternionRotation(rotation).Rotate(value);
}

inline void Vector3::Transform(const Vector3& value, const Quaternion& rotation, Vector3& result)
{
    result = Transform(value, rotation);
}

inline Vector2 Vector2::Transform(Vector2 value, const Quaternion& rotation)
{
    return VRA::Internal::Math::QuaternionRotation(rotation).Rotate(value);
}

inline void Vector2::Transform(const Vector2& value, const Quaternion& rotation, Vector2& result)
{
    result = Transform(value, rotation);
}

inline Vector4 Vector4::Transform(Vector2 value, const Quaternion& rotation)
{
    return {Vector3::Transform(Vector3(value.X, value.Y, 0.0f), rotation), 1.0f};
}

inline void Vector4::Transform(const Vector2& value, const Quaternion& rotation, Vector4& result)
{
    result = Transform(value, rotation);
}

inline Vector4 Vector4::Transform(Vector3 value, const Quaternion& rotation)
{
    return {Vector3::Transform(value, rotation), 1.0f};
}

inline void Vector4::Transform(const Vector3& value, const Quaternion& rotation, Vector4& result)
{
    result = Transform(value, rotation);
}

inline Vector4 Vector4::Transform(Vector4 value, const Quaternion& rotation)
{
    return {Vector3::Transform(Vector3(value.X, value.Y, value.Z), rotation), value.W};
}

inline void Vector4::Transform(const Vector4& value, const Quaternion& rotation, Vector4& result)
{
    result = Transform(value, rotation);
}

}  // namespace Microsoft::Xna::Framework
