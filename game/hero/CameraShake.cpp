#include "game/hero/CameraShake.h"

#include <span>
#include <utility>

namespace OmbrixDravlin::Game {
namespace {

using ShakePair = std::pair<std::int16_t, std::int16_t>;

constexpr float kShakeStepSeconds = 0.05f;
constexpr float kShakeScale = 3.0f;

// Each sequence is an identifier, a count and that many (dx, dy) pairs; the
// list ends with identifier 0.
constexpr std::int16_t kTableDecorAction[] = {
    1, 32,
    -4, 4, 4, -3, -4, 2, 4, 5, -4, -1, 4, 2, -4, -4, 4, -3,
    -3, 2, 3, 2, -3, -5, 3, 4, -3, 5, 3, -2, -3, 5, 3, 4,
    -2, -2, 2, 4, -2, -2, 2, -2, -2, -4, 2, 2, -2, -2, 2, -3,
    -1, -3, 1, -2, -1, -1, 1, 2, -1, -2, 1, -1, -1, 1, 1, 2,
    2, 32,
    -4, 0, 4, 0, -4, 0, 4, 0, -4, 0, 4, 0, -4, 0, 4, 0,
    -3, 0, 3, 0, -3, 0, 3, 0, -3, 0, 3, 0, -3, 0, 3, 0,
    -2, 0, 2, 0, -2, 0, 2, 0, -2, 0, 2, 0, -2, 0, 2, 0,
    -1, 0, 1, 0, -1, 0, 1, 0, -1, 0, 1, 0, -1, 0, 1, 0,
    // A drop that halves at every bounce, then a long sway.
    5, 192,
    0, -32, 0, 32, 0, -16, 0, 16, 0, -8, 0, 8, 0, -4, 0, 4, 0, -2, 0, 2,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, 0, 0, 2, 0, 4, 0, 5, 0, 6, 0, 7, 0,
    7, 0, 6, 0, 5, 0, 4, 0, 2, 0, 0, 0, -2, 0, -4, 0, -5, 0, -6, 0, -7, 0,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, 0, 0, 2, 0, 4, 0, 5, 0, 6, 0, 7, 0,
    7, 0, 6, 0, 5, 0, 4, 0, 2, 0, 0, 0, -2, 0, -4, 0, -5, 0, -6, 0, -7, 0,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, 0, 0, 2, 0, 4, 0, 5, 0, 6, 0, 7, 0,
    7, 0, 6, 0, 5, 0, 4, 0, 2, 0, 0, 0, -2, 0, -4, 0, -5, 0, -6, 0, -7, 0,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, 0, 0, 2, 0, 4, 0, 5, 0, 6, 0, 7, 0,
    7, 0, 6, 0, 5, 0, 4, 0, 2, 0, 0, 0, -2, 0, -4, 0, -5, 0, -6, 0, -7, 0,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, 0, 0, 2, 0, 4, 0, 5, 0, 6, 0, 7, 0,
    7, 0, 6, 0, 5, 0, 4, 0, 2, 0, 0, 0, -2, 0, -4, 0, -5, 0, -6, 0, -7, 0,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, 0, 0, 2, 0, 4, 0, 5, 0, 6, 0, 7, 0,
    7, 0, 6, 0, 5, 0, 4, 0, 2, 0, 0, 0, -2, 0, -4, 0, -5, 0, -6, 0, -7, 0,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, 0, 0, 2, 0, 4, 0, 5, 0, 6, 0, 7, 0,
    7, 0, 6, 0, 5, 0, 4, 0, 2, 0, 0, 0, -2, 0, -4, 0, -5, 0, -6, 0, -7, 0,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, 0, 0, 2, 0, 4, 0, 5, 0, 6, 0, 7, 0,
    7, 0, 6, 0, 5, 0, 4, 0, 2, 0, 0, 0, -2, 0, -4, 0, -5, 0, -6, 0, -7, 0,
    -7, 0, -6, 0, -5, 0, -4, 0, -2, 0, -1, 0,
    0,
};

std::span<const std::int16_t> sequenceOf(int identifier)
{
    std::size_t at = 0;
    while (at < std::size(kTableDecorAction) && kTableDecorAction[at] != 0) {
        const auto count = static_cast<std::size_t>(kTableDecorAction[at + 1]);
        if (kTableDecorAction[at] == identifier)
            return std::span<const std::int16_t>(kTableDecorAction + at + 2, count * 2);
        at += 2 + count * 2;
    }
    return {};
}

std::span<const std::int16_t> sequenceFor(CameraShakeType shake)
{
    switch (shake) {
    case CameraShakeType::Explosion: return sequenceOf(1);
    case CameraShakeType::Impact: return sequenceOf(2);
    case CameraShakeType::Tremor: return sequenceOf(5);
    default: return {};
    }
}

}  // namespace

void CameraShake::Trigger(CameraShakeType shake)
{
    type = shake;
    step = 0;
    stepTime = 0.0f;
    offset[0] = 0.0f;
    offset[1] = 0.0f;
}

void CameraShake::Update(float dt)
{
    if (type == CameraShakeType::None) {
        offset[0] = 0.0f;
        offset[1] = 0.0f;
        return;
    }
    stepTime += dt;
    while (stepTime >= kShakeStepSeconds && type != CameraShakeType::None) {
        stepTime -= kShakeStepSeconds;
        const std::span<const std::int16_t> pairs = sequenceFor(type);
        if (step >= 0 && static_cast<std::size_t>(step) < pairs.size() / 2) {
            const auto at = static_cast<std::size_t>(step) * 2;
            offset[0] = static_cast<float>(pairs[at]) * kShakeScale;
            offset[1] = static_cast<float>(pairs[at + 1]) * kShakeScale;
            step += 1;
        } else {
            type = CameraShakeType::None;
            offset[0] = 0.0f;
            offset[1] = 0.0f;
        }
    }
}

int CameraShake::SequenceLength(CameraShakeType shake)
{
    return static_cast<int>(sequenceFor(shake).size() / 2);
}

}  // namespace OmbrixDravlin::Game
