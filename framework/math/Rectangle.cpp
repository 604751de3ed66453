#include "framework/math/Rectangle.h"

namespace Microsoft::Xna::Framework {

bool Rectangle::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Rectangle>(&other);
    return value != nullptr && Equals(*value);
}

std::string Rectangle::ToString() const
{
    return "{X:" + std::to_string(X) + " Y:" + std::to_string(Y) + " Width:" + std::to_string(Width)
        + " Height:" + std::to_string(Height) + "}";
}

std::string Rectangle::getDebugDisplayStringProperty() const
{
    return std::to_string(X) + " " + std::to_string(Y) + " " + std::to_string(Width) + " " + std::to_string(Height);
}

}  // namespace Microsoft::Xna::Framework
