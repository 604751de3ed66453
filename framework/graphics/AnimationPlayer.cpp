#include "framework/graphics/AnimationPlayer.h"

#include "framework/graphics/AnimationClipSampling.h"
#include "framework/graphics/SkinningData.h"
#include "runtime/ArgumentException.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

AnimationPlayer::AnimationPlayer(const SkinningData& data) : data_(data), boneTransforms_(data.BindPose)
{
    RecomputeTransforms();
}

void AnimationPlayer::StartClip(const AnimationClipEXT& clip)
{
    VRA::Internal::ValidateAnimationClip(clip, ClipTargetSpaceEXT::JointPalette);
    currentClip_ = &clip;
    currentTime_ = System::TimeSpan::Zero;
    RecomputeTransforms();
}

void AnimationPlayer::Update(System::TimeSpan time, bool relative, bool loop)
{
    const System::TimeSpan requested = relative ? currentTime_ + time : time;
    currentTime_ = currentClip_ == nullptr ? System::TimeSpan::Zero
                                           : VRA::Internal::ClipPlaybackTime(*currentClip_, requested, loop);
    RecomputeTransforms();
}

void AnimationPlayer::RecomputeTransforms()
{
    checkSkeletonSizes();
    if (currentClip_ != nullptr) {
        VRA::Internal::ValidateAnimationClip(*currentClip_, ClipTargetSpaceEXT::JointPalette);
    }
    poseBones();
    computeWorldTransforms();
}

void AnimationPlayer::checkSkeletonSizes() const
{
    const int n = data_.BoneCount;
    const auto sized = [n](std::size_t size) { return static_cast<std::size_t>(n) == size; };
    if (n < 0 || !sized(data_.SkeletonHierarchy.size()) || !sized(data_.BindPose.size()) ||
        !sized(data_.InverseBindPose.size())) {
        throw System::ArgumentException(
            "AnimationPlayer's SkinningData BoneCount (" + std::to_string(n) +
                ") does not match SkeletonHierarchy.size() (" + std::to_string(data_.SkeletonHierarchy.size()) +
                "), BindPose.size() (" + std::to_string(data_.BindPose.size()) + "), or InverseBindPose.size() (" +
                std::to_string(data_.InverseBindPose.size()) + ")",
            "skinningData");
    }
    if (!data_.SkeletonRootPrefix.empty() && !sized(data_.SkeletonRootPrefix.size())) {
        throw System::ArgumentException(
            "AnimationPlayer's SkinningData SkeletonRootPrefix must be empty or hold BoneCount (" +
                std::to_string(n) + ") entries; it holds " + std::to_string(data_.SkeletonRootPrefix.size()),
            "skinningData");
    }
}

void AnimationPlayer::poseBones()
{
    boneTransforms_ = data_.BindPose;
    if (currentClip_ != nullptr) {
        VRA::Internal::PoseClipTracks(*currentClip_, currentTime_, boneTransforms_);
    }
}

void AnimationPlayer::computeWorldTransforms()
{
    const std::size_t n = static_cast<std::size_t>(data_.BoneCount);
    for (std::size_t j = 0; j < n; ++j) {
        const int parent = data_.SkeletonHierarchy[j];
        if (parent >= static_cast<int>(j)) {
            throw System::ArgumentException(
                "SkinningData::SkeletonHierarchy is not topologically ordered: bone " + std::to_string(j) +
                    " has parent index " + std::to_string(parent) + ", which must be less than the bone's own index",
                "skinningData");
        }
    }
    VRA::Internal::SkinFromLocals(boneTransforms_, data_.SkeletonHierarchy, data_.SkeletonRootPrefix,
                                  data_.InverseBindPose, worldTransforms_, skinTransforms_);
}

}  // namespace Microsoft::Xna::Framework::Graphics
