#include "framework/math/Matrix.h"

#include "framework/math/DebugNumberText.h"
#include "framework/math/FormatXnaSingle.h"
#include "framework/math/Plane.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Microsoft::Xna::Framework {

namespace {

// 2x2 minor of two rows and two columns, formed in double and rounded once.
float minor(double a, double b, double c, double d)
{
    return static_cast<float>(a * b - c * d);
}

// The factories' own single-precision vector steps; the Vector3 operations
// would round from double instead.
Vector3 normalize3(Vector3 v)
{
    const float reciprocal = 1.0f / std::sqrt((v.X * v.X + v.Y * v.Y) + v.Z * v.Z);
    return {v.X * reciprocal, v.Y * reciprocal, v.Z * reciprocal};
}

Vector3 cross3(Vector3 a, Vector3 b)
{
    return {a.Y * b.Z - a.Z * b.Y, -(a.X * b.Z - a.Z * b.X), a.X * b.Y - a.Y * b.X};
}

float dot3(Vector3 a, Vector3 b)
{
    return (a.X * b.X + a.Y * b.Y) + a.Z * b.Z;
}

Matrix fromRows(Vector3 row1, Vector3 row2, Vector3 row3, Vector3 translation)
{
    return {row1.X, row1.Y, row1.Z, 0.0f, row2.X, row2.Y, row2.Z, 0.0f, row3.X, row3.Y, row3.Z, 0.0f, translation.X,
        translation.Y, translation.Z, 1.0f};
}

// The unit direction from the camera to the object, or the negated camera
// forward (else Forward) when the two nearly coincide.
Vector3 billboardDirection(
    const Vector3& objectPosition, const Vector3& cameraPosition, const std::optional<Vector3>& cameraForward)
{
    const Vector3 difference = objectPosition - cameraPosition;
    const float squared = dot3(difference, difference);
    if (squared < 0.0001f) {
        return cameraForward ? -*cameraForward : Vector3::Forward;
    }
    return difference * (1.0f / std::sqrt(squared));
}

void checkDepthRange(float nearPlaneDistance, float farPlaneDistance)
{
    if (nearPlaneDistance <= 0.0f) {
        throw System::ArgumentOutOfRangeException("nearPlaneDistance", "nearPlaneDistance <= 0");
    }
    if (farPlaneDistance <= 0.0f) {
        throw System::ArgumentOutOfRangeException("farPlaneDistance", "farPlaneDistance <= 0");
    }
    if (nearPlaneDistance >= farPlaneDistance) {
        throw System::ArgumentOutOfRangeException("nearPlaneDistance", "nearPlaneDistance >= farPlaneDistance");
    }
}

// The elements every perspective projection shares; the caller sets the rest.
Matrix perspectiveDepth(float nearPlaneDistance, float farPlaneDistance)
{
    Matrix m;
    m.M33 = farPlaneDistance / (nearPlaneDistance - farPlaneDistance);
    m.M34 = -1.0f;
    m.M43 = (nearPlaneDistance * farPlaneDistance) / (nearPlaneDistance - farPlaneDistance);
    return m;
}

struct AxisOrder {
    int largest;
    int middle;
    int smallest;
};

// Axes by decreasing scale; of equal scales the earlier axis counts as larger.
AxisOrder orderByScale(const float (&s)[3])
{
    if (s[0] < s[1]) {
        if (s[1] < s[2]) {
            return {2, 1, 0};
        }
        return s[0] < s[2] ? AxisOrder{1, 2, 0} : AxisOrder{1, 0, 2};
    }
    if (s[0] < s[2]) {
        return {2, 0, 1};
    }
    return s[1] < s[2] ? AxisOrder{0, 2, 1} : AxisOrder{0, 1, 2};
}

}  // namespace

#if defined(__SSE2__)

// Two elements of a row per register. Float products are exact in double, so
// only the three sums round, in the same order as the portable form; the one
// rounding to float follows. Every x86-64 processor has these instructions.
static_assert(sizeof(Matrix) == 16 * sizeof(float) && std::is_standard_layout_v<Matrix>,
    "the rows are read as four packed floats");

void Matrix::MultiplyAtRunTime(const Matrix& a, const Matrix& b, Matrix& result)
{
    const float* left = &a.M11;
    const float* right = &b.M11;
    __m128d rowLow[4];
    __m128d rowHigh[4];
    for (int r = 0; r < 4; ++r) {
        const __m128 row = _mm_loadu_ps(right + 4 * r);
        rowLow[r] = _mm_cvtps_pd(row);
        rowHigh[r] = _mm_cvtps_pd(_mm_movehl_ps(row, row));
    }
    __m128 products[4];
    for (int r = 0; r < 4; ++r) {
        const __m128 row = _mm_loadu_ps(left + 4 * r);
        const __m128d low = _mm_cvtps_pd(row);
        const __m128d high = _mm_cvtps_pd(_mm_movehl_ps(row, row));
        const __m128d a1 = _mm_unpacklo_pd(low, low);
        const __m128d a2 = _mm_unpackhi_pd(low, low);
        const __m128d a3 = _mm_unpacklo_pd(high, high);
        const __m128d a4 = _mm_unpackhi_pd(high, high);
        const __m128d first = _mm_add_pd(_mm_add_pd(_mm_mul_pd(a1, rowLow[0]), _mm_mul_pd(a2, rowLow[1])),
            _mm_add_pd(_mm_mul_pd(a3, rowLow[2]), _mm_mul_pd(a4, rowLow[3])));
        const __m128d second = _mm_add_pd(_mm_add_pd(_mm_mul_pd(a1, rowHigh[0]), _mm_mul_pd(a2, rowHigh[1])),
            _mm_add_pd(_mm_mul_pd(a3, rowHigh[2]), _mm_mul_pd(a4, rowHigh[3])));
        products[r] = _mm_movelh_ps(_mm_cvtpd_ps(first), _mm_cvtpd_ps(second));
    }
    float* out = &result.M11;
    for (int r = 0; r < 4; ++r) {
        _mm_storeu_ps(out + 4 * r, products[r]);
    }
}

#else

void Matrix::MultiplyAtRunTime(const Matrix& a, const Matrix& b, Matrix& result)
{
    result = MultiplyPortable(a, b);
}

#endif

bool Matrix::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Matrix>(&other);
    return value != nullptr && Equals(*value);
}

std::string Matrix::ToString() const
{
    using VRA::Internal::Math::FormatXnaComponents;
    return "{ " + FormatXnaComponents({{"M11", M11}, {"M12", M12}, {"M13", M13}, {"M14", M14}}) + " "
        + FormatXnaComponents({{"M21", M21}, {"M22", M22}, {"M23", M23}, {"M24", M24}}) + " "
        + FormatXnaComponents({{"M31", M31}, {"M32", M32}, {"M33", M33}, {"M34", M34}}) + " "
        + FormatXnaComponents({{"M41", M41}, {"M42", M42}, {"M43", M43}, {"M44", M44}}) + " }";
}

std::string Matrix::getDebugDisplayStringProperty() const
{
    using VRA::Internal::Math::FormatDebugSingles;
    return "( " + FormatDebugSingles({M11, M12, M13, M14}) + " ) \r\n( " + FormatDebugSingles({M21, M22, M23, M24})
        + " ) \r\n( " + FormatDebugSingles({M31, M32, M33, M34}) + " ) \r\n( "
        + FormatDebugSingles({M41, M42, M43, M44}) + " )";
}

Matrix Matrix::Transform(Matrix value, Quaternion rotation)
{
    const float x2 = rotation.X + rotation.X;
    const float y2 = rotation.Y + rotation.Y;
    const float z2 = rotation.Z + rotation.Z;
    const float wx = rotation.W * x2;
    const float wy = rotation.W * y2;
    const float wz = rotation.W * z2;
    const float xx = rotation.X * x2;
    const float xy = rotation.X * y2;
    const float xz = rotation.X * z2;
    const float yy = rotation.Y * y2;
    const float yz = rotation.Y * z2;
    const float zz = rotation.Z * z2;

    // The diagonal goes through double; the rest stays single.
    const double r11 = static_cast<float>((1.0 - yy) - zz);
    const double r22 = static_cast<float>((1.0 - xx) - zz);
    const double r33 = static_cast<float>((1.0 - xx) - yy);
    const double r21 = xy - wz;
    const double r31 = wy + xz;
    const double r12 = wz + xy;
    const double r32 = yz - wx;
    const double r13 = xz - wy;
    const double r23 = wx + yz;

    auto row = [&](float& e1, float& e2, float& e3) {
        const double v1 = e1;
        const double v2 = e2;
        const double v3 = e3;
        e1 = static_cast<float>((r11 * v1 + r21 * v2) + r31 * v3);
        e2 = static_cast<float>((r12 * v1 + r22 * v2) + r32 * v3);
        e3 = static_cast<float>((r13 * v1 + r23 * v2) + r33 * v3);
    };
    row(value.M11, value.M12, value.M13);
    row(value.M21, value.M22, value.M23);
    row(value.M31, value.M32, value.M33);
    row(value.M41, value.M42, value.M43);
    return value;
}

Matrix Matrix::CreateTranslation(float x, float y, float z)
{
    Matrix m = getIdentityProperty();
    m.M41 = x;
    m.M42 = y;
    m.M43 = z;
    return m;
}

void Matrix::CreateTranslation(float x, float y, float z, Matrix& result)
{
    result = CreateTranslation(x, y, z);
}

Matrix Matrix::CreateTranslation(Vector3 position)
{
    return CreateTranslation(position.X, position.Y, position.Z);
}

void Matrix::CreateTranslation(const Vector3& position, Matrix& result)
{
    result = CreateTranslation(position);
}

Matrix Matrix::CreateScale(float scale)
{
    return CreateScale(scale, scale, scale);
}

void Matrix::CreateScale(float scale, Matrix& result)
{
    result = CreateScale(scale);
}

Matrix Matrix::CreateScale(float x, float y, float z)
{
    Matrix m;
    m.M11 = x;
    m.M22 = y;
    m.M33 = z;
    m.M44 = 1.0f;
    return m;
}

void Matrix::CreateScale(float x, float y, float z, Matrix& result)
{
    result = CreateScale(x, y, z);
}

Matrix Matrix::CreateScale(Vector3 scales)
{
    return CreateScale(scales.X, scales.Y, scales.Z);
}

void Matrix::CreateScale(const Vector3& scales, Matrix& result)
{
    result = CreateScale(scales);
}

Matrix Matrix::CreateRotationX(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix m = getIdentityProperty();
    m.M22 = c;
    m.M23 = s;
    m.M32 = -s;
    m.M33 = c;
    return m;
}

void Matrix::CreateRotationX(float radians, Matrix& result)
{
    result = CreateRotationX(radians);
}

Matrix Matrix::CreateRotationY(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix m = getIdentityProperty();
    m.M11 = c;
    m.M13 = -s;
    m.M31 = s;
    m.M33 = c;
    return m;
}

void Matrix::CreateRotationY(float radians, Matrix& result)
{
    result = CreateRotationY(radians);
}

Matrix Matrix::CreateRotationZ(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix m = getIdentityProperty();
    m.M11 = c;
    m.M12 = s;
    m.M21 = -s;
    m.M22 = c;
    return m;
}

void Matrix::CreateRotationZ(float radians, Matrix& result)
{
    result = CreateRotationZ(radians);
}

// The sine and cosine come from double; the axis is used as given.
Matrix Matrix::CreateFromAxisAngle(Vector3 axis, float angle)
{
    const auto s = static_cast<float>(std::sin(double(angle)));
    const auto c = static_cast<float>(std::cos(double(angle)));
    const float x = axis.X;
    const float y = axis.Y;
    const float z = axis.Z;
    const float xx = x * x;
    const float yy = y * y;
    const float zz = z * z;
    const float xy = x * y;
    const float xz = x * z;
    const float yz = y * z;
    Matrix m;
    m.M11 = (1.0f - xx) * c + xx;
    m.M12 = (xy - c * xy) + z * s;
    m.M13 = (xz - c * xz) - y * s;
    m.M21 = (xy - c * xy) - z * s;
    m.M22 = (1.0f - yy) * c + yy;
    m.M23 = (yz - c * yz) + x * s;
    m.M31 = (xz - c * xz) + y * s;
    m.M32 = (yz - c * yz) - x * s;
    m.M33 = (1.0f - zz) * c + zz;
    m.M44 = 1.0f;
    return m;
}

void Matrix::CreateFromAxisAngle(const Vector3& axis, float angle, Matrix& result)
{
    result = CreateFromAxisAngle(axis, angle);
}

Matrix Matrix::CreateFromQuaternion(Quaternion q)
{
    auto twice = [](float value) { return value + value; };
    Matrix m;
    m.M11 = 1.0f - twice(q.Y * q.Y + q.Z * q.Z);
    m.M12 = twice(q.X * q.Y + q.Z * q.W);
    m.M13 = twice(q.X * q.Z - q.Y * q.W);
    m.M21 = twice(q.X * q.Y - q.Z * q.W);
    m.M22 = 1.0f - twice(q.Z * q.Z + q.X * q.X);
    m.M23 = twice(q.Y * q.Z + q.X * q.W);
    m.M31 = twice(q.X * q.Z + q.Y * q.W);
    m.M32 = twice(q.Y * q.Z - q.X * q.W);
    m.M33 = 1.0f - twice(q.X * q.X + q.Y * q.Y);
    m.M44 = 1.0f;
    return m;
}

void Matrix::CreateFromQuaternion(const Quaternion& quaternion, Matrix& result)
{
    result = CreateFromQuaternion(quaternion);
}

Matrix Matrix::CreateFromYawPitchRoll(float yaw, float pitch, float roll)
{
    return CreateFromQuaternion(Quaternion::CreateFromYawPitchRoll(yaw, pitch, roll));
}

void Matrix::CreateFromYawPitchRoll(float yaw, float pitch, float roll, Matrix& result)
{
    result = CreateFromYawPitchRoll(yaw, pitch, roll);
}

Matrix Matrix::CreateLookAt(Vector3 cameraPosition, Vector3 cameraTarget, Vector3 cameraUpVector)
{
    const Vector3 z = normalize3(cameraPosition - cameraTarget);
    const Vector3 x = normalize3(cross3(cameraUpVector, z));
    const Vector3 y = cross3(z, x);
    return {x.X, y.X, z.X, 0.0f, x.Y, y.Y, z.Y, 0.0f, x.Z, y.Z, z.Z, 0.0f, -dot3(x, cameraPosition),
        -dot3(y, cameraPosition), -dot3(z, cameraPosition), 1.0f};
}

void Matrix::CreateLookAt(
    const Vector3& cameraPosition, const Vector3& cameraTarget, const Vector3& cameraUpVector, Matrix& result)
{
    result = CreateLookAt(cameraPosition, cameraTarget, cameraUpVector);
}

// The side and up axes come from the unnormalised forward vector.
Matrix Matrix::CreateWorld(Vector3 position, Vector3 forward, Vector3 up)
{
    const Vector3 z = normalize3(forward);
    const Vector3 side = cross3(forward, up);
    const Vector3 x = normalize3(side);
    const Vector3 y = normalize3(cross3(side, forward));
    return fromRows(x, y, -z, position);
}

void Matrix::CreateWorld(const Vector3& position, const Vector3& forward, const Vector3& up, Matrix& result)
{
    result = CreateWorld(position, forward, up);
}

Matrix Matrix::CreateBillboard(
    Vector3 objectPosition, Vector3 cameraPosition, Vector3 cameraUpVector, std::optional<Vector3> cameraForwardVector)
{
    const Vector3 d = billboardDirection(objectPosition, cameraPosition, cameraForwardVector);
    const Vector3 x = normalize3(cross3(cameraUpVector, d));
    const Vector3 y = cross3(d, x);
    return fromRows(x, y, d, objectPosition);
}

void Matrix::CreateBillboard(const Vector3& objectPosition, const Vector3& cameraPosition,
    const Vector3& cameraUpVector, const std::optional<Vector3>& cameraForwardVector, Matrix& result)
{
    result = CreateBillboard(objectPosition, cameraPosition, cameraUpVector, cameraForwardVector);
}

// Turns only about `rotateAxis`. When the camera lies nearly along the axis
// the facing direction is taken from a reference vector instead.
Matrix Matrix::CreateConstrainedBillboard(Vector3 objectPosition, Vector3 cameraPosition, Vector3 rotateAxis,
    std::optional<Vector3> cameraForwardVector, std::optional<Vector3> objectForwardVector)
{
    constexpr float alignedLimit = 0.9982547f;
    const Vector3 d = billboardDirection(objectPosition, cameraPosition, cameraForwardVector);
    Vector3 facing = d;
    if (std::fabs(dot3(rotateAxis, d)) > alignedLimit) {
        if (objectForwardVector && std::fabs(dot3(rotateAxis, *objectForwardVector)) <= alignedLimit) {
            facing = *objectForwardVector;
        } else {
            facing = std::fabs(dot3(rotateAxis, Vector3::Forward)) > alignedLimit ? Vector3::Right : Vector3::Forward;
        }
    }
    const Vector3 x = normalize3(cross3(rotateAxis, facing));
    const Vector3 z = normalize3(cross3(x, rotateAxis));
    return fromRows(x, rotateAxis, z, objectPosition);
}

void Matrix::CreateConstrainedBillboard(const Vector3& objectPosition, const Vector3& cameraPosition,
    const Vector3& rotateAxis, const std::optional<Vector3>& cameraForwardVector,
    const std::optional<Vector3>& objectForwardVector, Matrix& result)
{
    result = CreateConstrainedBillboard(
        objectPosition, cameraPosition, rotateAxis, cameraForwardVector, objectForwardVector);
}

Matrix Matrix::CreatePerspective(float width, float height, float nearPlaneDistance, float farPlaneDistance)
{
    Matrix m;
    CreatePerspective(width, height, nearPlaneDistance, farPlaneDistance, m);
    return m;
}

void Matrix::CreatePerspective(
    float width, float height, float nearPlaneDistance, float farPlaneDistance, Matrix& result)
{
    checkDepthRange(nearPlaneDistance, farPlaneDistance);
    Matrix m = perspectiveDepth(nearPlaneDistance, farPlaneDistance);
    m.M11 = (nearPlaneDistance + nearPlaneDistance) / width;
    m.M22 = (nearPlaneDistance + nearPlaneDistance) / height;
    result = m;
}

Matrix Matrix::CreatePerspectiveFieldOfView(
    float fieldOfView, float aspectRatio, float nearPlaneDistance, float farPlaneDistance)
{
    Matrix m;
    CreatePerspectiveFieldOfView(fieldOfView, aspectRatio, nearPlaneDistance, farPlaneDistance, m);
    return m;
}

void Matrix::CreatePerspectiveFieldOfView(
    float fieldOfView, float aspectRatio, float nearPlaneDistance, float farPlaneDistance, Matrix& result)
{
    constexpr float pi = 3.14159274f;
    if (fieldOfView <= 0.0f || fieldOfView >= pi) {
        throw System::ArgumentOutOfRangeException("fieldOfView", "fieldOfView <= 0 or >= PI");
    }
    checkDepthRange(nearPlaneDistance, farPlaneDistance);
    const float yScale = 1.0f / std::tan(fieldOfView * 0.5f);
    Matrix m = perspectiveDepth(nearPlaneDistance, farPlaneDistance);
    m.M11 = yScale / aspectRatio;
    m.M22 = yScale;
    result = m;
}

Matrix Matrix::CreatePerspectiveOffCenter(
    float left, float right, float bottom, float top, float nearPlaneDistance, float farPlaneDistance)
{
    Matrix m;
    CreatePerspectiveOffCenter(left, right, bottom, top, nearPlaneDistance, farPlaneDistance, m);
    return m;
}

void Matrix::CreatePerspectiveOffCenter(float left, float right, float bottom, float top, float nearPlaneDistance,
    float farPlaneDistance, Matrix& result)
{
    checkDepthRange(nearPlaneDistance, farPlaneDistance);
    Matrix m = perspectiveDepth(nearPlaneDistance, farPlaneDistance);
    m.M11 = (nearPlaneDistance + nearPlaneDistance) / (right - left);
    m.M22 = (nearPlaneDistance + nearPlaneDistance) / (top - bottom);
    m.M31 = (right + left) / (right - left);
    m.M32 = (top + bottom) / (top - bottom);
    result = m;
}

Matrix Matrix::CreateOrthographic(float width, float height, float zNearPlane, float zFarPlane)
{
    Matrix m;
    m.M11 = 2.0f / width;
    m.M22 = 2.0f / height;
    m.M33 = 1.0f / (zNearPlane - zFarPlane);
    m.M43 = zNearPlane / (zNearPlane - zFarPlane);
    m.M44 = 1.0f;
    return m;
}

void Matrix::CreateOrthographic(float width, float height, float zNearPlane, float zFarPlane, Matrix& result)
{
    result = CreateOrthographic(width, height, zNearPlane, zFarPlane);
}

Matrix Matrix::CreateOrthographicOffCenter(
    float left, float right, float bottom, float top, float zNearPlane, float zFarPlane)
{
    Matrix m;
    m.M11 = 2.0f / (right - left);
    m.M22 = 2.0f / (top - bottom);
    m.M33 = 1.0f / (zNearPlane - zFarPlane);
    m.M41 = (left + right) / (left - right);
    m.M42 = (bottom + top) / (bottom - top);
    m.M43 = zNearPlane / (zNearPlane - zFarPlane);
    m.M44 = 1.0f;
    return m;
}

void Matrix::CreateOrthographicOffCenter(
    float left, float right, float bottom, float top, float zNearPlane, float zFarPlane, Matrix& result)
{
    result = CreateOrthographicOffCenter(left, right, bottom, top, zNearPlane, zFarPlane);
}

// Flattens geometry onto the plane along the light direction.
Matrix Matrix::CreateShadow(Vector3 lightDirection, Plane plane)
{
    const Plane p = Plane::Normalize(plane);
    const float a = p.Normal.X;
    const float b = p.Normal.Y;
    const float c = p.Normal.Z;
    const float d = p.D;
    const Vector3 l = lightDirection;
    const float k = (a * l.X + b * l.Y) + c * l.Z;
    return {k - a * l.X, -a * l.Y, -a * l.Z, 0.0f, -b * l.X, k - b * l.Y, -b * l.Z, 0.0f, -c * l.X, -c * l.Y,
        k - c * l.Z, 0.0f, -d * l.X, -d * l.Y, -d * l.Z, k};
}

void Matrix::CreateShadow(const Vector3& lightDirection, const Plane& plane, Matrix& result)
{
    result = CreateShadow(lightDirection, plane);
}

Matrix Matrix::CreateReflection(Plane value)
{
    const Plane p = Plane::Normalize(value);
    const float a = p.Normal.X;
    const float b = p.Normal.Y;
    const float c = p.Normal.Z;
    const float pa = -2.0f * a;
    const float pb = -2.0f * b;
    const float pc = -2.0f * c;
    return {a * pa + 1.0f, a * pb, a * pc, 0.0f, b * pa, b * pb + 1.0f, b * pc, 0.0f, c * pa, c * pb, c * pc + 1.0f,
        0.0f, pa * p.D, pb * p.D, pc * p.D, 1.0f};
}

void Matrix::CreateReflection(const Plane& value, Matrix& result)
{
    result = CreateReflection(value);
}

float Matrix::Determinant() const
{
    const float k1 = M33 * M44 - M34 * M43;
    const float k2 = M32 * M44 - M34 * M42;
    const float k3 = M32 * M43 - M33 * M42;
    const float k4 = M31 * M44 - M34 * M41;
    const float k5 = M31 * M43 - M33 * M41;
    const float k6 = M31 * M42 - M32 * M41;
    return ((M11 * ((M22 * k1 - M23 * k2) + M24 * k3) - M12 * ((M21 * k1 - M23 * k4) + M24 * k5))
               + M13 * ((M21 * k2 - M22 * k4) + M24 * k6))
        - M14 * ((M21 * k3 - M22 * k5) + M23 * k6);
}

// Cofactors in double; the 2x2 minors and the first-row cofactors are rounded
// to single before use, every result element once at the end.
void Matrix::Invert(const Matrix& matrix, Matrix& result)
{
    const double m11 = matrix.M11, m12 = matrix.M12, m13 = matrix.M13, m14 = matrix.M14;
    const double m21 = matrix.M21, m22 = matrix.M22, m23 = matrix.M23, m24 = matrix.M24;
    const double m31 = matrix.M31, m32 = matrix.M32, m33 = matrix.M33, m34 = matrix.M34;
    const double m41 = matrix.M41, m42 = matrix.M42, m43 = matrix.M43, m44 = matrix.M44;

    const double a = minor(m33, m44, m34, m43);
    const double b = minor(m32, m44, m34, m42);
    const double c = minor(m32, m43, m33, m42);
    const double d = minor(m31, m44, m34, m41);
    const double e = minor(m31, m43, m33, m41);
    const double f = minor(m31, m42, m32, m41);

    const double c1 = static_cast<float>((m22 * a - m23 * b) + m24 * c);
    const double c2 = -static_cast<float>((m21 * a - m23 * d) + m24 * e);
    const double c3 = static_cast<float>((m21 * b - m22 * d) + m24 * f);
    const double c4 = -static_cast<float>((m21 * c - m22 * e) + m23 * f);
    const double r = 1.0 / (((m11 * c1 + m12 * c2) + m13 * c3) + m14 * c4);

    const double g = minor(m23, m44, m24, m43);
    const double h = minor(m22, m44, m24, m42);
    const double i = minor(m22, m43, m23, m42);
    const double j = minor(m21, m44, m24, m41);
    const double k = minor(m21, m43, m23, m41);
    const double l = minor(m21, m42, m22, m41);

    const double n = minor(m23, m34, m24, m33);
    const double o = minor(m22, m34, m24, m32);
    const double p = minor(m22, m33, m23, m32);
    const double q = minor(m21, m34, m24, m31);
    const double rr = minor(m21, m33, m23, m31);
    const double s = minor(m21, m32, m22, m31);

    auto out = [r](double cofactor) { return static_cast<float>(cofactor * r); };
    result = Matrix(out(c1), out(-((m12 * a - m13 * b) + m14 * c)), out((m12 * g - m13 * h) + m14 * i),
        out(-((m12 * n - m13 * o) + m14 * p)),
        out(c2), out((m11 * a - m13 * d) + m14 * e), out(-((m11 * g - m13 * j) + m14 * k)),
        out((m11 * n - m13 * q) + m14 * rr),
        out(c3), out(-((m11 * b - m12 * d) + m14 * f)), out((m11 * h - m12 * j) + m14 * l),
        out(-((m11 * o - m12 * q) + m14 * s)),
        out(c4), out((m11 * c - m12 * e) + m13 * f), out(-((m11 * i - m12 * k) + m13 * l)),
        out((m11 * p - m12 * rr) + m13 * s));
}

// Scale from the row lengths, the sign of a reflection moved onto the largest
// scale, and the rotation from the orthonormalised rows. Degenerate axes are
// rebuilt from the others before the rows are tested for being a rotation.
bool Matrix::Decompose(Vector3& scale, Quaternion& rotation, Vector3& translation) const
{
    constexpr float epsilon = 0.0001f;
    translation = Vector3(M41, M42, M43);

    Vector3 rows[3] = {{M11, M12, M13}, {M21, M22, M23}, {M31, M32, M33}};
    float scales[3] = {rows[0].Length(), rows[1].Length(), rows[2].Length()};
    const Vector3 units[3] = {Vector3::UnitX, Vector3::UnitY, Vector3::UnitZ};

    const AxisOrder order = orderByScale(scales);
    const int a = order.largest;
    const int b = order.middle;
    const int c = order.smallest;

    if (scales[a] < epsilon) {
        rows[a] = units[a];
    }
    rows[a] = Vector3::Normalize(rows[a]);
    rows[b] = Vector3::Normalize(rows[b]);
    if (scales[c] < epsilon) {
        rows[b] = Vector3::Cross(rows[c], rows[a]);
    }
    rows[c] = Vector3::Normalize(rows[c]);

    Matrix basis(rows[0].X, rows[0].Y, rows[0].Z, 0.0f, rows[1].X, rows[1].Y, rows[1].Z, 0.0f, rows[2].X, rows[2].Y,
        rows[2].Z, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    float determinant = basis.Determinant();
    if (determinant < 0.0f) {
        scales[a] = -scales[a];
        const Vector3 flipped = -rows[a];
        if (a == 0) {
            basis.setRightProperty(flipped);
        } else if (a == 1) {
            basis.setUpProperty(flipped);
        } else {
            basis.setBackwardProperty(flipped);
        }
        determinant = -determinant;
    }
    scale = Vector3(scales[0], scales[1], scales[2]);

    const float offset = determinant - 1.0f;
    if (offset * offset > epsilon) {
        rotation = Quaternion::Identity;
        return false;
    }
    rotation = Quaternion::CreateFromRotationMatrix(basis);
    return true;
}

}  // namespace Microsoft::Xna::Framework
