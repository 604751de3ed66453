#include "framework/platform/VirtualMouseWarp.h"

#include <cmath>
#include <limits>

namespace VRA::Platform::Sdl3::Detail {

void VirtualMouseWarp::Anchor(float anchorX, float anchorY, std::int32_t targetX, std::int32_t targetY)
{
    anchorX_ = anchorX;
    anchorY_ = anchorY;
    targetX_ = targetX;
    targetY_ = targetY;
    active_ = true;
}

void VirtualMouseWarp::Apply(float pointerX, float pointerY, std::int32_t& outX, std::int32_t& outY) const
{
    if (!active_) {
        outX = ToInt32(pointerX, 0);
        outY = ToInt32(pointerY, 0);
        return;
    }
    const float movedX = pointerX - anchorX_;
    const float movedY = pointerY - anchorY_;
    outX = ToInt32(static_cast<double>(movedX) + targetX_, targetX_);
    outY = ToInt32(static_cast<double>(movedY) + targetY_, targetY_);
}

void VirtualMouseWarp::Reset()
{
    active_ = false;
}

bool VirtualMouseWarp::IsActive() const
{
    return active_;
}

std::int32_t VirtualMouseWarp::ToInt32(double value, std::int32_t fallback)
{
    if (!std::isfinite(value)) {
        return fallback;
    }
    if (value <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace VRA::Platform::Sdl3::Detail
