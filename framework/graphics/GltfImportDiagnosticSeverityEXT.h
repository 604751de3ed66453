#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class GltfImportDiagnosticSeverityEXT : std::int32_t {
    Information = 0,
    Warning = 1,
};

}  // namespace Microsoft::Xna::Framework::Graphics
