#pragma once

#include "framework/math/Vector3.h"

#include <algorithm>
#include <vector>

namespace OmbrixDravlin::Game {

// The order of the animated-block and model-cell lists: y, then z, then x.
inline bool PositionOrderedBefore(const Microsoft::Xna::Framework::Vector3& a,
                                  const Microsoft::Xna::Framework::Vector3& b)
{
    if (a.Y != b.Y) {
        return a.Y < b.Y;
    }
    if (a.Z != b.Z) {
        return a.Z < b.Z;
    }
    return a.X < b.X;
}

// Equal positions keep their order.
template <typename Positioned>
void SortByPosition(std::vector<Positioned>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const Positioned& a, const Positioned& b) {
        return PositionOrderedBefore(a.position, b.position);
    });
}

} // namespace OmbrixDravlin::Game
