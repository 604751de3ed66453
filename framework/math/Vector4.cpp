#include "framework/math/Vector4.h"

#include "framework/math/ArrayTransform.h"
#include "framework/math/DebugNumberText.h"
#include "framework/math/FormatXnaSingle.h"
#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "runtime/NotFiniteNumberException.h"

#include <cmath>

namespace Microsoft::Xna::Framework {

using VRA::Internal::Math::TransformArray;

namespace {

Vector4 Rotate(const VRA::Internal::Math::QuaternionRotation& rotation, Vector4 value)
{
    return {rotation.Rotate(Vector3(value.X, value.Y, value.Z)), value.W};
}

}  // namespace

bool Vector4::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Vector4>(&other);
    return value != nullptr && Equals(*value);
}

std::string Vector4::ToString() const
{
    return VRA::Internal::Math::FormatXnaComponents({{"X", X}, {"Y", Y}, {"Z", Z}, {"W", W}});
}

std::string Vector4::getDebugDisplayStringProperty() const
{
    return VRA::Internal::Math::FormatDebugSingles({X, Y, Z, W});
}

void Vector4::CheckForNaNs() const
{
    if (std::isnan(X) || std::isnan(Y) || std::isnan(Z) || std::isnan(W)) {
        throw System::NotFiniteNumberException("Vector4 contains NaNs!");
    }
}

void Vector4::Transform(const std::vector<Vector4>& source, const Matrix& matrix, std::vector<Vector4>& destination)
{
    const Matrix m = matrix;
    TransformArray(source, destination, [&m](Vector4 v) { return Transform(v, m); });
}

void Vector4::Transform(const std::vector<Vector4>& source, int sourceIndex, const Matrix& matrix,
    std::vector<Vector4>& destination, int destinationIndex, int length)
{
    const Matrix m = matrix;
    TransformArray(
        source, sourceIndex, destination, destinationIndex, length, [&m](Vector4 v) { return Transform(v, m); });
}

void Vector4::Transform(
    const std::vector<Vector4>& source, const Quaternion& rotation, std::vector<Vector4>& destination)
{
    const VRA::Internal::Math::QuaternionRotation r(rotation);
    TransformArray(source, destination, [&r](Vector4 v) { return Rotate(r, v); });
}

void Vector4::Transform(const std::vector<Vector4>& source, int sourceIndex, const Quaternion& rotation,
    std::vector<Vector4>& destination, int destinationIndex, int length)
{
    const VRA::Internal::Math::QuaternionRotation r(rotation);
    TransformArray(
        source, sourceIndex, destination, destinationIndex, length, [&r](Vector4 v) { return Rotate(r, v); });
}

}  // namespace Microsoft::Xna::Framework
