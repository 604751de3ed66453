#include "game/objects/ObjectIcons.h"

#include "game/objects/ObjectDefinitionRegistry.h"

namespace OmbrixDravlin::Game {
namespace {

struct SheetGeometry {
    int cell;
    int width;
    int height;
};

constexpr int kIconsPerRow = 10;
constexpr SheetGeometry kElementSheet = {60, 600, 1740};
constexpr SheetGeometry kMirvoSheet = {60, 600, 2040};
constexpr SheetGeometry kExploSheet = {144, 1440, 1440};

IconUv CellUv(const SheetGeometry& sheet, int icon)
{
    const int column = icon % kIconsPerRow;
    const int row = icon / kIconsPerRow;
    const auto width = static_cast<float>(sheet.width);
    const auto height = static_cast<float>(sheet.height);
    return {static_cast<float>(sheet.cell * column) / width, static_cast<float>(sheet.cell * row) / height,
            static_cast<float>(sheet.cell * (column + 1)) / width, static_cast<float>(sheet.cell * (row + 1)) / height};
}

const ObjectDefinition& DefinitionOf(Def::ObjectType type)
{
    return ObjectDefinitionRegistry::Instance().Get(type);
}

} // namespace

int GetObjIcon(Def::ObjectType type, int phase)
{
    return ObjectDefinitionRegistry::Instance().Resolve(type, phase, 0).icon;
}

bool IsUniformCubeObject(Def::ObjectType type)
{
    return DefinitionOf(type).shape == 2;
}

bool IsObjectMPngSourced(Def::ObjectType type)
{
    const ObjectDefinition& definition = DefinitionOf(type);
    return definition.shape == 1 && definition.sheet == 2;
}

bool IsExploPngSourced(Def::ObjectType type)
{
    return DefinitionOf(type).sheet == 3;
}

bool IsMirvoPngSourced(Def::ObjectType type)
{
    const int sheet = DefinitionOf(type).sheet;
    return sheet >= 4 && sheet <= 6;
}

bool UsesMirvo1Texture(Def::ObjectType type)
{
    const int sheet = DefinitionOf(type).sheet;
    return sheet == 5 || sheet == 6;
}

bool IsMirvoPngSourcedAtPhase(Def::ObjectType type, int phase)
{
    const int sheet = ObjectDefinitionRegistry::Instance().Resolve(type, phase, 0).sheet;
    return sheet == 4 || sheet == 5;
}

IconUv GetElementIconUv(int icon)
{
    return CellUv(kElementSheet, icon);
}

IconUv GetMirvoIconUv(int icon)
{
    return CellUv(kMirvoSheet, icon);
}

IconUv GetExploIconUv(int icon)
{
    return CellUv(kExploSheet, icon);
}

IconUv GetBigDecorIconUv(int icon)
{
    return CellUv(kExploSheet, icon);
}

} // namespace OmbrixDravlin::Game
