#include "framework/platform/RelativeMotion.h"

#include "framework/platform/VirtualMouseWarp.h"

namespace VRA::Platform::Sdl3::Detail {

namespace {

std::int32_t takeWholeUnits(float& accumulated)
{
    const std::int32_t whole = VirtualMouseWarp::ToInt32(accumulated, 0);
    accumulated -= static_cast<float>(whole);
    return whole;
}

}  // namespace

void RelativeMotion::Add(float dx, float dy)
{
    x_ += dx;
    y_ += dy;
}

std::pair<std::int32_t, std::int32_t> RelativeMotion::ConsumeWholeUnits()
{
    const std::int32_t dx = takeWholeUnits(x_);
    const std::int32_t dy = takeWholeUnits(y_);
    return {dx, dy};
}

void RelativeMotion::Clear()
{
    x_ = 0.0f;
    y_ = 0.0f;
}

}  // namespace VRA::Platform::Sdl3::Detail
