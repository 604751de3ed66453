#pragma once

#include <cstdint>

namespace VRA::Platform::Sdl3::Detail {

// Where the windowing system forbids moving the pointer, a warp is simulated:
// positions are reported relative to where the pointer was when the warp was asked for.
class VirtualMouseWarp {
public:
    // Remembers the pointer position SDL reported right after asking for (targetX, targetY).
    void Anchor(float anchorX, float anchorY, std::int32_t targetX, std::int32_t targetY);
    // Converts a reported pointer position into the position to show.
    void Apply(float pointerX, float pointerY, std::int32_t& outX, std::int32_t& outY) const;
    void Reset();
    bool IsActive() const;

    // Truncates toward zero, saturating at the 32-bit range; non-finite gives `fallback`.
    static std::int32_t ToInt32(double value, std::int32_t fallback);

private:
    float anchorX_ = 0.0f;
    float anchorY_ = 0.0f;
    std::int32_t targetX_ = 0;
    std::int32_t targetY_ = 0;
    bool active_ = false;
};

}  // namespace VRA::Platform::Sdl3::Detail
