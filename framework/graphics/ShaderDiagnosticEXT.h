#pragma once

#include "framework/graphics/ShaderDiagnosticSeverityEXT.h"
#include "framework/graphics/ShaderStageEXT.h"

#include <string>
#include <string_view>
#include <vector>

namespace VRA {

// One message of a shader compiler or linker, with where it points.
// Line and column are 0 when the driver did not say.
class ShaderDiagnosticEXT {
public:
    // Throws std::invalid_argument for an unknown severity or stage, a
    // negative location, a column without a line or an empty message.
    ShaderDiagnosticEXT(ShaderDiagnosticSeverityEXT severity, ShaderStageEXT stage, std::string sourceLabel, int line,
                        int column, std::string message);

    ShaderDiagnosticSeverityEXT getSeverity() const { return severity_; }
    ShaderStageEXT getStage() const { return stage_; }
    const std::string& getSourceLabel() const { return sourceLabel_; }
    int getLine() const { return line_; }
    int getColumn() const { return column_; }
    const std::string& getMessage() const { return message_; }

    // One diagnostic per non-blank line of a driver's info log, in order.
    static std::vector<ShaderDiagnosticEXT> parseCompilerLog(std::string_view log, ShaderStageEXT fallbackStage,
                                                             std::string sourceLabel);

    static const char* SeverityText(ShaderDiagnosticSeverityEXT severity);
    static const char* StageText(ShaderStageEXT stage);

private:
    ShaderDiagnosticSeverityEXT severity_;
    ShaderStageEXT stage_;
    std::string sourceLabel_;
    int line_;
    int column_;
    std::string message_;
};

}  // namespace VRA
