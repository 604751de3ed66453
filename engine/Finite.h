#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

namespace VraEngine::Graphics {

// A comparison against the largest float, so that NaN fails it as well as
// the infinities.
inline bool IsFinite(float value) { return value >= -3.4028235e38f && value <= 3.4028235e38f; }

inline bool IsFinite(const Microsoft::Xna::Framework::Vector3& v)
{
    return IsFinite(v.X) && IsFinite(v.Y) && IsFinite(v.Z);
}

inline bool IsFinite(const Microsoft::Xna::Framework::Vector4& v)
{
    return IsFinite(v.X) && IsFinite(v.Y) && IsFinite(v.Z) && IsFinite(v.W);
}

inline bool IsFinite(const Microsoft::Xna::Framework::Matrix& m)
{
    const float values[16] = {m.M11, m.M12, m.M13, m.M14, m.M21, m.M22, m.M23, m.M24, m.M31, m.M32, m.M33, m.M34,
        m.M41, m.M42, m.M43, m.M44};
    for (float value : values) {
        if (!IsFinite(value)) {
            return false;
        }
    }
    return true;
}

}  // namespace VraEngine::Graphics
