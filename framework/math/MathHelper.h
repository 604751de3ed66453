#pragma once

#include <bit>
#include <cstdint>

namespace Microsoft::Xna::Framework {

// Scalar helpers. Formulas said to run in double widen every input, compute in
// double and round once on return; the vector types rely on these exact steps.
class MathHelper {
public:
    MathHelper() = delete;

    static const float MachineEpsilonFloat;

    static constexpr float Lerp(float value1, float value2, float amount)
    {
        return static_cast<float>(double(value1) + (double(value2) - double(value1)) * double(amount));
    }

    static constexpr float Barycentric(float value1, float value2, float value3, float amount1, float amount2)
    {
        const double v1 = value1;
        return static_cast<float>(
            ((double(value2) - v1) * double(amount1) + v1) + (double(value3) - v1) * double(amount2));
    }

    static constexpr float SmoothStep(float value1, float value2, float amount)
    {
        float a = amount;
        if (1.0f < a) {
            a = 1.0f;
        }
        if (a < 0.0f) {
            a = 0.0f;
        }
        const double ad = a;
        const auto weight = static_cast<float>((3.0 - 2.0 * ad) * (ad * ad));
        return static_cast<float>(double(value1) + (double(value2) - double(value1)) * double(weight));
    }

    static constexpr float CatmullRom(float value1, float value2, float value3, float value4, float amount)
    {
        const float squared = amount * amount;
        const float cubed = amount * squared;
        const double v1 = value1;
        const double v2 = value2;
        const double v3 = value3;
        const double v4 = value4;
        const double squareTerm = (((2.0 * v1 - 5.0 * v2) + 4.0 * v3) - v4) * double(squared);
        const double linearTerm = (v3 - v1) * double(amount) + 2.0 * v2;
        const double cubeTerm = (((3.0 * v2 - v1) - 3.0 * v3) + v4) * double(cubed);
        return static_cast<float>(0.5 * ((squareTerm + linearTerm) + cubeTerm));
    }

    static constexpr float Hermite(float value1, float tangent1, float value2, float tangent2, float amount)
    {
        const HermiteWeights w = GetHermiteWeights(amount);
        return static_cast<float>(((double(w.h1) * double(value1) + double(w.h2) * double(value2))
                                      + double(w.h3) * double(tangent1))
            + double(w.h4) * double(tangent2));
    }

    static constexpr float Clamp(float value, float min, float max)
    {
        const float limited = (max < value) ? max : value;
        return (min > limited) ? min : limited;
    }

    static constexpr int Clamp(int value, int min, int max)
    {
        if (value > max) {
            value = max;
        }
        return value >= min ? value : min;
    }

    // A NaN first argument wins; a NaN second argument is returned too, since
    // every comparison with it fails.
    static constexpr float Max(float value1, float value2)
    {
        if (value1 != value1) {
            return value1;
        }
        return value1 > value2 ? value1 : value2;
    }

    static constexpr float Min(float value1, float value2)
    {
        if (value1 != value1) {
            return value1;
        }
        return value1 < value2 ? value1 : value2;
    }

    static constexpr float Distance(float value1, float value2)
    {
        return std::bit_cast<float>(std::bit_cast<std::uint32_t>(value1 - value2) & 0x7FFFFFFFu);
    }

    static constexpr float ToDegrees(float radians) { return radians * 57.295776f; }
    static constexpr float ToRadians(float degrees) { return degrees * 0.017453292f; }

    static float WrapAngle(float angle);

    static bool WithinEpsilon(float floatA, float floatB)
    {
        return MachineEpsilonFloat > Distance(floatA, floatB);
    }

    static int ClosestMSAAPower(int value);

    static constexpr float GetMachineEpsilonFloat()
    {
        float epsilon = 1.0f;
        for (int i = 0; i < 24; ++i) {
            epsilon *= 0.5f;
        }
        return epsilon;
    }

private:
    // The Hermite basis at `amount`: h1..h3 are formed in double and rounded,
    // h4 stays in single precision.
    struct HermiteWeights {
        float h1;
        float h2;
        float h3;
        float h4;
    };

    static constexpr HermiteWeights GetHermiteWeights(float amount)
    {
        const float squared = amount * amount;
        const float cubed = amount * squared;
        const double s2 = squared;
        const double s3 = cubed;
        return HermiteWeights{
            static_cast<float>((2.0 * s3 - 3.0 * s2) + 1.0),
            static_cast<float>(3.0 * s2 - 2.0 * s3),
            static_cast<float>((s3 - 2.0 * s2) + double(amount)),
            cubed - squared,
        };
    }
};

inline constexpr float MathHelper::MachineEpsilonFloat = MathHelper::GetMachineEpsilonFloat();

}  // namespace Microsoft::Xna::Framework
