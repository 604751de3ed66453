#include "game/render/UltraFinishPreparation.h"

#include "game/render/UltraFinishTargetList.h"

#include <exception>
#include <ostream>

namespace OmbrixDravlin::Game {

std::string UltraFinishPreparation::FallbackLine(const std::string& reason)
{
    return "OmbrixDravlinVRA: 3D effects: no HDR render targets (" + reason + "), Ultra drawn as High.";
}

UltraPrepareOutcome UltraFinishPreparation::Prepare(
    bool programsReady, int width, int height, const MakeTarget& make, std::ostream& log)
{
    if (disabled_) {
        return UltraPrepareOutcome::Failed;
    }
    if (!programsReady) {
        disabled_ = true;
        return UltraPrepareOutcome::Failed;
    }
    if (targetsMade_ && width == width_ && height == height_) {
        return UltraPrepareOutcome::Kept;
    }
    // A half-made set must never be taken for a whole one.
    targetsMade_ = false;
    try {
        for (const UltraTargetDescription& target : UltraFinishTargetList(width, height)) {
            make(target);
        }
    } catch (const std::exception& error) {
        log << FallbackLine(error.what()) << '\n';
        log.flush();
        disabled_ = true;
        return UltraPrepareOutcome::Failed;
    }
    targetsMade_ = true;
    width_ = width;
    height_ = height;
    return UltraPrepareOutcome::Made;
}

} // namespace OmbrixDravlin::Game
