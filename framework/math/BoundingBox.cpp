#include "framework/math/BoundingBox.h"

namespace Microsoft::Xna::Framework {

bool BoundingBox::Equals(const BoundingBox& other) const
{
    return Min == other.Min && Max == other.Max;
}

}  // namespace Microsoft::Xna::Framework
