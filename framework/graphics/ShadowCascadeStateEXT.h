#pragma once

#include "framework/math/Matrix.h"

#include <array>
#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// Cascaded shadow maps side by side in one shadow map: cascade i occupies the
// horizontal slice [i / count, (i + 1) / count].
struct ShadowCascadeStateEXT {
    static constexpr int kMaxCascades = 4;

    std::int32_t CascadeCount = 0;
    // World to shadow-atlas matrix of each cascade.
    std::array<Matrix, kMaxCascades> CascadeMatrices{};
    // Far view depth of each cascade.
    std::array<float, kMaxCascades> CascadeSplits{};
    // Only its third column (view depth) is used.
    Matrix CameraView;
    float CascadeBlend = 0;
    bool CascadeDebug = false;
};

}  // namespace Microsoft::Xna::Framework::Graphics
