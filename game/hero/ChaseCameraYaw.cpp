#include "game/hero/ChaseCameraYaw.h"

#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kBehindRate = 2.5f;
constexpr float kSideRate = 1.5f;
constexpr float kSideViewDelay = 3.0f;

struct YawTarget {
    float yaw;
    std::uint32_t side;
    float rate;
};

}  // namespace

float ChaseCameraYaw::Wrap(float angle)
{
    const float wrapped = std::remainder(angle, kTwoPi);
    return wrapped <= -kPi ? wrapped + kTwoPi : wrapped;
}

void ChaseCameraYaw::Reset(float newYaw)
{
    yaw = Wrap(newYaw);
    wantedTime = 0.0f;
    side = 0;
}

void ChaseCameraYaw::Update(const ChaseCameraInput& input, float dt)
{
    const YawTarget behind{input.heroYaw, 0, kBehindRate};
    const YawTarget one{input.heroYaw - kHalfPi, 1, kSideRate};
    const YawTarget two{input.heroYaw + kHalfPi, 2, kSideRate};
    YawTarget target = behind;
    if (!input.sideViewWanted) {
        wantedTime = 0.0f;
        target = input.forceSideOne ? one : behind;
    } else {
        wantedTime += dt;
        if (input.forceSideOne)
            target = one;
        else if (wantedTime < kSideViewDelay)
            target = behind;
        else if (side == 1 && input.sideOneOpen)
            target = one;
        else if (side == 2 && input.sideTwoOpen)
            target = two;
        else if (input.sideOneOpen)
            target = input.sideTwoOpen && std::fabs(Wrap(one.yaw - yaw)) > std::fabs(Wrap(two.yaw - yaw)) + 0.001f
                ? two : one;
        else if (input.sideTwoOpen)
            target = two;
    }
    side = target.side;
    yaw = Wrap(yaw + (1.0f - std::exp(-target.rate * dt)) * Wrap(target.yaw - yaw));
}

}  // namespace OmbrixDravlin::Game
