#pragma once

#include "framework/math/Vector3.h"

#include <array>
#include <cstdint>

namespace VRA::Internal::Math {

// The simplex of a convex overlap test: up to four points of the Minkowski
// difference, reduced with Johnson's sub-determinants to the face nearest the
// origin. One lives on the stack for one test and starts all zero.
class Gjk {
public:
    using Vector3 = Microsoft::Xna::Framework::Vector3;

    // The members of each 4-bit slot set, lowest first, three bits each as
    // slot index + 1.
    static constexpr std::array<std::int32_t, 16> Indices{
        0, 1, 2, 17, 3, 25, 26, 209, 4, 33, 34, 273, 35, 281, 282, 2257};

    Vector3 simplexPoints[4]{};
    float pointLengthsSq[4]{};
    Vector3 edgeVectors[4][4]{};
    float edgeLengthsSq[4][4]{};
    float subdeterminants[16][4]{};
    std::int32_t simplexMask = 0;
    Vector3 closestPoint;
    float maxPointLengthSq = 0.0f;

    // Adds a point to a simplex of at most three and shrinks it to the subset
    // whose hull holds the point nearest the origin. Must not be called once
    // simplexMask is 15.
    void AddSupportPoint(const Vector3& point);

private:
    void StoreEdges(int slot, std::int32_t members);
    void UpdateSubdeterminants(int slot, std::int32_t members);
    void UpdateFullSetSubdeterminants();
    bool IsAcceptable(std::int32_t subset, std::int32_t candidates) const;
    void UseSubset(std::int32_t subset);
};

}  // namespace VRA::Internal::Math
