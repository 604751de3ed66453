#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// Where the attributes that subdivision reads lie inside one vertex, in
// bytes; −1 marks an attribute the vertices do not have.
struct SubdivisionLayout {
    std::int32_t stride = 0;
    std::int32_t positionOffset = -1;     // three floats
    std::int32_t normalOffset = -1;       // three floats
    std::int32_t uvOffset = -1;           // two floats
    std::int32_t blendWeightOffset = -1;  // four floats
    std::int32_t blendIndicesOffset = -1; // four unsigned bytes
};

} // namespace OmbrixDravlin::Game
