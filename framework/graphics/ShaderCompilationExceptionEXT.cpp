#include "framework/graphics/ShaderCompilationExceptionEXT.h"

namespace VRA {

ShaderCompilationExceptionEXT::ShaderCompilationExceptionEXT(std::vector<ShaderDiagnosticEXT> diagnostics)
    : std::runtime_error(summarize(diagnostics)), diagnostics_(std::move(diagnostics))
{
}

std::string ShaderCompilationExceptionEXT::summarize(const std::vector<ShaderDiagnosticEXT>& diagnostics)
{
    if (diagnostics.empty()) {
        throw std::invalid_argument("ShaderCompilationExceptionEXT: diagnostics must not be empty");
    }
    const std::size_t count = diagnostics.size();
    const ShaderDiagnosticEXT& first = diagnostics.front();
    std::string text = "Shader compilation failed (" + std::to_string(count) + " diagnostic";
    if (count != 1) {
        text += 's';
    }
    text += "): ";
    text += ShaderDiagnosticEXT::SeverityText(first.getSeverity());
    text += ' ';
    text += ShaderDiagnosticEXT::StageText(first.getStage());
    if (!first.getSourceLabel().empty()) {
        text += " '" + first.getSourceLabel() + "'";
    }
    if (first.getLine() > 0) {
        text += ":" + std::to_string(first.getLine());
        if (first.getColumn() > 0) {
            text += ":" + std::to_string(first.getColumn());
        }
    }
    text += ": " + first.getMessage();
    if (count > 1) {
        text += "; " + std::to_string(count - 1) + " more";
    }
    return text;
}

}  // namespace VRA
