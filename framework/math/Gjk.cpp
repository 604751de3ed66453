#include "framework/math/Gjk.h"

#include "framework/math/MathHelper.h"

#include <cstddef>

namespace VRA::Internal::Math {

namespace {

constexpr std::int32_t fullSet = 15;

constexpr std::int32_t bitOf(int slot)
{
    return std::int32_t{1} << slot;
}

// Calls visit(slot, position) for each member of the set, lowest slot first.
template <typename Visit>
void forEachMember(std::int32_t set, Visit visit)
{
    int position = 0;
    for (std::int32_t packed = Gjk::Indices[static_cast<std::size_t>(set)]; packed != 0; packed >>= 3) {
        visit(static_cast<int>(packed & 7) - 1, position++);
    }
}

// Products and sums in double, rounded once.
float weightedSum(float weight1, float dot1, float weight2, float dot2)
{
    return static_cast<float>(double(weight1) * double(dot1) + double(weight2) * double(dot2));
}

float weightedSum(float weight1, float dot1, float weight2, float dot2, float weight3, float dot3)
{
    return static_cast<float>(
        (double(weight1) * double(dot1) + double(weight2) * double(dot2)) + double(weight3) * double(dot3));
}

}  // namespace

void Gjk::AddSupportPoint(const Vector3& point)
{
    const std::int32_t members = simplexMask;
    const int slot = static_cast<int>(Indices[static_cast<std::size_t>(members ^ fullSet)] & 7) - 1;
    const std::int32_t slotBit = bitOf(slot);
    simplexPoints[slot] = point;
    pointLengthsSq[slot] = Vector3::Dot(point, point);
    StoreEdges(slot, members);
    UpdateSubdeterminants(slot, members);
    if ((members | slotBit) == fullSet) {
        UpdateFullSetSubdeterminants();
    }

    const std::int32_t candidates = members | slotBit;
    for (std::int32_t subset = members; subset >= 1; --subset) {
        if ((subset & ~candidates) != 0) {
            continue;
        }
        if (IsAcceptable(subset | slotBit, candidates)) {
            UseSubset(subset | slotBit);
            return;
        }
    }
    if (IsAcceptable(slotBit, candidates)) {
        simplexMask = slotBit;
        closestPoint = point;
        maxPointLengthSq = pointLengthsSq[slot];
    }
}

void Gjk::StoreEdges(int slot, std::int32_t members)
{
    forEachMember(members, [&](int i, int) {
        const Vector3 edge = simplexPoints[i] - simplexPoints[slot];
        edgeVectors[i][slot] = edge;
        edgeVectors[slot][i] = -edge;
        const float lengthSq = Vector3::Dot(edge, edge);
        edgeLengthsSq[slot][i] = lengthSq;
        edgeLengthsSq[i][slot] = lengthSq;
    });
}

// Johnson's recursion for every subset that holds the new slot k: the
// sub-determinant of member j of X + {j} sums those of X, each times
// (y_a - y_j) . y_i, with a the member of X on the shorter edge to j.
void Gjk::UpdateSubdeterminants(int k, std::int32_t members)
{
    const std::int32_t kBit = bitOf(k);
    const Vector3* p = simplexPoints;
    subdeterminants[kBit][k] = 1.0f;
    forEachMember(members, [&](int i, int position) {
        const std::int32_t iBit = bitOf(i);
        const std::int32_t pair = iBit | kBit;
        subdeterminants[pair][i] = Vector3::Dot(edgeVectors[k][i], p[k]);
        subdeterminants[pair][k] = Vector3::Dot(edgeVectors[i][k], p[i]);
        forEachMember(members, [&](int j, int earlier) {
            if (earlier >= position) {
                return;
            }
            const std::int32_t jBit = bitOf(j);
            float(&triple)[4] = subdeterminants[pair | jBit];
            const float(&withoutJ)[4] = subdeterminants[pair];
            const float(&withoutI)[4] = subdeterminants[jBit | kBit];
            const float(&withoutK)[4] = subdeterminants[iBit | jBit];

            int a = edgeLengthsSq[i][j] < edgeLengthsSq[k][j] ? i : k;
            triple[j] = weightedSum(withoutJ[i], Vector3::Dot(edgeVectors[a][j], p[i]), withoutJ[k],
                Vector3::Dot(edgeVectors[a][j], p[k]));
            a = edgeLengthsSq[j][i] < edgeLengthsSq[k][i] ? j : k;
            triple[i] = weightedSum(withoutI[j], Vector3::Dot(edgeVectors[a][i], p[j]), withoutI[k],
                Vector3::Dot(edgeVectors[a][i], p[k]));
            a = edgeLengthsSq[i][k] < edgeLengthsSq[j][k] ? i : j;
            triple[k] = weightedSum(withoutK[j], Vector3::Dot(edgeVectors[a][k], p[j]), withoutK[i],
                Vector3::Dot(edgeVectors[a][k], p[i]));
        });
    });
}

void Gjk::UpdateFullSetSubdeterminants()
{
    const Vector3* p = simplexPoints;
    for (int m = 0; m < 4; ++m) {
        const std::int32_t rest = fullSet ^ bitOf(m);
        int others[3];
        forEachMember(rest, [&](int slot, int position) { others[position] = slot; });
        const auto [o1, o2, o3] = others;
        const float l1 = edgeLengthsSq[o1][m];
        const float l2 = edgeLengthsSq[o2][m];
        const float l3 = edgeLengthsSq[o3][m];
        const int a = l1 < l2 ? (l1 < l3 ? o1 : o3) : (l2 < l3 ? o2 : o3);
        const float(&withoutM)[4] = subdeterminants[rest];
        subdeterminants[fullSet][m] = weightedSum(withoutM[o1], Vector3::Dot(edgeVectors[a][m], p[o1]), withoutM[o2],
            Vector3::Dot(edgeVectors[a][m], p[o2]), withoutM[o3], Vector3::Dot(edgeVectors[a][m], p[o3]));
    }
}

// The subset's hull holds the point nearest the origin: its own weights are
// positive and adding any other candidate would not help. A NaN passes.
bool Gjk::IsAcceptable(std::int32_t subset, std::int32_t candidates) const
{
    bool acceptable = true;
    forEachMember(candidates, [&](int i, int) {
        const std::int32_t iBit = bitOf(i);
        if ((subset & iBit) != 0) {
            if (subdeterminants[subset][i] <= 0.0f) {
                acceptable = false;
            }
        } else if (subdeterminants[subset | iBit][i] > 0.0f) {
            acceptable = false;
        }
    });
    return acceptable;
}

void Gjk::UseSubset(std::int32_t subset)
{
    simplexMask = subset;
    maxPointLengthSq = 0.0f;
    float weight = 0.0f;
    Vector3 sum = Vector3::Zero;
    forEachMember(subset, [&](int i, int) {
        weight += subdeterminants[subset][i];
        sum += simplexPoints[i] * subdeterminants[subset][i];
        maxPointLengthSq = Microsoft::Xna::Framework::MathHelper::Max(maxPointLengthSq, pointLengthsSq[i]);
    });
    closestPoint = sum / weight;
}

}  // namespace VRA::Internal::Math
