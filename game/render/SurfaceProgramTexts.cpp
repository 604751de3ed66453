#include "game/render/SurfaceProgramTexts.h"

#include "game/render/ScenePieces.h"
#include "game/render/SurfacePieces.h"

namespace OmbrixDravlin::Game {

SceneProgramText WaterProgram()
{
    using namespace SurfacePieces;
    return {std::string(SurfaceVertex),
        ScenePieces::Join({ValueNoise, SurfaceFragmentPrelude, WaveFunctions, WaterBody, StandardWaterMain})};
}

SceneProgramText LavaProgram()
{
    using namespace SurfacePieces;
    return {std::string(SurfaceVertex), ScenePieces::Join({ValueNoise, SurfaceFragmentPrelude, StandardLavaMain})};
}

SceneProgramText UltraWaterProgram()
{
    using namespace SurfacePieces;
    return {std::string(SurfaceVertex),
        ScenePieces::Join(
            {ValueNoise, SurfaceFragmentPrelude, Environment, WaveFunctions, WaterBody, UltraWaterMain})};
}

SceneProgramText UltraLavaProgram()
{
    using namespace SurfacePieces;
    return {std::string(SurfaceVertex),
        ScenePieces::Join({ValueNoise, SurfaceFragmentPrelude, Environment, UltraLavaMain})};
}

} // namespace OmbrixDravlin::Game
