#pragma once

#include "framework/graphics/AnimationClipEXT.h"
#include "runtime/TimeSpan.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

class Model;
class SkinningData;

// Sets the transforms of the bones that a model-bone clip drives at `time`.
void ApplyClipToBonesEXT(Model& model, const AnimationClipEXT& clip, System::TimeSpan time);

// Puts the bind pose into the bone palettes of the meshes `data` skins;
// returns how many effects took it.
std::uint64_t ApplyBindPoseBoneTransformsEXT(Model& model, const SkinningData& data);

}  // namespace Microsoft::Xna::Framework::Graphics
