#include "framework/platform/sdl3compat/ClosestDisplayMode.h"

#include <cmath>
#include <cstdint>

namespace VRA::Platform::Sdl::Detail {

const DisplayMode* ChooseClosestMode(const std::vector<DisplayMode>& modes, int w, int h, float refreshRate)
{
    const auto refreshDistance = [refreshRate](const DisplayMode& mode) {
        return refreshRate > 0.0f ? std::fabs(mode.refresh_rate - refreshRate) : -mode.refresh_rate;
    };
    const auto area = [](const DisplayMode& mode) { return static_cast<std::int64_t>(mode.w) * mode.h; };
    const DisplayMode* best = nullptr;
    for (const DisplayMode& mode : modes) {
        if (mode.w < w || mode.h < h) {
            continue;
        }
        if (best == nullptr || area(mode) < area(*best)
            || (area(mode) == area(*best) && refreshDistance(mode) < refreshDistance(*best))) {
            best = &mode;
        }
    }
    return best;
}

}  // namespace VRA::Platform::Sdl::Detail
