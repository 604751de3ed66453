#pragma once

#include "game/render/UltraPrepareOutcome.h"
#include "game/render/UltraTargetDescription.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace OmbrixDravlin::Game {

// Decides when the finishing pass's targets are (re)made and when the level
// falls back to High for good. Making a target is handed in, so the decision
// depends only on what the device can make.
class UltraFinishPreparation {
public:
    // Makes one target, replacing the previous one of its role and index;
    // throws a standard exception when the device cannot.
    using MakeTarget = std::function<void(const UltraTargetDescription&)>;

    // programsReady: all fourteen programs compiled (their failures were
    // already reported). The fall-back line goes to log.
    UltraPrepareOutcome Prepare(bool programsReady, int width, int height, const MakeTarget& make, std::ostream& log);

    bool Disabled() const { return disabled_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    static std::string FallbackLine(const std::string& reason);

private:
    bool disabled_ = false;
    bool targetsMade_ = false;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

} // namespace OmbrixDravlin::Game
