#pragma once

#include "framework/graphics/GltfImportDiagnosticKindEXT.h"
#include "framework/graphics/GltfImportDiagnosticSeverityEXT.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// One thing the importer generated, approximated or dropped.
struct GltfImportDiagnosticEXT {
    std::string code;
    GltfImportDiagnosticSeverityEXT severity = GltfImportDiagnosticSeverityEXT::Information;
    GltfImportDiagnosticKindEXT kind = GltfImportDiagnosticKindEXT::Information;
    std::string subject;
    std::uint64_t count = 0;
    double worstMagnitude = 0.0;
    std::vector<std::string> details;
    std::string message;
};

}  // namespace Microsoft::Xna::Framework::Graphics
