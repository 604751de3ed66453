#pragma once

#include <cstdint>

namespace VRA {

// How bad one line of a shader compiler's report is.
enum class ShaderDiagnosticSeverityEXT : std::uint32_t {
    Information = 0,
    Warning = 1,
    Error = 2,
    Count = 3,
};

}  // namespace VRA
