#include "framework/input/GamePadTriggers.h"

#include "framework/input/GamePadAxes.h"
#include "framework/input/GamePadHash.h"
#include "framework/math/FormatXnaSingle.h"
#include "framework/math/MathHelper.h"

#include <cmath>

namespace Microsoft::Xna::Framework::Input {

namespace {

using namespace VRA::Internal::Input;

float clampToUnit(float value)
{
    return MathHelper::Clamp(value == 0.0f ? 0.0f : value, 0.0f, 1.0f);
}

float applyDeadZone(float value, float deadZone)
{
    if (std::isnan(value) || value < 0.0f) {
        return 0.0f;
    }
    if (value > 1.0f) {
        return 1.0f;
    }
    const float units = ToTriggerUnits(value);
    const float result = units > deadZone ? (units - deadZone) / (TriggerRange - deadZone) : 0.0f;
    return MathHelper::Clamp(result, -1.0f, 1.0f);
}

float deadZoneOf(GamePadDeadZone zone)
{
    return zone == GamePadDeadZone::None ? 0.0f : TriggerDeadZone;
}

}  // namespace

GamePadTriggers::GamePadTriggers(float left, float right) : left_(clampToUnit(left)), right_(clampToUnit(right))
{
}

GamePadTriggers::GamePadTriggers(float left, float right, GamePadDeadZone deadZone)
    : left_(applyDeadZone(left, deadZoneOf(deadZone))), right_(applyDeadZone(right, deadZoneOf(deadZone)))
{
}

bool GamePadTriggers::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<GamePadTriggers>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t GamePadTriggers::GetHashCode() const
{
    return NonZeroHash(XorFloatBits({left_, right_}));
}

std::string GamePadTriggers::ToString() const
{
    return VRA::Internal::Math::FormatXnaComponents({{"Left", left_}, {"Right", right_}});
}

}  // namespace Microsoft::Xna::Framework::Input
