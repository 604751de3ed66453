#include "game/render/TemporalJitter.h"

#include <stdexcept>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector2;

float RadicalInverse(std::uint32_t index, std::uint32_t base)
{
    if (base < 2) {
        throw std::invalid_argument("RadicalInverse: base must be at least 2");
    }
    const float divisor = static_cast<float>(base);
    float fraction = 1.0f;
    float result = 0.0f;
    while (index != 0) {
        fraction = fraction / divisor;
        result += static_cast<float>(index % base) * fraction;
        index = index / base;
    }
    return result;
}

Vector2 JitterOffset(std::int32_t frameIndex)
{
    const auto position = static_cast<std::uint32_t>(frameIndex & 7) + 1;
    return {RadicalInverse(position, 2) - 0.5f, RadicalInverse(position, 3) - 0.5f};
}

Matrix JitterProjection(const Matrix& projection, std::int32_t frameIndex, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return projection;
    }
    const Vector2 offset = JitterOffset(frameIndex);
    Matrix jittered = projection;
    jittered.M31 = projection.M31 - offset.X * 2.0f / static_cast<float>(width);
    jittered.M32 = projection.M32 - offset.Y * 2.0f / static_cast<float>(height);
    return jittered;
}

} // namespace OmbrixDravlin::Game
