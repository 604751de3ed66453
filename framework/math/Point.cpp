#include "framework/math/Point.h"

#include "runtime/DivideByZeroException.h"

namespace Microsoft::Xna::Framework {

namespace {

std::int32_t divide(std::int32_t dividend, std::int32_t divisor)
{
    if (divisor == 0) {
        throw System::DivideByZeroException();
    }
    if (divisor == -1) {
        return VRA::Internal::Math::WrapSubtract(0, dividend);
    }
    return dividend / divisor;
}

}  // namespace

Point operator/(Point a, Point b)
{
    return {divide(a.X, b.X), divide(a.Y, b.Y)};
}

bool Point::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Point>(&other);
    return value != nullptr && Equals(*value);
}

std::string Point::ToString() const
{
    return "{X:" + std::to_string(X) + " Y:" + std::to_string(Y) + "}";
}

std::string Point::getDebugDisplayStringProperty() const
{
    return std::to_string(X) + " " + std::to_string(Y);
}

}  // namespace Microsoft::Xna::Framework
