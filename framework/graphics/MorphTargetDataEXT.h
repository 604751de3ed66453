#pragma once

#include "framework/graphics/MorphWeightTrackEXT.h"
#include "framework/math/Vector3.h"
#include "runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// The blend shapes of one mesh part, carried as the part's tag. The base
// vertices are never overwritten, so every blend starts from the rest shape.
class MorphTargetDataEXT : public System::Object {
public:
    const std::string& GetTypeName() const override;

    std::vector<std::uint8_t> baseVertices;
    int vertexStride = 32;
    // One list per target, one delta per vertex; an empty list moves nothing.
    std::vector<std::vector<Vector3>> positionDeltas;
    std::vector<std::vector<Vector3>> normalDeltas;
    // May hold fewer lists than there are targets.
    std::vector<std::vector<Vector3>> tangentDeltas;
    std::vector<float> weights;
    MorphWeightTrackEXT weightTrack;
    bool flatNormals = false;
    // Triangle-list indices, read only to rebuild flat normals.
    std::vector<std::uint32_t> indices;
};

}  // namespace Microsoft::Xna::Framework::Graphics
