#include "game/objects/ObjectIcons.h"

#include "game/objects/IconWalkTables.h"

#include <array>
#include <cstddef>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::array<int, 70> kClear = {
    40, 40, 40, 40, 41, 41, 41, 41, 40, 40, 40, 40, 40, 40, 40, 41,
    41, 41, 40, 40, 40, 40, 40, 40, 40, 41, 41, 41, 40, 40, 42, 42,
    42, 43, 43, 43, 44, 44, 44, 45, 45, 45, 46, 46, 47, 47, 46, 46,
    47, 47, 46, 46, 47, 47, 46, 46, 47, 47, 46, 46, 47, 47, 46, 46,
    47, 47, 46, 46, 47, 47,
};

constexpr std::array<int, 90> kElectro = {
    266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267,
    266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 40, 40,
    40, 40, 41, 41, 41, 41, 40, 40, 40, 40, 40, 40, 40, 41, 41, 41,
    40, 40, 40, 40, 40, 40, 40, 41, 41, 41, 40, 40, 42, 42, 42, 43,
    43, 43, 44, 44, 44, 45, 45, 45, 46, 46, 47, 47, 46, 46, 47, 47,
    46, 46, 47, 47, 46, 46, 47, 47, 46, 46,
};

constexpr std::array<int, 20> kInvert = {
    187, 187, 187, 188, 189, 190, 191, 192, 193, 194, 187, 187, 187, 194, 193, 192,
    191, 190, 189, 188,
};

constexpr std::array<int, 8> kPower = {
    136, 137, 138, 139, 140, 141, 142, 143,
};

constexpr std::array<int, 34> kSkate = {
    129, 129, 129, 129, 130, 130, 130, 131, 131, 132, 132, 133, 133, 134, 134, 134,
    135, 135, 135, 135, 134, 134, 134, 133, 133, 132, 132, 131, 131, 131, 130, 130,
    130, 130,
};

constexpr std::array<int, 12> kCleGeneric = {
    122, 123, 124, 125, 126, 127, 128, 127, 126, 125, 124, 123,
};

constexpr std::array<int, 12> kCle1 = {
    209, 210, 211, 212, 213, 214, 215, 214, 213, 212, 211, 210,
};

constexpr std::array<int, 12> kCle2 = {
    220, 221, 222, 221, 220, 219, 218, 217, 216, 217, 218, 219,
};

constexpr std::array<int, 12> kCle3 = {
    229, 228, 227, 226, 225, 224, 223, 224, 225, 226, 227, 228,
};

constexpr std::array<int, 6> kChenille = {
    311, 312, 313, 314, 315, 316,
};

constexpr std::array<int, 6> kChenillei = {
    316, 315, 314, 313, 312, 311,
};

constexpr std::array<int, 26> kFollow1 = {
    256, 256, 256, 257, 257, 258, 259, 260, 261, 262, 263, 264, 264, 265, 265, 265,
    264, 264, 263, 262, 261, 260, 259, 258, 257, 257,
};

constexpr std::array<int, 5> kFollow2 = {
    256, 258, 260, 262, 264,
};

constexpr std::array<int, 16> kShield = {
    144, 145, 146, 147, 148, 149, 150, 151, 266, 267, 268, 269, 270, 271, 272, 273,
};

constexpr std::array<int, 20> kShieldTrack = {
    274, 275, 276, 277, 278, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284,
    285, 286, 287, 288,
};

constexpr std::array<int, 24> kMagicTrack = {
    152, 153, 154, 155, 156, 152, 153, 154, 155, 156, 157, 158, 159, 160, 157, 158,
    159, 160, 161, 162, 163, 164, 165, 166,
};

constexpr std::array<int, 11> kTresorTrack = {
    166, 165, 164, 163, 162, 161, 162, 163, 164, 165, 166,
};

constexpr std::array<int, 25> kGlu = {
    168, 168, 169, 169, 170, 170, 171, 171, 170, 170, 169, 169, 168, 168, 169, 169,
    169, 168, 168, 169, 169, 170, 170, 169, 168,
};

constexpr std::array<int, 45> kTentacule = {
    86, 85, 84, 83, 84, 85, 86, -1, 86, 85, 84, 83, 82, 81, 80, 79,
    78, 77, 76, 75, 74, 73, 72, 71, 70, 70, 70, 70, 71, 72, 73, 74,
    75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, -1,
};

constexpr std::array<int, 7> kPlouf = {
    99, 100, 101, 102, 101, 100, 99,
};

constexpr std::array<int, 3> kTiplouf = {
    244, 99, 244,
};

constexpr std::array<int, 20> kBubble = {
    103, 104, 105, 106, 104, 103, 106, 105, 103, 104, 103, 105, 106, 103, 105, 106,
    103, 104, 106, 105,
};

constexpr std::array<int, 13> kSploutch2 = {
    -1, -1, -1, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99,
};

constexpr std::array<int, 18> kSploutch3 = {
    -1, -1, -1, -1, -1, -1, -1, -1, 90, 91, 92, 93, 94, 95, 96, 97,
    98, 99,
};

constexpr std::array<int, 39> kExplo1 = {
    0, 0, 1, 1, 2, 2, 3, 3, 4, 3, 4, 4, 3, 4, 3, 3,
    4, 4, 5, 5, 4, 5, 6, 5, 6, 6, 5, 5, 6, 7, 7, 8,
    8, 9, 9, 10, 10, 11, 11,
};

constexpr std::array<int, 20> kExplo2 = {
    12, -1, 13, 14, -1, 15, 13, -1, 14, 15, 12, -1, 13, 15, 14, 14,
    -1, 14, 15, 13,
};

constexpr std::array<int, 20> kExplo3 = {
    32, 32, 34, 34, 32, 32, 34, 34, 32, 32, 34, 34, 32, 32, 35, 35,
    32, 32, 35, 35,
};

constexpr std::array<int, 9> kExplo4 = {
    12, 13, 14, 15, 7, 8, 9, 10, 11,
};

constexpr std::array<int, 12> kExplo5 = {
    54, -1, 55, -1, 56, -1, 57, -1, 58, -1, 59, -1,
};

constexpr std::array<int, 6> kExplo6 = {
    54, 55, 56, 57, 58, 59,
};

constexpr std::array<int, 5> kExplo8 = {
    7, 8, 9, 10, 11,
};

constexpr std::array<int, 128> kExplo7 = {
    60, 61, -1, 63, 64, 65, 62, 64, 62, 60, 62, -1, 65, -1, 60, 65,
    63, 61, 62, -1, 64, 65, -1, 62, 64, 61, 62, 63, -1, 65, 60, -1,
    65, -1, 63, 65, -1, 61, 60, 65, 62, 63, 64, -1, 62, 63, -1, 62,
    62, 60, 62, -1, 65, -1, 60, 65, 64, 61, 62, 63, -1, 65, 60, -1,
    63, 61, 62, -1, 64, 65, -1, 62, 62, 60, 62, -1, 65, -1, 60, 65,
    60, 61, -1, 63, 64, 65, 62, 64, 63, 61, 62, -1, 64, 65, -1, 62,
    60, 61, -1, 63, 64, 65, 62, 64, -1, 60, -1, -1, 65, -1, 60, -1,
    63, -1, 62, -1, -1, 65, -1, -1, -1, 61, -1, -1, -1, 60, -1, -1,
};

constexpr std::array<int, 100> kDynamiteFuse = {
    253, 252, 254, 252, 252, 255, 252, 254, 253, 252, 253, 254, 255, 252, 255, 253,
    252, 254, 252, 255, 253, 254, 252, 253, 255, 254, 255, 252, 253, 254, 255, 252,
    253, 254, 255, 254, 254, 253, 254, 255, 253, 252, 255, 254, 255, 253, 252, 254,
    253, 255, 253, 254, 252, 253, 255, 254, 252, 255, 253, 254, 255, 253, 252, 254,
    255, 254, 252, 253, 254, 255, 253, 254, 255, 254, 255, 253, 252, 254, 253, 255,
    253, 254, 255, 253, 255, 254, 255, 252, 253, 254, 255, 253, 253, 254, 255, 254,
    252, 253, 254, 255,
};

template <std::size_t N>
int FrameAt(const std::array<int, N>& table, int index)
{
    return table[static_cast<std::size_t>(index) % N];
}

// Shown only while it appears and again while it crumbles away.
int OneShotEffectIcon(int phase)
{
    if (phase >= 16 && phase <= 27)
        return 367 + (phase - 16) / 2;
    if (phase >= 140 && phase <= 151)
        return 442 - phase / 2;
    return -1;
}

int TreasureIcon(int phase)
{
    const int q = (phase / 3) % 22;
    return q < 11 ? q : 22 - q;
}

} // namespace

int ResolveObjectIconFrame(Def::ObjectType type, int phase)
{
    using namespace IconWalkTables;
    const int p = phase;
    switch (type) {
    case 1: return 29;
    case 2: return 12 + (p / 2) % 9;
    case 3: return 48 + (p / 2) % 9;
    case 4: return FrameAt(kBulldozer, p / 9);
    case 5: return TreasureIcon(p);
    case 6: return 21 + (p / 4) % 8;
    case 7: return 29 + (p / 3) % 8;
    case 8: return FrameAt(kExplo1, p);
    case 9: return FrameAt(kExplo2, p);
    case 10: return FrameAt(kExplo3, p);
    case 11: return FrameAt(kExplo4, p);
    case 12: return 32;
    case 13: return 68;
    case 14: return FrameAt(kPlouf, p / 2);
    case 15: return FrameAt(kBubble, p / 2);
    case 16: return 69 + p % 9;
    case 17: return FrameAt(kFish, p / 6);
    case 19: return 89;
    case 20: return FrameAt(kBird, p / 6);
    case 21: return FrameAt(kCleGeneric, p / 3);
    case 23: return 176;
    case 24: return FrameAt(kSkate, p);
    case 25: return FrameAt(kShield, p / 2);
    case 26: return FrameAt(kPower, p / 2);
    case 27: return FrameAt(kMagicTrack, p);
    case 28: return 167;
    case 29: return 177;
    case 30: return 178;
    case 31: return 238 + (p / 2) % 6;
    case 32: return FrameAt(kMirvohLeft, p / 6);
    case 33: return FrameAt(kMirvot, p / 6);
    case 34: return FrameAt(kGlu, p);
    case 35: return FrameAt(kTiplouf, p / 2);
    case 36: return 179 + (p / 2) % 8;
    case 37: return FrameAt(kClear, p);
    case 38: return FrameAt(kElectro, p);
    case 39: return FrameAt(kTresorTrack, p);
    case 40: return FrameAt(kInvert, p / 2);
    case 41: return 179 + (p / 2) % 8;
    case 42: return 186 - (p / 2) % 8;
    case 44: return FrameAt(kGuepeLeft, p / 6);
    case 46: return 208;
    case 47: return FrameAt(kChenille, p);
    case 48: return FrameAt(kChenillei, p);
    case 49: return FrameAt(kCle1, p / 3);
    case 50: return FrameAt(kCle2, p / 3);
    case 51: return FrameAt(kCle3, p / 3);
    case 52: return OneShotEffectIcon(p);
    case 53: return FrameAt(kTentacule, p / 2);
    case 54: return FrameAt(kCreature, p / 6);
    case 55: return 252;
    case 56: return FrameAt(kDynamiteFuse, p);
    case 57: return FrameAt(kShieldTrack, p);
    case 90: return FrameAt(kExplo5, p);
    case 91: return FrameAt(kExplo6, p);
    case 92: return FrameAt(kExplo7, p);
    case 93: return FrameAt(kExplo8, p);
    case 96: return FrameAt(kFollow1, p);
    case 97: return FrameAt(kFollow2, p);
    case 98: return 90 + p % 10;
    case 99: return FrameAt(kSploutch2, p);
    case 100: return FrameAt(kSploutch3, p);
    case 200:
    case 201:
    case 202:
    case 203: return 257 + p % 6;
    default: return 0;
    }
}

} // namespace OmbrixDravlin::Game
