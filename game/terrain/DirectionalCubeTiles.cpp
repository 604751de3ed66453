#include "game/terrain/DirectionalCubeTiles.h"

#include "game/terrain/SwatchUv.h"
#include "game/terrain/TerrainFaces.h"

#include <algorithm>
#include <cstdint>

namespace OmbrixDravlin::Game {

using VraEngine::Graphics::BoxFaceStyle;
using VraEngine::Graphics::BoxFaceStyles;
using VraEngine::Graphics::UvRect;

namespace {

struct SymmetricEntry {
    int blockType;
    bool topSwatch;
    bool bottomSwatch;
};

constexpr SymmetricEntry kSymmetricEntries[] = {
    {2, true, true}, {22, true, true}, {23, true, true}, {24, true, true}, {50, true, true},
    {52, true, true}, {86, true, true}, {30, true, true}, {31, true, true}, {193, true, true},
    {194, true, true}, {195, true, true}, {196, true, true}, {197, true, true}, {224, true, true},
    {225, true, true}, {226, true, true}, {227, true, true}, {228, true, true}, {232, true, true},
    {283, true, true}, {330, true, true}, {331, true, true}, {332, true, true}, {333, true, true},
    {25, true, false}, {26, true, false}, {27, true, false}, {29, true, false}, {44, true, false},
    {45, true, false}, {46, true, false}, {47, true, false}, {51, true, false}, {87, true, false},
    {88, true, false}, {89, true, false}, {90, true, false}, {154, true, false}, {155, true, false},
    {250, true, false}, {251, true, false}, {252, true, false}, {253, true, false}, {254, true, false},
    {255, true, false}, {256, true, false}, {257, true, false}, {258, true, false}, {259, true, false},
    {260, true, false}, {364, true, false}, {365, true, false}, {366, true, false},
    {107, false, true},
};

struct FanEntry {
    int blockType;
    std::uint8_t swatchFace;
    std::uint8_t hiddenFace;
    float swatchV;
    bool rotateTop;
    bool mirrorFace1;
};

constexpr FanEntry kFanEntries[] = {
    {126, 2, 3, 0.5f, false, true},
    {129, 3, 2, 0.5f, false, true},
    {132, 5, 4, 0.92f, false, false},
    {135, 4, 5, 0.08f, false, false},
};

struct DirectionalEntry {
    int blockType;
    int rule;
    std::uint8_t face;
    float swatchU;
    float swatchV; // negative: the face's default
};

constexpr DirectionalEntry kDirectionalEntries[] = {
    {3, 0, 0, 0.0625f, 0.047f}, {4, 0, 0, 0.0625f, 0.047f}, {5, 0, 0, 0.0625f, 0.047f},
    {6, 0, 0, 0.0625f, 0.047f}, {8, 0, 0, 0.0625f, 0.047f}, {9, 0, 0, 0.0625f, 0.047f},
    {10, 0, 0, 0.0625f, 0.047f}, {11, 0, 0, 0.0625f, 0.047f}, {12, 0, 0, 0.0625f, 0.047f},
    {13, 0, 0, 0.0625f, 0.047f}, {14, 0, 0, 0.0625f, 0.047f}, {48, 0, 0, 0.0625f, 0.047f},
    {186, 0, 0, 0.06f, 0.94f}, {187, 0, 0, 0.06f, 0.94f}, {188, 0, 0, 0.06f, 0.94f},
    {189, 0, 0, 0.06f, 0.94f}, {190, 0, 0, 0.06f, 0.94f}, {191, 0, 0, 0.06f, 0.94f},
    {192, 0, 0, 0.06f, 0.94f},
    {390, 0, 0, 0.5f, -1.0f}, {391, 0, 0, 0.5f, -1.0f}, {394, 0, 0, 0.5f, -1.0f},
    {395, 0, 0, 0.5f, -1.0f}, {396, 0, 0, 0.5f, -1.0f}, {397, 0, 0, 0.5f, -1.0f},
    {392, 0, 3, 0.5f, -1.0f},
    {393, 0, 2, 0.5f, -1.0f},
    {19, 1, 0, 0.5f, -1.0f}, {20, 1, 0, 0.5f, -1.0f}, {21, 1, 0, 0.5f, -1.0f},
    {28, 1, 0, 0.5f, -1.0f}, {74, 1, 0, 0.5f, -1.0f}, {75, 1, 0, 0.5f, -1.0f},
    {245, 2, 0, 0.5f, -1.0f},
    {66, 3, 0, 0.5f, -1.0f},
    {400, 4, 0, 0.5f, -1.0f},
    {49, 5, 2, 0.5f, -1.0f},
    {15, 6, 0, 0.5f, -1.0f}, {16, 6, 0, 0.5f, -1.0f}, {17, 6, 0, 0.5f, -1.0f}, {18, 6, 0, 0.5f, -1.0f},
};

template <typename Entry, std::size_t N>
const Entry* FindEntry(const Entry (&table)[N], int type)
{
    const auto found = std::find_if(std::begin(table), std::end(table),
        [type](const Entry& entry) { return entry.blockType == type; });
    return found == std::end(table) ? nullptr : found;
}

float DefaultSwatchV(int face)
{
    if (face == 4) {
        return kTopSwatchV;
    }
    return face == 5 ? kBottomSwatchV : kSideSwatchV;
}

void ConfigureSymmetric(const SymmetricEntry& entry, const UvRect& tile, BoxFaceStyles& faces)
{
    for (int face = 0; face < 4; ++face) {
        faces[face] = {true, tile};
    }
    faces[4] = entry.topSwatch ? BoxFaceStyle{true, SwatchUv(tile, kTopSwatchV, 0.5f)} : BoxFaceStyle{false, tile};
    faces[5] = entry.bottomSwatch ? BoxFaceStyle{true, SwatchUv(tile, kBottomSwatchV, 0.5f)}
                                  : BoxFaceStyle{false, tile};
}

void ConfigureFan(const FanEntry& entry, const UvRect& tile, BoxFaceStyles& faces)
{
    for (int face = 0; face < 6; ++face) {
        if (face == entry.swatchFace) {
            faces[face] = {true, SwatchUv(tile, entry.swatchV, 0.5f)};
        } else if (face == entry.hiddenFace) {
            faces[face].visible = false;
        } else {
            faces[face] = {true, tile};
        }
    }
    if (entry.rotateTop) {
        const UvRect top = faces[4].uv;
        faces[4].uv = {top.right, top.bottom, top.left, top.top};
    }
    if (entry.mirrorFace1) {
        std::swap(faces[1].uv.left, faces[1].uv.right);
    }
}

void ConfigureDirectional(const DirectionalEntry& entry, const UvRect& tile, BoxFaceStyles& faces, int facing)
{
    faces.fill(BoxFaceStyle{false, tile});
    const auto swatch = [&](int face) {
        return entry.swatchV >= 0.0f ? SwatchUv(tile, entry.swatchV, entry.swatchU)
                                     : SwatchUv(tile, DefaultSwatchV(face), 0.5f);
    };
    const auto showTile = [&](int face) { faces[face] = {true, tile}; };
    const auto showSwatch = [&](int face) { faces[face] = {true, swatch(face)}; };
    const int f = entry.face;
    switch (entry.rule) {
    case 0: {
        const int front = facing >= 0 && facing <= 3 ? facing : f;
        for (int face = 0; face < 6; ++face) {
            face == front ? showTile(face) : showSwatch(face);
        }
        break;
    }
    case 1:
        showTile(f);
        showSwatch(4);
        break;
    case 2:
        showTile(f);
        showSwatch(4);
        showSwatch(5);
        break;
    case 3:
        showTile(f);
        break;
    case 4:
        for (int face = 0; face < 6; ++face) {
            face == f || face == OppositeFace(f) ? showTile(face) : showSwatch(face);
        }
        break;
    case 5:
        for (int face = 0; face < 6; ++face) {
            face == f || face == OppositeFace(f) || face >= 4 ? showTile(face) : showSwatch(face);
        }
        break;
    case 6:
        showTile(f);
        showTile(OppositeFace(f));
        showSwatch(4);
        showSwatch(f <= 1 ? 2 : 0);
        break;
    default:
        break;
    }
}

void ConfigureGrassEdge(const UvRect& tile, const UvRect& second, BoxFaceStyles& faces)
{
    faces[0] = {true, tile};
    faces[1] = {true, tile};
    faces[2] = {true, second};
    faces[3] = {false, tile};
    faces[4] = {false, tile};
    faces[5] = {true, SwatchUv(tile, kBottomSwatchV, 0.5f)};
}

BoxFaceStyles ConfiguredForClosure(int type)
{
    BoxFaceStyles faces;
    faces.fill(BoxFaceStyle{true, UvRect{0.0f, 0.0f, 1.0f, 1.0f}});
    ConfigureDirectionalCubeFaces(type, UvRect{}, UvRect{}, faces, -1);
    return faces;
}

constexpr int kOpenSidesOnlyType = 200;

} // namespace

void ConfigureDirectionalCubeFaces(
    int type, const UvRect& tile, const UvRect& second, BoxFaceStyles& faces, int facing)
{
    if (type == kOpenSidesOnlyType) {
        for (int face = 0; face < 4; ++face) {
            faces[face] = {true, tile};
        }
        faces[4] = {false, tile};
        faces[5] = {false, tile};
    } else if (const SymmetricEntry* symmetric = FindEntry(kSymmetricEntries, type)) {
        ConfigureSymmetric(*symmetric, tile, faces);
    } else if (const FanEntry* fan = FindEntry(kFanEntries, type)) {
        ConfigureFan(*fan, tile, faces);
    } else if (const DirectionalEntry* directional = FindEntry(kDirectionalEntries, type)) {
        ConfigureDirectional(*directional, tile, faces, facing);
    } else if (type == 108 || type == 109) {
        ConfigureGrassEdge(tile, second, faces);
    }
}

bool IsClosedDirectionalCube(int type)
{
    if (type == kOpenSidesOnlyType) {
        return false;
    }
    const BoxFaceStyles faces = ConfiguredForClosure(type);
    return std::all_of(faces.begin(), faces.end(), [](const BoxFaceStyle& face) { return face.visible; });
}

bool DirectionalCubeFaceClosed(int type, int face)
{
    if (face < 0 || face > 5) {
        return false;
    }
    if (type == kOpenSidesOnlyType) {
        return face <= 3;
    }
    return ConfiguredForClosure(type)[static_cast<std::size_t>(face)].visible;
}

int SingleTexturedSide(int type, int blocked, const std::array<int, 4>& openness)
{
    const auto entry = std::find_if(std::begin(kDirectionalEntries), std::end(kDirectionalEntries),
        [type](const DirectionalEntry& candidate) { return candidate.blockType == type && candidate.rule == 0; });
    if (entry == std::end(kDirectionalEntries)) {
        return -1;
    }
    const int f = entry->face;
    const auto isBlocked = [blocked](int face) { return (blocked & (1 << face)) != 0; };
    if (f <= 3 && !isBlocked(f)) {
        return f;
    }
    int candidate = -1;
    for (int face = 0; face < 4; ++face) {
        if (isBlocked(face)) {
            continue;
        }
        if (candidate < 0 || openness[static_cast<std::size_t>(face)] > openness[static_cast<std::size_t>(candidate)]) {
            candidate = face;
        }
    }
    return candidate < 0 ? f : candidate;
}

} // namespace OmbrixDravlin::Game
