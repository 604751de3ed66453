#include "game/render/SceneProgramTexts.h"

#include "game/render/ScenePieces.h"
#include "game/render/TerrainVertex.h"

namespace OmbrixDravlin::Game {

SceneProgramText ShadowSolidProgram()
{
    return {ScenePieces::Join({ScenePieces::SolidDepthVertex}),
        ScenePieces::Join({ScenePieces::DepthPacking, ScenePieces::PlainDepthBody})};
}

SceneProgramText ShadowCutoutProgram()
{
    return {ScenePieces::Join({ScenePieces::CutoutDepthVertex}),
        ScenePieces::Join({ScenePieces::DepthPacking, ScenePieces::AlphaTestedDepthBody})};
}

SceneProgramText ShadowModelProgram()
{
    return {ScenePieces::Join({ScenePieces::Skinning, ScenePieces::SkinnedDepthVertex}),
        ScenePieces::Join({ScenePieces::DepthPacking, ScenePieces::PlainDepthBody})};
}

SceneProgramText TerrainProgram()
{
    return {
        TerrainVertex(true, false), ScenePieces::Join({ScenePieces::SceneFragmentPrelude, ScenePieces::TerrainBody})};
}

SceneProgramText ReliefProgram()
{
    return {
        TerrainVertex(false, false), ScenePieces::Join({ScenePieces::SceneFragmentPrelude, ScenePieces::TerrainBody})};
}

SceneProgramText CutoutProgram()
{
    return {ScenePieces::Join({ScenePieces::CutoutVertex}),
        ScenePieces::Join({ScenePieces::SceneFragmentPrelude, ScenePieces::CutoutBody})};
}

SceneProgramText ModelProgram()
{
    return {ScenePieces::Join({ScenePieces::Skinning, ScenePieces::ModelVertex}),
        ScenePieces::Join({ScenePieces::SceneFragmentPrelude, ScenePieces::ModelDeclarations, ScenePieces::ModelBody})};
}

SceneProgramText SpriteProgram()
{
    return {ScenePieces::Join({ScenePieces::SpriteInputs, ScenePieces::BillboardVertex}),
        ScenePieces::Join({ScenePieces::SceneFragmentPrelude, ScenePieces::SpriteBody})};
}

} // namespace OmbrixDravlin::Game
