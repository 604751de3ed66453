#pragma once

#include "engine/BoxFaceStyle.h"
#include "engine/PlateAxis.h"
#include "engine/UvRect.h"

namespace OmbrixDravlin::Game {

// Face styles of the small boxes and plates drawn inside a block cell:
// inner pillars (76, 182, 183, 384, 385), the thin bar (202) and the inner
// flat plates.
void ConfigureInnerPillarBoxFaces(
    int type, const VraEngine::Graphics::UvRect& tile, VraEngine::Graphics::BoxFaceStyles& faces);
void ConfigureThinBarFaces(
    int type, const VraEngine::Graphics::UvRect& tile, VraEngine::Graphics::BoxFaceStyles& faces);
VraEngine::Graphics::PlateAxis GetInnerFlatPlateAxis(int type, bool alongX);

} // namespace OmbrixDravlin::Game
