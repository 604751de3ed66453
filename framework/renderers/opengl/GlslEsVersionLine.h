#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace VRA::Internal::Renderers::VudoZI {

// One line of GLSL text, as offsets into it.
struct GlslSourceLine {
    std::size_t begin = 0;
    // End of the content: before a '\r' that precedes the '\n', or the text's end.
    std::size_t contentEnd = 0;
    // Past the '\n', or the text's end.
    std::size_t next = 0;
};

[[nodiscard]] GlslSourceLine GlslSourceLineAt(std::string_view text, std::size_t begin);

// The "#version <token> es" line, when it is the source's first #version line;
// other directives and code lines before it are passed over.
[[nodiscard]] std::optional<GlslSourceLine> FindGlslEsVersionLine(std::string_view text, std::string_view token);

}  // namespace VRA::Internal::Renderers::VudoZI
