#include "game/objects/ObjectIcons.h"

#include "game/objects/IconWalkTables.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace OmbrixDravlin::Game {
namespace {

enum class FacingMotion { TurnToRight, TurnToLeft, WalkRight, WalkLeft };

// Motion 1 turns, 3 turns back, 4 walks the other way; a mirrored walker
// swaps right for left.
FacingMotion FacingFor(bool mirrored, int motion)
{
    switch (motion) {
    case 1: return mirrored ? FacingMotion::TurnToLeft : FacingMotion::TurnToRight;
    case 3: return mirrored ? FacingMotion::TurnToRight : FacingMotion::TurnToLeft;
    case 4: return mirrored ? FacingMotion::WalkRight : FacingMotion::WalkLeft;
    default: return mirrored ? FacingMotion::WalkLeft : FacingMotion::WalkRight;
    }
}

template <std::size_t Turn, std::size_t Walk>
int FamilyIcon(const std::array<int, Turn>& turnToRight, const std::array<int, Turn>& turnToLeft,
               const std::array<int, Walk>& right, const std::array<int, Walk>& left, bool mirrored, int motion,
               int phase)
{
    const auto index = static_cast<std::size_t>(std::max(phase, 0));
    switch (FacingFor(mirrored, motion)) {
    case FacingMotion::TurnToRight: return turnToRight[index % Turn];
    case FacingMotion::TurnToLeft: return turnToLeft[index % Turn];
    case FacingMotion::WalkLeft: return left[index % Walk];
    case FacingMotion::WalkRight: break;
    }
    return right[index % Walk];
}

} // namespace

int GetBulldozerIcon(bool mirrored, int motion, int phase)
{
    static constexpr std::array<int, 22> kTurnToRight = {
        66, 65, 65, 65, 64, 64, 64, 63, 63, 62, 62, 61, 61, 60, 60, 60,
        59, 59, 59, 58, 58, 58,
    };
    static constexpr std::array<int, 22> kTurnToLeft = {
        58, 59, 59, 59, 60, 60, 60, 61, 61, 62, 62, 63, 63, 64, 64, 64,
        65, 65, 65, 66, 66, 66,
    };
    static constexpr std::array<int, 8> kRight = {
        58, 58, 57, 57, 58, 58, 59, 59,
    };
    return FamilyIcon(kTurnToRight, kTurnToLeft, kRight, IconWalkTables::kBulldozer, mirrored, motion, phase);
}

int GetFishIcon(bool mirrored, int motion, int phase)
{
    static constexpr std::array<int, 48> kTurnToRight = {
        82, 82, 83, 83, 88, 88, 87, 87, 86, 86, 85, 85, 84, 84, 79, 79,
        79, 79, 80, 80, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 83, 83,
        82, 82, 83, 83, 88, 88, 87, 87, 86, 86, 85, 85, 84, 84, 79, 79,
    };
    static constexpr std::array<int, 48> kTurnToLeft = {
        79, 79, 80, 80, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 83, 83,
        82, 82, 83, 83, 88, 88, 87, 87, 86, 86, 85, 85, 84, 84, 79, 79,
        79, 79, 80, 80, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 83, 83,
    };
    static constexpr std::array<int, 8> kRight = {
        79, 79, 78, 78, 79, 79, 80, 80,
    };
    return FamilyIcon(kTurnToRight, kTurnToLeft, kRight, IconWalkTables::kFish, mirrored, motion, phase);
}

int GetBirdIcon(bool mirrored, int motion, int phase)
{
    static constexpr std::array<int, 10> kTurnToRight = {
        114, 115, 116, 117, 118, 119, 120, 121, 97, 97,
    };
    static constexpr std::array<int, 10> kTurnToLeft = {
        106, 107, 108, 109, 110, 111, 112, 113, 105, 105,
    };
    static constexpr std::array<int, 8> kRight = {
        90, 91, 92, 93, 94, 95, 96, 97,
    };
    return FamilyIcon(kTurnToRight, kTurnToLeft, kRight, IconWalkTables::kBird, mirrored, motion, phase);
}

int GetWaspIcon(bool mirrored, int motion, int phase)
{
    static constexpr std::array<int, 5> kTurnToRight = {
        203, 204, 205, 206, 207,
    };
    static constexpr std::array<int, 5> kTurnToLeft = {
        207, 206, 205, 204, 203,
    };
    static constexpr std::array<int, 6> kRight = {
        199, 200, 201, 202, 201, 200,
    };
    return FamilyIcon(kTurnToRight, kTurnToLeft, kRight, IconWalkTables::kGuepeLeft, mirrored, motion, phase);
}

int GetMirvohIcon(bool mirrored, int motion, int phase)
{
    static constexpr std::array<int, 26> kTurnToRight = {
        75, 75, 74, 74, 73, 73, 72, 72, 71, 71, 63, 63, 274, 274, 271, 271,
        271, 271, 272, 272, 273, 273, 273, 273, 274, 274,
    };
    static constexpr std::array<int, 26> kTurnToLeft = {
        71, 71, 72, 72, 73, 73, 74, 74, 75, 75, 68, 68, 275, 275, 271, 271,
        271, 271, 272, 272, 273, 273, 273, 273, 275, 275,
    };
    static constexpr std::array<int, 8> kRight = {
        61, 62, 63, 62, 61, 64, 65, 64,
    };
    return FamilyIcon(kTurnToRight, kTurnToLeft, kRight, IconWalkTables::kMirvohLeft, mirrored, motion, phase);
}

int GetMirvotIcon(bool mirrored, int motion, int phase)
{
    static constexpr std::array<int, 24> kTurnToRight = {
        249, 249, 252, 252, 249, 249, 249, 248, 247, 246, 245, 244, 243, 242, 241, 240,
        239, 238, 238, 238, 251, 251, 238, 238,
    };
    static constexpr std::array<int, 24> kTurnToLeft = {
        238, 238, 251, 251, 238, 238, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247,
        248, 249, 249, 249, 252, 252, 249, 249,
    };
    static constexpr std::array<int, 8> kRight = {
        238, 238, 237, 237, 238, 238, 239, 239,
    };
    return FamilyIcon(kTurnToRight, kTurnToLeft, kRight, IconWalkTables::kMirvot, mirrored, motion, phase);
}

int GetCreatureIcon(int motion, int phase)
{
    static constexpr std::array<int, 152> kTurn = {
        244, 244, 244, 244, 244, 244, 244, 244, 243, 243, 242, 242, 242, 242, 242, 242,
        242, 242, 243, 243, 244, 244, 245, 245, 246, 246, 246, 246, 246, 246, 246, 246,
        245, 245, 244, 244, 243, 243, 242, 242, 242, 242, 242, 242, 243, 243, 244, 244,
        245, 245, 246, 246, 246, 246, 246, 246, 245, 245, 244, 244, 243, 243, 242, 242,
        242, 242, 243, 243, 244, 244, 245, 245, 246, 246, 246, 246, 245, 245, 244, 244,
        243, 243, 242, 242, 243, 243, 244, 244, 245, 245, 246, 246, 245, 245, 244, 244,
        243, 243, 242, 242, 242, 242, 243, 243, 244, 244, 245, 245, 246, 246, 246, 246,
        245, 245, 244, 244, 243, 243, 242, 242, 242, 242, 242, 242, 243, 243, 244, 244,
        245, 245, 246, 246, 246, 246, 246, 246, 245, 245, 244, 244, 244, 244, 244, 244,
        244, 244, 244, 244, 244, 244, 244, 244,
    };
    const auto index = static_cast<std::size_t>(std::max(phase, 0));
    if (motion == 1 || motion == 3)
        return kTurn[index % kTurn.size()];
    const auto& kWalk = IconWalkTables::kCreature;
    return kWalk[index % kWalk.size()];
}

} // namespace OmbrixDravlin::Game
