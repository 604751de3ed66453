#pragma once

#include "framework/math/Matrix.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// An effect that skins with a palette of bone matrices.
class IEffectBonesEXT {
public:
    virtual ~IEffectBonesEXT() = default;

    virtual std::vector<Matrix> GetBoneTransforms(int count) const = 0;
    virtual void SetBoneTransforms(const std::vector<Matrix>& boneTransforms) = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
