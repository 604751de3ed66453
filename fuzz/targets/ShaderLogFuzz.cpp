// GL compiler and linker logs of any text: each non-blank line becomes one
// diagnostic whose message is a piece of the line and whose location holds
// the record's own rules; the only refusal is a column without a line.
#include "framework/graphics/ShaderCompilationExceptionEXT.h"
#include "framework/graphics/ShaderDiagnosticEXT.h"
#include "fuzz/FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using VRA::Fuzz::requireThat;
    const std::string_view log(reinterpret_cast<const char*>(data), size);
    try {
        const auto diagnostics = VRA::ShaderDiagnosticEXT::parseCompilerLog(log, VRA::ShaderStageEXT::Unknown, "f");
        for (const VRA::ShaderDiagnosticEXT& diagnostic : diagnostics) {
            requireThat(!diagnostic.getMessage().empty() && diagnostic.getMessage().size() <= size);
            requireThat(log.find(diagnostic.getMessage()) != std::string_view::npos);
            requireThat(diagnostic.getLine() >= 0 && diagnostic.getColumn() >= 0);
            requireThat(diagnostic.getSourceLabel() == "f");
        }
        if (!diagnostics.empty()) {
            const std::string summary = VRA::ShaderCompilationExceptionEXT::summarize(diagnostics);
            requireThat(summary.rfind("Shader compilation failed (", 0) == 0);
        }
    } catch (const std::invalid_argument& error) {
        requireThat(std::string(error.what()) == "ShaderDiagnosticEXT: column requires an available source line");
    }
    return 0;
}
