#include "game/render/UltraProgramTexts.h"

#include "game/render/GeometryTerrainVertex.h"
#include "game/render/ScenePieces.h"
#include "game/render/SurfacePieces.h"
#include "game/render/TerrainVertex.h"
#include "game/render/UltraPieces.h"

#include <string_view>

namespace OmbrixDravlin::Game {

namespace {

using ScenePieces::Join;

// Both preludes of every Ultra main-pass fragment text, then the body.
std::string UltraFragment(std::initializer_list<std::string_view> rest)
{
    std::string text = Join({ScenePieces::SceneFragmentPrelude, SurfacePieces::Environment,
        UltraPieces::UltraFragmentPrelude});
    for (std::string_view piece : rest)
        text += piece;
    return text;
}

std::string GeometryFragment(std::string_view body)
{
    return Join({UltraPieces::GeometryFragmentPrelude, body});
}

} // namespace

SceneProgramText UltraTerrainProgram()
{
    return {TerrainVertex(true, true), UltraFragment({UltraPieces::UltraTerrainBody})};
}

SceneProgramText UltraReliefProgram()
{
    return {TerrainVertex(false, true), UltraFragment({UltraPieces::UltraTerrainBody})};
}

SceneProgramText UltraModelProgram()
{
    return {Join({ScenePieces::Skinning, ScenePieces::ModelVertex}),
        UltraFragment({ScenePieces::ModelDeclarations, UltraPieces::UltraModelBody})};
}

SceneProgramText UltraSpriteProgram()
{
    return {Join({ScenePieces::SpriteInputs, ScenePieces::BillboardVertex}),
        UltraFragment({UltraPieces::BillboardBody})};
}

SceneProgramText UltraParticleProgram()
{
    return {Join({UltraPieces::ParticleInputs, ScenePieces::BillboardVertex}),
        UltraFragment({UltraPieces::BillboardBody})};
}

SceneProgramText GeometrySolidProgram()
{
    return {Join({UltraPieces::GeometryTransform, UltraPieces::GeometrySolidVertex}),
        GeometryFragment(UltraPieces::GeometryPlainBody)};
}

SceneProgramText GeometryCutoutProgram()
{
    return {Join({UltraPieces::GeometryTransform, UltraPieces::GeometryCutoutVertex}),
        GeometryFragment(UltraPieces::GeometryCutoutBody)};
}

SceneProgramText GeometryModelProgram()
{
    return {Join({ScenePieces::Skinning, UltraPieces::GeometryTransform, UltraPieces::GeometryModelVertex}),
        GeometryFragment(UltraPieces::GeometryPlainBody)};
}

SceneProgramText GeometryTerrainProgram()
{
    return {GeometryTerrainVertex(3), GeometryFragment(UltraPieces::GeometrySurfaceBody)};
}

SceneProgramText GeometryReliefProgram()
{
    return {GeometryTerrainVertex(2), GeometryFragment(UltraPieces::GeometrySurfaceBody)};
}

SceneProgramText GeometryWaterProgram()
{
    return {Join({UltraPieces::GeometryTransform, UltraPieces::GeometryWaterVertex}),
        Join({UltraPieces::GeometryFragmentPrelude, SurfacePieces::ValueNoise, SurfacePieces::WaveFunctions,
            UltraPieces::GeometryWaterBody})};
}

} // namespace OmbrixDravlin::Game
