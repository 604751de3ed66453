#pragma once

#include <cstdint>
#include <utility>

namespace VRA::Platform::Sdl3::Detail {

// Relative mouse motion not yet handed out; whole units leave, fractions stay.
class RelativeMotion {
public:
    void Add(float dx, float dy);
    std::pair<std::int32_t, std::int32_t> ConsumeWholeUnits();
    void Clear();

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace VRA::Platform::Sdl3::Detail
