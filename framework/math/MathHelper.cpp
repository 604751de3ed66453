#include "framework/math/MathHelper.h"

#include <cmath>
#include <cstdint>

namespace Microsoft::Xna::Framework {

float MathHelper::WrapAngle(float angle)
{
    constexpr float pi = 3.14159274f;
    constexpr float twoPi = 6.28318548f;
    if (angle > -pi && angle <= pi) {
        return angle;
    }
    const float remainder = std::fmod(angle, twoPi);
    if (remainder <= -pi) {
        return remainder + twoPi;
    }
    if (remainder > pi) {
        return remainder - twoPi;
    }
    return remainder;
}

int MathHelper::ClosestMSAAPower(int value)
{
    // Counts below 2 ask for no multisampling. The spreading below would turn
    // INT_MIN into INT_MIN, so it never sees a value under 1.
    if (value <= 1) {
        return 0;
    }
    // Unsigned steps where results beyond 2^30 would overflow a signed sum.
    auto spread = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - 1u);
    spread |= spread >> 1;
    spread |= spread >> 2;
    spread |= spread >> 4;
    spread |= spread >> 8;
    spread |= spread >> 16;
    const auto power = static_cast<std::int32_t>(static_cast<std::uint32_t>(spread) + 1u);
    return value == power ? value : power >> 1;
}

}  // namespace Microsoft::Xna::Framework
