#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class GltfImportDiagnosticKindEXT : std::int32_t {
    Information = 0,
    GeneratedData = 1,
    InvalidSourceData = 2,
    Approximation = 3,
    DroppedData = 4,
    UnsupportedFeature = 5,
};

}  // namespace Microsoft::Xna::Framework::Graphics
