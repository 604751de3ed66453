#include "game/render/SceneProgramTexts.h"

#include "game/render/ScenePieces.h"
#include "game/render/TerrainVertex.h"

#include <initializer_list>
#include <string_view>

namespace OmbrixDravlin::Game {

namespace {

std::string JoinScenePieces(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

} // namespace

SceneProgramText ShadowSolidProgram()
{
    return {JoinScenePieces({ScenePieces::SolidDepthVertex}),
        JoinScenePieces({ScenePieces::DepthPacking, ScenePieces::PlainDepthBody})};
}

SceneProgramText ShadowCutoutProgram()
{
    return {JoinScenePieces({ScenePieces::CutoutDepthVertex}),
        JoinScenePieces({ScenePieces::DepthPacking, ScenePieces::AlphaTestedDepthBody})};
}

SceneProgramText ShadowModelProgram()
{
    return {JoinScenePieces({ScenePieces::Skinning, ScenePieces::SkinnedDepthVertex}),
        JoinScenePieces({ScenePieces::DepthPacking, ScenePieces::PlainDepthBody})};
}

SceneProgramText TerrainProgram()
{
    return {TerrainVertex(true, false), JoinScenePieces({ScenePieces::SceneFragmentPrelude, ScenePieces::TerrainBody})};
}

SceneProgramText ReliefProgram()
{
    return {
        TerrainVertex(false, false), JoinScenePieces({ScenePieces::SceneFragmentPrelude, ScenePieces::TerrainBody})};
}

SceneProgramText CutoutProgram()
{
    return {JoinScenePieces({ScenePieces::CutoutVertex}),
        JoinScenePieces({ScenePieces::SceneFragmentPrelude, ScenePieces::CutoutBody})};
}

SceneProgramText ModelProgram()
{
    return {JoinScenePieces({ScenePieces::Skinning, ScenePieces::ModelVertex}),
        JoinScenePieces({ScenePieces::SceneFragmentPrelude, ScenePieces::ModelDeclarations, ScenePieces::ModelBody})};
}

SceneProgramText SpriteProgram()
{
    return {JoinScenePieces({ScenePieces::SpriteVertex}),
        JoinScenePieces({ScenePieces::SceneFragmentPrelude, ScenePieces::SpriteBody})};
}

} // namespace OmbrixDravlin::Game
