#pragma once

#include "framework/graphics/AnimationClipEXT.h"
#include "framework/math/Matrix.h"
#include "runtime/TimeSpan.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class SkinningData;

// Poses a skeleton from one clip. Every change recomputes the local, world
// and skin transforms at once, so they always describe the current time.
class AnimationPlayer {
public:
    // The skinning data, and any clip started, must outlive the player.
    explicit AnimationPlayer(const SkinningData& data);

    void StartClip(const AnimationClipEXT& clip);
    void Update(System::TimeSpan time, bool relative, bool loop);
    void RecomputeTransforms();

    const AnimationClipEXT* getCurrentClipProperty() const { return currentClip_; }
    System::TimeSpan getCurrentTimeProperty() const { return currentTime_; }
    const std::vector<Matrix>& GetBoneTransforms() const { return boneTransforms_; }
    const std::vector<Matrix>& GetWorldTransforms() const { return worldTransforms_; }
    const std::vector<Matrix>& GetSkinTransforms() const { return skinTransforms_; }

private:
    void checkSkeletonSizes() const;
    void poseBones();
    void computeWorldTransforms();

    const SkinningData& data_;
    const AnimationClipEXT* currentClip_ = nullptr;
    System::TimeSpan currentTime_;
    std::vector<Matrix> boneTransforms_;
    std::vector<Matrix> worldTransforms_;
    std::vector<Matrix> skinTransforms_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
