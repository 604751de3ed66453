#pragma once

#include "framework/math/MathHash.h"
#include "framework/math/MathHelper.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace Microsoft::Xna::Framework {

struct Plane;

// Sixteen floats, row by row. Points are row vectors multiplied on the left,
// so A * B applies A first; row 4 holds the translation.
struct Matrix {
    float M11, M12, M13, M14;
    float M21, M22, M23, M24;
    float M31, M32, M33, M34;
    float M41, M42, M43, M44;

    constexpr Matrix()
        : M11(0.0f), M12(0.0f), M13(0.0f), M14(0.0f), M21(0.0f), M22(0.0f), M23(0.0f), M24(0.0f), M31(0.0f),
          M32(0.0f), M33(0.0f), M34(0.0f), M41(0.0f), M42(0.0f), M43(0.0f), M44(0.0f)
    {
    }

    constexpr Matrix(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
        float m32, float m33, float m34, float m41, float m42, float m43, float m44)
        : M11(m11), M12(m12), M13(m13), M14(m14), M21(m21), M22(m22), M23(m23), M24(m24), M31(m31), M32(m32),
          M33(m33), M34(m34), M41(m41), M42(m42), M43(m43), M44(m44)
    {
    }

    static constexpr Matrix getIdentityProperty()
    {
        return {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    }

    constexpr Vector3 getRightProperty() const { return {M11, M12, M13}; }
    constexpr void setRightProperty(Vector3 value) { SetRow1(value); }
    constexpr Vector3 getLeftProperty() const { return -getRightProperty(); }
    constexpr void setLeftProperty(Vector3 value) { SetRow1(-value); }
    constexpr Vector3 getUpProperty() const { return {M21, M22, M23}; }
    constexpr void setUpProperty(Vector3 value) { SetRow2(value); }
    constexpr Vector3 getDownProperty() const { return -getUpProperty(); }
    constexpr void setDownProperty(Vector3 value) { SetRow2(-value); }
    constexpr Vector3 getBackwardProperty() const { return {M31, M32, M33}; }
    constexpr void setBackwardProperty(Vector3 value) { SetRow3(value); }
    constexpr Vector3 getForwardProperty() const { return -getBackwardProperty(); }
    constexpr void setForwardProperty(Vector3 value) { SetRow3(-value); }
    constexpr Vector3 getTranslationProperty() const { return {M41, M42, M43}; }
    constexpr void setTranslationProperty(Vector3 value)
    {
        M41 = value.X;
        M42 = value.Y;
        M43 = value.Z;
    }

    static constexpr Matrix Add(Matrix a, Matrix b)
    {
        return {a.M11 + b.M11, a.M12 + b.M12, a.M13 + b.M13, a.M14 + b.M14, a.M21 + b.M21, a.M22 + b.M22,
            a.M23 + b.M23, a.M24 + b.M24, a.M31 + b.M31, a.M32 + b.M32, a.M33 + b.M33, a.M34 + b.M34, a.M41 + b.M41,
            a.M42 + b.M42, a.M43 + b.M43, a.M44 + b.M44};
    }
    static constexpr void Add(const Matrix& a, const Matrix& b, Matrix& result) { result = Add(a, b); }

    static constexpr Matrix Subtract(Matrix a, Matrix b)
    {
        return {a.M11 - b.M11, a.M12 - b.M12, a.M13 - b.M13, a.M14 - b.M14, a.M21 - b.M21, a.M22 - b.M22,
            a.M23 - b.M23, a.M24 - b.M24, a.M31 - b.M31, a.M32 - b.M32, a.M33 - b.M33, a.M34 - b.M34, a.M41 - b.M41,
            a.M42 - b.M42, a.M43 - b.M43, a.M44 - b.M44};
    }
    static constexpr void Subtract(const Matrix& a, const Matrix& b, Matrix& result) { result = Subtract(a, b); }

    // Each element from double products, the two pair sums added last. The
    // run-time form gives the same bits with packed double arithmetic.
    static constexpr Matrix Multiply(Matrix a, Matrix b)
    {
        if (std::is_constant_evaluated()) {
            return MultiplyPortable(a, b);
        }
        Matrix result;
        MultiplyAtRunTime(a, b, result);
        return result;
    }
    static constexpr void Multiply(const Matrix& a, const Matrix& b, Matrix& result)
    {
        if (std::is_constant_evaluated()) {
            result = MultiplyPortable(a, b);
        } else {
            MultiplyAtRunTime(a, b, result);
        }
    }

    // The element-by-element product, for processors without packed doubles
    // and for constant evaluation.
    static constexpr Matrix MultiplyPortable(const Matrix& a, const Matrix& b)
    {
        return {RowColumn(a.M11, a.M12, a.M13, a.M14, b.M11, b.M21, b.M31, b.M41),
            RowColumn(a.M11, a.M12, a.M13, a.M14, b.M12, b.M22, b.M32, b.M42),
            RowColumn(a.M11, a.M12, a.M13, a.M14, b.M13, b.M23, b.M33, b.M43),
            RowColumn(a.M11, a.M12, a.M13, a.M14, b.M14, b.M24, b.M34, b.M44),
            RowColumn(a.M21, a.M22, a.M23, a.M24, b.M11, b.M21, b.M31, b.M41),
            RowColumn(a.M21, a.M22, a.M23, a.M24, b.M12, b.M22, b.M32, b.M42),
            RowColumn(a.M21, a.M22, a.M23, a.M24, b.M13, b.M23, b.M33, b.M43),
            RowColumn(a.M21, a.M22, a.M23, a.M24, b.M14, b.M24, b.M34, b.M44),
            RowColumn(a.M31, a.M32, a.M33, a.M34, b.M11, b.M21, b.M31, b.M41),
            RowColumn(a.M31, a.M32, a.M33, a.M34, b.M12, b.M22, b.M32, b.M42),
            RowColumn(a.M31, a.M32, a.M33, a.M34, b.M13, b.M23, b.M33, b.M43),
            RowColumn(a.M31, a.M32, a.M33, a.M34, b.M14, b.M24, b.M34, b.M44),
            RowColumn(a.M41, a.M42, a.M43, a.M44, b.M11, b.M21, b.M31, b.M41),
            RowColumn(a.M41, a.M42, a.M43, a.M44, b.M12, b.M22, b.M32, b.M42),
            RowColumn(a.M41, a.M42, a.M43, a.M44, b.M13, b.M23, b.M33, b.M43),
            RowColumn(a.M41, a.M42, a.M43, a.M44, b.M14, b.M24, b.M34, b.M44)};
    }

    static constexpr Matrix Multiply(Matrix a, float s)
    {
        return {a.M11 * s, a.M12 * s, a.M13 * s, a.M14 * s, a.M21 * s, a.M22 * s, a.M23 * s, a.M24 * s, a.M31 * s,
            a.M32 * s, a.M33 * s, a.M34 * s, a.M41 * s, a.M42 * s, a.M43 * s, a.M44 * s};
    }
    static constexpr void Multiply(const Matrix& a, float scale, Matrix& result) { result = Multiply(a, scale); }

    static constexpr Matrix Divide(Matrix a, Matrix b)
    {
        return {a.M11 / b.M11, a.M12 / b.M12, a.M13 / b.M13, a.M14 / b.M14, a.M21 / b.M21, a.M22 / b.M22,
            a.M23 / b.M23, a.M24 / b.M24, a.M31 / b.M31, a.M32 / b.M32, a.M33 / b.M33, a.M34 / b.M34, a.M41 / b.M41,
            a.M42 / b.M42, a.M43 / b.M43, a.M44 / b.M44};
    }
    static constexpr void Divide(const Matrix& a, const Matrix& b, Matrix& result) { result = Divide(a, b); }

    // A division per element, not a product with the reciprocal.
    static constexpr Matrix Divide(Matrix a, float d)
    {
        return {a.M11 / d, a.M12 / d, a.M13 / d, a.M14 / d, a.M21 / d, a.M22 / d, a.M23 / d, a.M24 / d, a.M31 / d,
            a.M32 / d, a.M33 / d, a.M34 / d, a.M41 / d, a.M42 / d, a.M43 / d, a.M44 / d};
    }
    static constexpr void Divide(const Matrix& a, float divider, Matrix& result) { result = Divide(a, divider); }

    static constexpr Matrix Negate(Matrix a)
    {
        return {-a.M11, -a.M12, -a.M13, -a.M14, -a.M21, -a.M22, -a.M23, -a.M24, -a.M31, -a.M32, -a.M33, -a.M34,
            -a.M41, -a.M42, -a.M43, -a.M44};
    }
    static constexpr void Negate(const Matrix& a, Matrix& result) { result = Negate(a); }

    static constexpr Matrix Lerp(Matrix a, Matrix b, float t)
    {
        using M = MathHelper;
        return {M::Lerp(a.M11, b.M11, t), M::Lerp(a.M12, b.M12, t), M::Lerp(a.M13, b.M13, t),
            M::Lerp(a.M14, b.M14, t), M::Lerp(a.M21, b.M21, t), M::Lerp(a.M22, b.M22, t), M::Lerp(a.M23, b.M23, t),
            M::Lerp(a.M24, b.M24, t), M::Lerp(a.M31, b.M31, t), M::Lerp(a.M32, b.M32, t), M::Lerp(a.M33, b.M33, t),
            M::Lerp(a.M34, b.M34, t), M::Lerp(a.M41, b.M41, t), M::Lerp(a.M42, b.M42, t), M::Lerp(a.M43, b.M43, t),
            M::Lerp(a.M44, b.M44, t)};
    }
    static constexpr void Lerp(const Matrix& a, const Matrix& b, float amount, Matrix& result)
    {
        result = Lerp(a, b, amount);
    }

    static constexpr Matrix Transpose(Matrix a)
    {
        return {a.M11, a.M21, a.M31, a.M41, a.M12, a.M22, a.M32, a.M42, a.M13, a.M23, a.M33, a.M43, a.M14, a.M24,
            a.M34, a.M44};
    }
    static constexpr void Transpose(const Matrix& a, Matrix& result) { result = Transpose(a); }

    // The matrix followed by the rotation; the fourth column is kept.
    static Matrix Transform(Matrix value, Quaternion rotation);
    static void Transform(const Matrix& value, const Quaternion& rotation, Matrix& result)
    {
        result = Transform(value, rotation);
    }

    // No test for a singular matrix: it gives infinities or NaNs.
    static void Invert(const Matrix& matrix, Matrix& result);
    static Matrix Invert(Matrix matrix)
    {
        Invert(matrix, matrix);
        return matrix;
    }

    // Factories. Right-handed: the camera looks down its negative Z axis and the
    // projections map the near..far depth range onto 0..1. Only the perspective
    // projections check their arguments (ArgumentOutOfRangeException); the
    // reference forms of those write nothing when they throw.
    static Matrix CreateTranslation(float x, float y, float z);
    static void CreateTranslation(float x, float y, float z, Matrix& result);
    static Matrix CreateTranslation(Vector3 position);
    static void CreateTranslation(const Vector3& position, Matrix& result);
    static Matrix CreateScale(float scale);
    static void CreateScale(float scale, Matrix& result);
    static Matrix CreateScale(float x, float y, float z);
    static void CreateScale(float x, float y, float z, Matrix& result);
    static Matrix CreateScale(Vector3 scales);
    static void CreateScale(const Vector3& scales, Matrix& result);
    static Matrix CreateRotationX(float radians);
    static void CreateRotationX(float radians, Matrix& result);
    static Matrix CreateRotationY(float radians);
    static void CreateRotationY(float radians, Matrix& result);
    static Matrix CreateRotationZ(float radians);
    static void CreateRotationZ(float radians, Matrix& result);
    static Matrix CreateFromAxisAngle(Vector3 axis, float angle);
    static void CreateFromAxisAngle(const Vector3& axis, float angle, Matrix& result);
    static Matrix CreateFromQuaternion(Quaternion quaternion);
    static void CreateFromQuaternion(const Quaternion& quaternion, Matrix& result);
    static Matrix CreateFromYawPitchRoll(float yaw, float pitch, float roll);
    static void CreateFromYawPitchRoll(float yaw, float pitch, float roll, Matrix& result);
    static Matrix CreateLookAt(Vector3 cameraPosition, Vector3 cameraTarget, Vector3 cameraUpVector);
    static void CreateLookAt(const Vector3& cameraPosition, const Vector3& cameraTarget,
        const Vector3& cameraUpVector, Matrix& result);
    static Matrix CreateWorld(Vector3 position, Vector3 forward, Vector3 up);
    static void CreateWorld(const Vector3& position, const Vector3& forward, const Vector3& up, Matrix& result);
    static Matrix CreateBillboard(Vector3 objectPosition, Vector3 cameraPosition, Vector3 cameraUpVector,
        std::optional<Vector3> cameraForwardVector);
    static void CreateBillboard(const Vector3& objectPosition, const Vector3& cameraPosition,
        const Vector3& cameraUpVector, const std::optional<Vector3>& cameraForwardVector, Matrix& result);
    static Matrix CreateConstrainedBillboard(Vector3 objectPosition, Vector3 cameraPosition, Vector3 rotateAxis,
        std::optional<Vector3> cameraForwardVector, std::optional<Vector3> objectForwardVector);
    static void CreateConstrainedBillboard(const Vector3& objectPosition, const Vector3& cameraPosition,
        const Vector3& rotateAxis, const std::optional<Vector3>& cameraForwardVector,
        const std::optional<Vector3>& objectForwardVector, Matrix& result);
    static Matrix CreatePerspective(float width, float height, float nearPlaneDistance, float farPlaneDistance);
    static void CreatePerspective(
        float width, float height, float nearPlaneDistance, float farPlaneDistance, Matrix& result);
    static Matrix CreatePerspectiveFieldOfView(
        float fieldOfView, float aspectRatio, float nearPlaneDistance, float farPlaneDistance);
    static void CreatePerspectiveFieldOfView(
        float fieldOfView, float aspectRatio, float nearPlaneDistance, float farPlaneDistance, Matrix& result);
    static Matrix CreatePerspectiveOffCenter(
        float left, float right, float bottom, float top, float nearPlaneDistance, float farPlaneDistance);
    static void CreatePerspectiveOffCenter(float left, float right, float bottom, float top, float nearPlaneDistance,
        float farPlaneDistance, Matrix& result);
    static Matrix CreateOrthographic(float width, float height, float zNearPlane, float zFarPlane);
    static void CreateOrthographic(float width, float height, float zNearPlane, float zFarPlane, Matrix& result);
    static Matrix CreateOrthographicOffCenter(
        float left, float right, float bottom, float top, float zNearPlane, float zFarPlane);
    static void CreateOrthographicOffCenter(
        float left, float right, float bottom, float top, float zNearPlane, float zFarPlane, Matrix& result);
    static Matrix CreateShadow(Vector3 lightDirection, Plane plane);
    static void CreateShadow(const Vector3& lightDirection, const Plane& plane, Matrix& result);
    static Matrix CreateReflection(Plane value);
    static void CreateReflection(const Plane& value, Matrix& result);

    float Determinant() const;
    bool Decompose(Vector3& scale, Quaternion& rotation, Vector3& translation) const;

    constexpr bool Equals(const Matrix& o) const
    {
        return M11 == o.M11 && M12 == o.M12 && M13 == o.M13 && M14 == o.M14 && M21 == o.M21 && M22 == o.M22
            && M23 == o.M23 && M24 == o.M24 && M31 == o.M31 && M32 == o.M32 && M33 == o.M33 && M34 == o.M34
            && M41 == o.M41 && M42 == o.M42 && M43 == o.M43 && M44 == o.M44;
    }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const
    {
        return VRA::Internal::Math::HashSingles(
            {M11, M12, M13, M14, M21, M22, M23, M24, M31, M32, M33, M34, M41, M42, M43, M44});
    }
    constexpr void CheckForNaNs() const {}

    // Storage order, which read column-major is the column-vector form.
    constexpr void ToColumnMajor(float* out) const
    {
        const float elements[16] = {M11, M12, M13, M14, M21, M22, M23, M24, M31, M32, M33, M34, M41, M42, M43, M44};
        for (int i = 0; i < 16; ++i) {
            out[i] = elements[i];
        }
    }

    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;

    constexpr Matrix& operator*=(const Matrix& other) { return *this = Multiply(*this, other); }
    constexpr Matrix& operator*=(float scale) { return *this = Multiply(*this, scale); }

private:
    // result may be a or b.
    static void MultiplyAtRunTime(const Matrix& a, const Matrix& b, Matrix& result);

    static constexpr float RowColumn(double a1, double a2, double a3, double a4, double b1, double b2, double b3,
        double b4)
    {
        return static_cast<float>((a1 * b1 + a2 * b2) + (a3 * b3 + a4 * b4));
    }

    constexpr void SetRow1(Vector3 v)
    {
        M11 = v.X;
        M12 = v.Y;
        M13 = v.Z;
    }
    constexpr void SetRow2(Vector3 v)
    {
        M21 = v.X;
        M22 = v.Y;
        M23 = v.Z;
    }
    constexpr void SetRow3(Vector3 v)
    {
        M31 = v.X;
        M32 = v.Y;
        M33 = v.Z;
    }
};

constexpr Matrix operator+(Matrix a, Matrix b) { return Matrix::Add(a, b); }
constexpr Matrix operator-(Matrix a, Matrix b) { return Matrix::Subtract(a, b); }
constexpr Matrix operator-(Matrix a) { return Matrix::Negate(a); }
constexpr Matrix operator*(Matrix a, Matrix b) { return Matrix::Multiply(a, b); }
constexpr Matrix operator*(Matrix a, float scale) { return Matrix::Multiply(a, scale); }
constexpr Matrix operator*(float scale, Matrix a) { return Matrix::Multiply(a, scale); }
constexpr Matrix operator/(Matrix a, Matrix b) { return Matrix::Divide(a, b); }
constexpr Matrix operator/(Matrix a, float divider) { return Matrix::Divide(a, divider); }
constexpr bool operator==(Matrix a, Matrix b) { return a.Equals(b); }
constexpr bool operator!=(Matrix a, Matrix b) { return !a.Equals(b); }

// Vector transforms by a matrix, in double with each component rounded once.
// Vector3 adds the translation to the Z product before the pair sum; Vector4
// adds left to right.

inline Vector3 Vector3::Transform(Vector3 p, const Matrix& m)
{
    const double x = p.X;
    const double y = p.Y;
    const double z = p.Z;
    return {static_cast<float>((x * m.M11 + y * m.M21) + (z * m.M31 + m.M41)),
        static_cast<float>((x * m.M12 + y * m.M22) + (z * m.M32 + m.M42)),
        static_cast<float>((x * m.M13 + y * m.M23) + (z * m.M33 + m.M43))};
}

inline void Vector3::Transform(const Vector3& position, const Matrix& matrix, Vector3& result)
{
    result = Transform(position, matrix);
}

inline Vector3 Vector3::TransformNormal(Vector3 n, const Matrix& m)
{
    const double x = n.X;
    const double y = n.Y;
    const double z = n.Z;
    return {static_cast<float>((x * m.M11 + y * m.M21) + z * m.M31),
        static_cast<float>((x * m.M12 + y * m.M22) + z * m.M32),
        static_cast<float>((x * m.M13 + y * m.M23) + z * m.M33)};
}

inline void Vector3::TransformNormal(const Vector3& normal, const Matrix& matrix, Vector3& result)
{
    result = TransformNormal(normal, matrix);
}

inline Vector2 Vector2::Transform(Vector2 p, const Matrix& m)
{
    const double x = p.X;
    const double y = p.Y;
    return {static_cast<float>((x * m.M11 + y * m.M21) + m.M41), static_cast<float>((x * m.M12 + y * m.M22) + m.M42)};
}

inline void Vector2::Transform(const Vector2& position, const Matrix& matrix, Vector2& result)
{
    result = Transform(position, matrix);
}

inline Vector2 Vector2::TransformNormal(Vector2 n, const Matrix& m)
{
    const double x = n.X;
    const double y = n.Y;
    return {static_cast<float>(x * m.M11 + y * m.M21), static_cast<float>(x * m.M12 + y * m.M22)};
}

inline void Vector2::TransformNormal(const Vector2& normal, const Matrix& matrix, Vector2& result)
{
    result = TransformNormal(normal, matrix);
}

inline Vector4 Vector4::Transform(Vector2 p, const Matrix& m)
{
    const double x = p.X;
    const double y = p.Y;
    return {static_cast<float>((x * m.M11 + y * m.M21) + m.M41), static_cast<float>((x * m.M12 + y * m.M22) + m.M42),
        static_cast<float>((x * m.M13 + y * m.M23) + m.M43), static_cast<float>((x * m.M14 + y * m.M24) + m.M44)};
}

inline void Vector4::Transform(const Vector2& position, const Matrix& matrix, Vector4& result)
{
    result = Transform(position, matrix);
}

inline Vector4 Vector4::Transform(Vector3 p, const Matrix& m)
{
    const double x = p.X;
    const double y = p.Y;
    const double z = p.Z;
    return {static_cast<float>(((x * m.M11 + y * m.M21) + z * m.M31) + m.M41),
        static_cast<float>(((x * m.M12 + y * m.M22) + z * m.M32) + m.M42),
        static_cast<float>(((x * m.M13 + y * m.M23) + z * m.M33) + m.M43),
        static_cast<float>(((x * m.M14 + y * m.M24) + z * m.M34) + m.M44)};
}

inline void Vector4::Transform(const Vector3& position, const Matrix& matrix, Vector4& result)
{
    result = Transform(position, matrix);
}

inline Vector4 Vector4::Transform(Vector4 v, const Matrix& m)
{
    const double x = v.X;
    const double y = v.Y;
    const double z = v.Z;
    const double w = v.W;
    return {static_cast<float>(((x * m.M11 + y * m.M21) + z * m.M31) + w * m.M41),
        static_cast<float>(((x * m.M12 + y * m.M22) + z * m.M32) + w * m.M42),
        static_cast<float>(((x * m.M13 + y * m.M23) + z * m.M33) + w * m.M43),
        static_cast<float>(((x * m.M14 + y * m.M24) + z * m.M34) + w * m.M44)};
}

inline void Vector4::Transform(const Vector4& vector, const Matrix& matrix, Vector4& result)
{
    result = Transform(vector, matrix);
}

}  // namespace Microsoft::Xna::Framework
