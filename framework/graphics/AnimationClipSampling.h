#pragma once

#include "framework/graphics/AnimationClipEXT.h"
#include "framework/math/Matrix.h"
#include "runtime/TimeSpan.h"

namespace VRA::Internal {

// Refuses a clip of another index space, non-finite keyframes and keyframe
// times that go backwards.
void ValidateAnimationClip(const Microsoft::Xna::Framework::Graphics::AnimationClipEXT& clip,
                           Microsoft::Xna::Framework::Graphics::ClipTargetSpaceEXT expected);

// Scale × Rotation × Translation at `time`; the track must not be empty.
Microsoft::Xna::Framework::Matrix SampleAnimationTrack(const Microsoft::Xna::Framework::Graphics::BoneTrackEXT& track,
                                                       System::TimeSpan time);

// Wraps or clamps a time into the clip; a clip without length plays time zero.
System::TimeSpan ClipPlaybackTime(const Microsoft::Xna::Framework::Graphics::AnimationClipEXT& clip,
                                  System::TimeSpan time, bool loop);

}  // namespace VRA::Internal
