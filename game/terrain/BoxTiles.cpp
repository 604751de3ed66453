#include "game/terrain/BoxTiles.h"

#include "game/terrain/SwatchUv.h"

namespace OmbrixDravlin::Game {

using VraEngine::Graphics::BoxFaceStyle;
using VraEngine::Graphics::BoxFaceStyles;
using VraEngine::Graphics::PlateAxis;
using VraEngine::Graphics::UvRect;

void ConfigureInnerPillarBoxFaces(int type, const UvRect& tile, BoxFaceStyles& faces)
{
    if (type == 76) {
        for (int face = 0; face < 4; ++face) {
            faces[face] = {true, tile};
        }
        faces[4].visible = false;
        faces[5].visible = false;
    } else if (type == 182 || type == 183) {
        const float w = tile.right - tile.left;
        const UvRect middle{tile.left + 0.40625f * w, tile.top, tile.left + 0.59375f * w, tile.bottom};
        faces.fill(BoxFaceStyle{true, middle});
    } else if (type == 384 || type == 385) {
        const UvRect centre = SwatchUv(tile, 0.5f, 0.5f);
        faces[0] = {true, tile};
        faces[1] = {true, centre};
        faces[2] = {true, centre};
        faces[3] = {true, centre};
        faces[4] = {true, SwatchUv(tile, kTopSwatchV, 0.5f)};
        faces[5] = {true, SwatchUv(tile, kBottomSwatchV, 0.5f)};
    }
}

void ConfigureThinBarFaces(int type, const UvRect& tile, BoxFaceStyles& faces)
{
    if (type != 202) {
        return;
    }
    faces.fill(BoxFaceStyle{true, tile});
    const UvRect centre = SwatchUv(tile, 0.5f, 0.5f);
    faces[2].uv = centre;
    faces[3].uv = centre;
}

PlateAxis GetInnerFlatPlateAxis(int type, bool alongX)
{
    if (type >= 368 && type <= 372) {
        return PlateAxis::Y;
    }
    return alongX ? PlateAxis::X : PlateAxis::Z;
}

} // namespace OmbrixDravlin::Game
