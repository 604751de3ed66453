#include "framework/renderers/opengl/RewriteGlslEsVersionToDesktop.h"

#include "framework/renderers/opengl/GlslEsVersionLine.h"

namespace VRA::Internal::Renderers::VudoZI {

std::string RewriteGlslEsVersionToDesktop(std::string source, std::string_view versionToken, std::string_view versionLine)
{
    const std::optional<GlslSourceLine> found = FindGlslEsVersionLine(source, versionToken);
    if (!found) {
        return source;
    }
    source.replace(found->begin, found->contentEnd - found->begin, versionLine);
    const std::size_t following = found->next + versionLine.size() - (found->contentEnd - found->begin);
    if (following >= source.size()) {
        return source;
    }
    const GlslSourceLine next = GlslSourceLineAt(source, following);
    const std::size_t first = source.find_first_not_of(" \t", next.begin);
    if (first != std::string::npos && first < next.contentEnd
        && std::string_view(source).substr(first, 10) == "precision ") {
        source.erase(next.begin, next.contentEnd - next.begin);
    }
    return source;
}

}  // namespace VRA::Internal::Renderers::VudoZI
