#include "framework/math/Quaternion.h"

#include "framework/math/DebugNumberText.h"
#include "framework/math/FormatXnaSingle.h"
#include "framework/math/Matrix.h"

#include <cmath>

namespace Microsoft::Xna::Framework {

namespace {

struct SineCosine {
    float sine;
    float cosine;
};

// Sine and cosine of a single-precision angle, taken in double and rounded.
SineCosine sineCosineOf(float angle)
{
    const double a = angle;
    return {static_cast<float>(std::sin(a)), static_cast<float>(std::cos(a))};
}

// The dot product as the interpolations form it: W term last, q2's W first.
float interpolationDot(const Quaternion& q1, const Quaternion& q2)
{
    return ((q1.X * q2.X + q1.Y * q2.Y) + q1.Z * q2.Z) + q2.W * q1.W;
}

}  // namespace

bool Quaternion::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Quaternion>(&other);
    return value != nullptr && Equals(*value);
}

std::string Quaternion::ToString() const
{
    return VRA::Internal::Math::FormatXnaComponents({{"X", X}, {"Y", Y}, {"Z", Z}, {"W", W}});
}

std::string Quaternion::getDebugDisplayStringProperty() const
{
    if (Equals(Identity)) {
        return "Identity";
    }
    return VRA::Internal::Math::FormatDebugSingles({X, Y, Z, W});
}

// Blends towards -q2 when the two lie in opposite hemispheres, then
// normalises in single precision.
Quaternion Quaternion::Lerp(Quaternion q1, Quaternion q2, float amount)
{
    const float dot = interpolationDot(q1, q2);
    const float keep = 1.0f - amount;
    const Quaternion a{keep * q1.X, keep * q1.Y, keep * q1.Z, keep * q1.W};
    const Quaternion b{amount * q2.X, amount * q2.Y, amount * q2.Z, amount * q2.W};
    const Quaternion r = dot >= 0.0f ? Add(a, b) : Subtract(a, b);
    const float inverseLength = 1.0f / std::sqrt(((r.X * r.X + r.Y * r.Y) + r.Z * r.Z) + r.W * r.W);
    return {r.X * inverseLength, r.Y * inverseLength, r.Z * inverseLength, r.W * inverseLength};
}

// Nearly parallel inputs fall back to an unnormalised linear blend, where the
// arc formula would divide by a vanishing sine.
Quaternion Quaternion::Slerp(Quaternion q1, Quaternion q2, float amount)
{
    constexpr float linearLimit = 0.999999f;
    float dot = interpolationDot(q1, q2);
    float sign = 1.0f;
    if (dot < 0.0f) {
        dot = -dot;
        sign = -1.0f;
    }
    float s1 = 0.0f;
    float s2 = 0.0f;
    if (dot > linearLimit) {
        s1 = 1.0f - amount;
        s2 = sign * amount;
    } else {
        const float theta = std::acos(dot);
        const float k = 1.0f / std::sin(theta);
        s1 = std::sin((1.0f - amount) * theta) * k;
        s2 = sign * (k * std::sin(amount * theta));
    }
    return {s2 * q2.X + s1 * q1.X, s2 * q2.Y + s1 * q1.Y, s2 * q2.Z + s1 * q1.Z, s2 * q2.W + s1 * q1.W};
}

Quaternion Quaternion::CreateFromAxisAngle(Vector3 axis, float angle)
{
    const SineCosine half = sineCosineOf(angle * 0.5f);
    return {axis.X * half.sine, axis.Y * half.sine, axis.Z * half.sine, half.cosine};
}

Quaternion Quaternion::CreateFromYawPitchRoll(float yaw, float pitch, float roll)
{
    const SineCosine r = sineCosineOf(roll * 0.5f);
    const SineCosine p = sineCosineOf(pitch * 0.5f);
    const SineCosine y = sineCosineOf(yaw * 0.5f);
    return {(p.sine * y.cosine) * r.cosine + (p.cosine * y.sine) * r.sine,
        (p.cosine * y.sine) * r.cosine - (p.sine * y.cosine) * r.sine,
        (p.cosine * y.cosine) * r.sine - (p.sine * y.sine) * r.cosine,
        (p.cosine * y.cosine) * r.cosine + (p.sine * y.sine) * r.sine};
}

// Picks the largest of W, X, Y, Z from the diagonal so the square root never
// sees a small radicand.
Quaternion Quaternion::CreateFromRotationMatrix(const Matrix& m)
{
    const float trace = (m.M11 + m.M22) + m.M33;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f);
        const float k = 0.5f / s;
        return {(m.M23 - m.M32) * k, (m.M31 - m.M13) * k, (m.M12 - m.M21) * k, s * 0.5f};
    }
    if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        const float s = std::sqrt(((1.0f + m.M11) - m.M22) - m.M33);
        const float k = 0.5f / s;
        return {0.5f * s, (m.M12 + m.M21) * k, (m.M13 + m.M31) * k, (m.M23 - m.M32) * k};
    }
    if (m.M22 > m.M33) {
        const float s = std::sqrt(((m.M22 + 1.0f) - m.M11) - m.M33);
        const float k = 0.5f / s;
        return {(m.M21 + m.M12) * k, 0.5f * s, (m.M32 + m.M23) * k, (m.M31 - m.M13) * k};
    }
    const float s = std::sqrt(((m.M33 + 1.0f) - m.M11) - m.M22);
    const float k = 0.5f / s;
    return {(m.M31 + m.M13) * k, (m.M32 + m.M23) * k, 0.5f * s, (m.M12 - m.M21) * k};
}

}  // namespace Microsoft::Xna::Framework
