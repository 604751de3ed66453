#include "framework/math/Matrix.h"

#include "framework/math/DebugNumberText.h"
#include "framework/math/FormatXnaSingle.h"

namespace Microsoft::Xna::Framework {

namespace {

// 2x2 minor of two rows and two columns, formed in double and rounded once.
float minor(double a, double b, double c, double d)
{
    return static_cast<float>(a * b - c * d);
}

}  // namespace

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

    int a = 0;
    int b = 1;
    int c = 2;
    if (scales[0] < scales[1]) {
        if (scales[1] < scales[2]) {
            a = 2, b = 1, c = 0;
        } else if (scales[0] < scales[2]) {
            a = 1, b = 2, c = 0;
        } else {
            a = 1, b = 0, c = 2;
        }
    } else {
        if (scales[0] < scales[2]) {
            a = 2, b = 0, c = 1;
        } else if (scales[1] < scales[2]) {
            a = 0, b = 2, c = 1;
        } else {
            a = 0, b = 1, c = 2;
        }
    }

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
