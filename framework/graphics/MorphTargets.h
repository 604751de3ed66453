#pragma once

#include "framework/graphics/MorphTargetDataEXT.h"
#include "framework/graphics/MorphWeightTrackEXT.h"

#include <cstdint>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class ModelMeshPart;

// The weights of a track at a time in seconds (step, linear or cubic spline).
std::vector<float> EvaluateMorphWeightsEXT(const MorphWeightTrackEXT& track, double seconds);

// The base vertices with every weighted target added; same size and layout.
std::vector<std::uint8_t> BlendMorphTargetsEXT(const MorphTargetDataEXT& data, const std::vector<float>& weights);

// Blends the part's tagged morph data and uploads it into the part's own
// vertex buffer; the weights are kept only once the buffer holds them.
void SetMorphWeightsEXT(ModelMeshPart& part, const std::vector<float>& weights);

}  // namespace Microsoft::Xna::Framework::Graphics
