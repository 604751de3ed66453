#pragma once

#include "framework/graphics/AnimationClipEXT.h"
#include "framework/math/Matrix.h"
#include "runtime/Object.h"

#include <map>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// The skeleton of a skinned model and the clips that play on it.
class SkinningData : public System::Object {
public:
    const std::string& GetTypeName() const override;

    int BoneCount = 0;
    // Parent of each bone, negative for a root; parents come first.
    std::vector<int> SkeletonHierarchy;
    std::vector<Matrix> BindPose;
    std::vector<Matrix> InverseBindPose;
    // Empty, or one matrix per bone applied after a root's local transform.
    std::vector<Matrix> SkeletonRootPrefix;
    int SkeletonRootNodeIndex = -1;
    std::string SkeletonRootNodeName;
    std::map<std::string, AnimationClipEXT> Clips;
};

}  // namespace Microsoft::Xna::Framework::Graphics
