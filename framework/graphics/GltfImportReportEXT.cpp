#include "framework/graphics/GltfImportReportEXT.h"

namespace Microsoft::Xna::Framework::Graphics {

std::uint64_t GltfImportReportEXT::getWarningCountProperty() const
{
    std::uint64_t warnings = 0;
    for (const auto& diagnostic : diagnostics) {
        if (diagnostic.severity == GltfImportDiagnosticSeverityEXT::Warning) {
            ++warnings;
        }
    }
    return warnings;
}

std::uint64_t GltfImportReportEXT::getDroppedFeatureCountProperty() const
{
    std::uint64_t dropped = 0;
    for (const auto& diagnostic : diagnostics) {
        if (diagnostic.kind == GltfImportDiagnosticKindEXT::DroppedData ||
            diagnostic.kind == GltfImportDiagnosticKindEXT::UnsupportedFeature) {
            dropped += diagnostic.count;
        }
    }
    return dropped;
}

std::uint64_t GltfImportReportEXT::getApproximationCountProperty() const
{
    std::uint64_t approximations = 0;
    for (const auto& diagnostic : diagnostics) {
        if (diagnostic.kind == GltfImportDiagnosticKindEXT::Approximation) {
            approximations += diagnostic.count;
        }
    }
    return approximations;
}

}  // namespace Microsoft::Xna::Framework::Graphics
