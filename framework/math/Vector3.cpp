#include "framework/math/Vector3.h"

#include "framework/math/ArrayTransform.h"
#include "framework/math/DebugNumberText.h"
#include "framework/math/FormatXnaSingle.h"
#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "runtime/NotFiniteNumberException.h"

#include <cmath>

namespace Microsoft::Xna::Framework {

using VRA::Internal::Math::TransformArray;

bool Vector3::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Vector3>(&other);
    return value != nullptr && Equals(*value);
}

std::string Vector3::ToString() const
{
    return VRA::Internal::Math::FormatXnaComponents({{"X", X}, {"Y", Y}, {"Z", Z}});
}

std::string Vector3::getDebugDisplayStringProperty() const
{
    return VRA::Internal::Math::FormatDebugSingles({X, Y, Z});
}

void Vector3::CheckForNaNs() const
{
    if (std::isnan(X) || std::isnan(Y) || std::isnan(Z)) {
        throw System::NotFiniteNumberException("Vector3 contains NaNs!");
    }
}

void Vector3::Transform(const std::vector<Vector3>& source, const Matrix& matrix, std::vector<Vector3>& destination)
{
    const Matrix m = matrix;
    TransformArray(source, destination, [&m](Vector3 v) { return Transform(v, m); });
}

void Vector3::Transform(const std::vector<Vector3>& source, int sourceIndex, const Matrix& matrix,
    std::vector<Vector3>& destination, int destinationIndex, int length)
{
    const Matrix m = matrix;
    TransformArray(
        source, sourceIndex, destination, destinationIndex, length, [&m](Vector3 v) { return Transform(v, m); });
}

void Vector3::Transform(
    const std::vector<Vector3>& source, const Quaternion& rotation, std::vector<Vector3>& destination)
{
    const VRA::Internal::Math::QuaternionRotation r(rotation);
    TransformArray(source, destination, [&r](Vector3 v) { return r.Rotate(v); });
}

void Vector3::Transform(const std::vector<Vector3>& source, int sourceIndex, const Quaternion& rotation,
    std::vector<Vector3>& destination, int destinationIndex, int length)
{
    const VRA::Internal::Math::QuaternionRotation r(rotation);
    TransformArray(source, sourceIndex, destination, destinationIndex, length, [&r](Vector3 v) { return r.Rotate(v); });
}

void Vector3::TransformNormal(
    const std::vector<Vector3>& source, const Matrix& matrix, std::vector<Vector3>& destination)
{
    const Matrix m = matrix;
    TransformArray(source, destination, [&m](Vector3 v) { return TransformNormal(v, m); });
}

void Vector3::TransformNormal(const std::vector<Vector3>& source, int sourceIndex, const Matrix& matrix,
    std::vector<Vector3>& destination, int destinationIndex, int length)
{
    const Matrix m = matrix;
    TransformArray(
        source, sourceIndex, destination, destinationIndex, length, [&m](Vector3 v) { return TransformNormal(v, m); });
}

}  // namespace Microsoft::Xna::Framework
