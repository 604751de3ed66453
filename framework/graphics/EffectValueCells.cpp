#include "framework/graphics/EffectValueCells.h"

#include <cmath>
#include <cstring>

namespace VRA::Internal::Graphics {

int EffectFloatToIntCell(float value) noexcept
{
    constexpr double lowest = -2147483648.0;
    constexpr double beyondHighest = 2147483648.0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (std::isnan(value) || truncated < lowest || truncated >= beyondHighest) {
        return static_cast<int>(-2147483647 - 1);
    }
    return static_cast<int>(truncated);
}

std::array<float, 16> MatrixElementsInRowOrder(const Microsoft::Xna::Framework::Matrix& matrix) noexcept
{
    static_assert(sizeof(Microsoft::Xna::Framework::Matrix) == 16 * sizeof(float));
    std::array<float, 16> elements{};
    std::memcpy(elements.data(), &matrix, sizeof matrix);
    return elements;
}

Microsoft::Xna::Framework::Matrix MatrixFromRowOrder(const std::array<float, 16>& elements) noexcept
{
    const auto& e = elements;
    return Microsoft::Xna::Framework::Matrix(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11],
                                             e[12], e[13], e[14], e[15]);
}

}  // namespace VRA::Internal::Graphics
