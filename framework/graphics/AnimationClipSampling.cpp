#include "framework/graphics/AnimationClipSampling.h"

#include "runtime/ArgumentException.h"

#include <cmath>
#include <limits>

namespace VRA::Internal {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Quaternion;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::AnimationClipEXT;
using Microsoft::Xna::Framework::Graphics::BoneKeyframeEXT;
using Microsoft::Xna::Framework::Graphics::BoneTrackEXT;
using Microsoft::Xna::Framework::Graphics::ClipTargetSpaceEXT;

namespace {

bool ClipNumberFinite(float value) { return std::fabs(value) <= std::numeric_limits<float>::max(); }

bool KeyframeFinite(const BoneKeyframeEXT& key)
{
    const float numbers[] = {key.Translation.X, key.Translation.Y, key.Translation.Z, key.Rotation.X,
                             key.Rotation.Y, key.Rotation.Z, key.Rotation.W, key.Scale.X, key.Scale.Y, key.Scale.Z};
    for (float number : numbers) {
        if (!ClipNumberFinite(number)) {
            return false;
        }
    }
    return true;
}

Matrix KeyframeMatrix(Vector3 scale, Quaternion rotation, Vector3 translation)
{
    return Matrix::CreateScale(scale) * Matrix::CreateFromQuaternion(rotation) *
        Matrix::CreateTranslation(translation);
}

}  // namespace

void ValidateAnimationClip(const AnimationClipEXT& clip, ClipTargetSpaceEXT expected)
{
    if (clip.TargetSpace != expected) {
        throw System::ArgumentException("Animation clip targets the wrong index space.");
    }
    for (const BoneTrackEXT& track : clip.Tracks) {
        for (std::size_t i = 0; i < track.Keyframes.size(); ++i) {
            if (!KeyframeFinite(track.Keyframes[i])) {
                throw System::ArgumentException("Animation keyframe transforms must be finite.");
            }
            if (i + 1 < track.Keyframes.size() && track.Keyframes[i + 1].Time < track.Keyframes[i].Time) {
                throw System::ArgumentException("Animation keyframe times must be nondecreasing.");
            }
        }
    }
}

Matrix SampleAnimationTrack(const BoneTrackEXT& track, System::TimeSpan time)
{
    const auto& keys = track.Keyframes;
    if (keys.size() == 1 || time <= keys.front().Time) {
        return KeyframeMatrix(keys.front().Scale, keys.front().Rotation, keys.front().Translation);
    }
    if (time >= keys.back().Time) {
        return KeyframeMatrix(keys.back().Scale, keys.back().Rotation, keys.back().Translation);
    }
    std::size_t next = 1;
    while (keys[next].Time < time) {
        ++next;
    }
    const BoneKeyframeEXT& before = keys[next - 1];
    const BoneKeyframeEXT& after = keys[next];
    const long long span = after.Time.getTicksProperty() - before.Time.getTicksProperty();
    const float amount = span == 0
        ? 0.0f
        : static_cast<float>(static_cast<double>(time.getTicksProperty() - before.Time.getTicksProperty()) /
                             static_cast<double>(span));
    return KeyframeMatrix(Vector3::Lerp(before.Scale, after.Scale, amount),
                          Quaternion::Slerp(before.Rotation, after.Rotation, amount),
                          Vector3::Lerp(before.Translation, after.Translation, amount));
}

void PoseClipTracks(const AnimationClipEXT& clip, System::TimeSpan time, std::vector<Matrix>& locals)
{
    for (const BoneTrackEXT& track : clip.Tracks) {
        if (!track.Keyframes.empty() && track.BoneIndex >= 0 &&
            static_cast<std::size_t>(track.BoneIndex) < locals.size()) {
            locals[static_cast<std::size_t>(track.BoneIndex)] = SampleAnimationTrack(track, time);
        }
    }
}

void SkinFromLocals(const std::vector<Matrix>& locals, const std::vector<int>& hierarchy,
                    const std::vector<Matrix>& rootPrefix, const std::vector<Matrix>& inverseBindPose,
                    std::vector<Matrix>& world, std::vector<Matrix>& skin)
{
    const std::size_t n = locals.size();
    world.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        const int parent = hierarchy[j];
        if (parent >= 0) {
            world[j] = locals[j] * world[static_cast<std::size_t>(parent)];
        } else {
            world[j] = rootPrefix.empty() ? locals[j] : locals[j] * rootPrefix[j];
        }
    }
    skin.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        skin[j] = inverseBindPose[j] * world[j];
    }
}

System::TimeSpan ClipPlaybackTime(const AnimationClipEXT& clip, System::TimeSpan time, bool loop)
{
    const long long duration = clip.Duration.getTicksProperty();
    if (duration <= 0) {
        return System::TimeSpan::Zero;
    }
    long long ticks = time.getTicksProperty();
    if (loop) {
        ticks %= duration;
        if (ticks < 0) {
            ticks += duration;
        }
    } else {
        ticks = ticks > duration ? duration : ticks;
        ticks = ticks < 0 ? 0 : ticks;
    }
    return System::TimeSpan::FromTicks(ticks);
}

}  // namespace VRA::Internal
