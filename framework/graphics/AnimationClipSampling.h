#pragma once

#include "framework/graphics/AnimationClipEXT.h"
#include "framework/math/Matrix.h"
#include "runtime/TimeSpan.h"

#include <vector>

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

// Writes each track that has keyframes into the slot of its bone index; tracks
// outside `locals` are ignored and untouched slots keep their value.
void PoseClipTracks(const Microsoft::Xna::Framework::Graphics::AnimationClipEXT& clip, System::TimeSpan time,
                    std::vector<Microsoft::Xna::Framework::Matrix>& locals);

// World = local × parent's world, then skin = inverse bind pose × world. Parents
// must come before their children; a non-empty rootPrefix follows each root.
void SkinFromLocals(const std::vector<Microsoft::Xna::Framework::Matrix>& locals, const std::vector<int>& hierarchy,
                    const std::vector<Microsoft::Xna::Framework::Matrix>& rootPrefix,
                    const std::vector<Microsoft::Xna::Framework::Matrix>& inverseBindPose,
                    std::vector<Microsoft::Xna::Framework::Matrix>& world,
                    std::vector<Microsoft::Xna::Framework::Matrix>& skin);

}  // namespace VRA::Internal
