#pragma once

#include "framework/graphics/ShaderDiagnosticEXT.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace VRA {

// A failed shader build: the diagnostics, summarised by the first in what().
class ShaderCompilationExceptionEXT : public std::runtime_error {
public:
    // Throws std::invalid_argument for an empty list.
    explicit ShaderCompilationExceptionEXT(std::vector<ShaderDiagnosticEXT> diagnostics);

    const std::vector<ShaderDiagnosticEXT>& getDiagnostics() const { return diagnostics_; }

    static std::string summarize(const std::vector<ShaderDiagnosticEXT>& diagnostics);

private:
    std::vector<ShaderDiagnosticEXT> diagnostics_;
};

}  // namespace VRA
