#pragma once

#include "framework/graphics/GltfImportDiagnosticEXT.h"

#include <cstdint>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// What a glTF import counted, and what it could not carry over faithfully.
struct GltfImportReportEXT {
    std::uint64_t nodeCount = 0;
    std::uint64_t meshInstanceCount = 0;
    std::uint64_t distinctMeshCount = 0;
    std::uint64_t sharedMeshCount = 0;
    std::uint64_t maxNodeDepth = 0;
    std::uint64_t cameraNodeCount = 0;
    std::uint64_t lightNodeCount = 0;
    std::uint64_t importedLightCount = 0;
    std::uint64_t primitiveCount = 0;
    std::uint64_t skinCount = 0;
    std::uint64_t animationCount = 0;
    std::uint64_t clipCount = 0;
    std::vector<GltfImportDiagnosticEXT> diagnostics;

    std::uint64_t getWarningCountProperty() const;
    std::uint64_t getDroppedFeatureCountProperty() const;
    std::uint64_t getApproximationCountProperty() const;
    bool AnythingLost() const { return getWarningCountProperty() > 0; }
};

}  // namespace Microsoft::Xna::Framework::Graphics
