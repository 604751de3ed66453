#include "framework/math/Vector2.h"

#include "framework/math/ArrayTransform.h"
#include "framework/math/DebugNumberText.h"
#include "framework/math/FormatXnaSingle.h"
#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "runtime/NotFiniteNumberException.h"

#include <cmath>

namespace Microsoft::Xna::Framework {

using VRA::Internal::Math::TransformArray;

bool Vector2::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Vector2>(&other);
    return value != nullptr && Equals(*value);
}

std::string Vector2::ToString() const
{
    return VRA::Internal::Math::FormatXnaComponents({{"X", X}, {"Y", Y}});
}

std::string Vector2::getDebugDisplayStringProperty() const
{
    return VRA::Internal::Math::FormatDebugSingles({X, Y});
}

void Vector2::CheckForNaNs() const
{
    if (std::isnan(X) || std::isnan(Y)) {
        throw System::NotFiniteNumberException("Vector2 contains NaNs!");
    }
}

void Vector2::Transform(const std::vector<Vector2>& source, const Matrix& matrix, std::vector<Vector2>& destination)
{
    const Matrix m = matrix;
    TransformArray(source, destination, [&m](Vector2 v) { return Transform(v, m); });
}

void Vector2::Transform(const std::vector<Vector2>& source, int sourceIndex, const Matrix& matrix,
    std::vector<Vector2>& destination, int destinationIndex, int length)
{
    const Matrix m = matrix;
    TransformArray(
        source, sourceIndex, destination, destinationIndex, length, [&m](Vector2 v) { return Transform(v, m); });
}

void Vector2::Transform(
    const std::vector<Vector2>& source, const Quaternion& rotation, std::vector<Vector2>& destination)
{
    const VRA::Internal::Math::QuaternionRotation r(rotation);
    TransformArray(source, destination, [&r](Vector2 v) { return r.Rotate(v); });
}

void Vector2::Transform(const std::vector<Vector2>& source, int sourceIndex, const Quaternion& rotation,
    std::vector<Vector2>& destination, int destinationIndex, int length)
{
    const VRA::Internal::Math::QuaternionRotation r(rotation);
    TransformArray(source, sourceIndex, destination, destinationIndex, length, [&r](Vector2 v) { return r.Rotate(v); });
}

void Vector2::TransformNormal(
    const std::vector<Vector2>& source, const Matrix& matrix, std::vector<Vector2>& destination)
{
    const Matrix m = matrix;
    TransformArray(source, destination, [&m](Vector2 v) { return TransformNormal(v, m); });
}

void Vector2::TransformNormal(const std::vector<Vector2>& source, int sourceIndex, const Matrix& matrix,
    std::vector<Vector2>& destination, int destinationIndex, int length)
{
    const Matrix m = matrix;
    TransformArray(
        source, sourceIndex, destination, destinationIndex, length, [&m](Vector2 v) { return TransformNormal(v, m); });
}

}  // namespace Microsoft::Xna::Framework
