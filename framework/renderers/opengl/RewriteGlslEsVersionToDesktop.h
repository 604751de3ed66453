#pragma once

#include <string>
#include <string_view>

namespace VRA::Internal::Renderers::VudoZI {

// Replaces the first "#version <token> es" line by versionLine and empties a
// precision statement on the line right after it; any other first #version
// line leaves the source unchanged. Line terminators are kept.
[[nodiscard]] std::string RewriteGlslEsVersionToDesktop(
    std::string source, std::string_view versionToken, std::string_view versionLine);

}  // namespace VRA::Internal::Renderers::VudoZI
