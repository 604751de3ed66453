#pragma once

#include "framework/graphics/AnimationClipEXT.h"
#include "framework/math/Matrix.h"
#include "runtime/TimeSpan.h"

namespace VRA::Internal {

using Microsoft::Xna::Framework::Graphics::AnimationClipEXT;
using Microsoft::Xna::Framework::Graphics::BoneTrackEXT;
using Microsoft::Xna::Framework::Graphics::ClipTargetSpaceEXT;

// Refuses a clip of another index space, non-finite keyframes and keyframe
// times that go backwards.
void ValidateAnimationClip(const AnimationClipEXT& clip, ClipTargetSpaceEXT expected);

// Scale × Rotation × Translation at `time`; the track must not be empty.
Microsoft::Xna::Framework::Matrix SampleAnimationTrack(const BoneTrackEXT& track, System::TimeSpan time);

// Wraps or clamps a time into the clip; a clip without length plays time zero.
System::TimeSpan ClipPlaybackTime(const AnimationClipEXT& clip, System::TimeSpan time, bool loop);

}  // namespace VRA::Internal
