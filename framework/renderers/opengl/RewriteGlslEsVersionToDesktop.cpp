#include "framework/renderers/opengl/RewriteGlslEsVersionToDesktop.h"

#include <optional>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

struct GlslLine {
    std::size_t begin = 0;
    // End of the content: before a '\r' that precedes the '\n', or the text's end.
    std::size_t contentEnd = 0;
    // Past the '\n', or the text's end.
    std::size_t next = 0;
};

GlslLine GlslLineAt(std::string_view text, std::size_t begin)
{
    const std::size_t newline = text.find('\n', begin);
    const std::size_t lineEnd = newline == std::string_view::npos ? text.size() : newline;
    std::size_t contentEnd = lineEnd;
    if (contentEnd > begin && text[contentEnd - 1] == '\r') {
        --contentEnd;
    }
    return {begin, contentEnd, newline == std::string_view::npos ? text.size() : newline + 1};
}

std::size_t SkipGlslBlanks(std::string_view text, std::size_t at, std::size_t end)
{
    while (at < end && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    return at;
}

bool ConsumeWord(std::string_view text, std::size_t& at, std::size_t end, std::string_view word)
{
    if (end - at < word.size() || text.substr(at, word.size()) != word) {
        return false;
    }
    at += word.size();
    return true;
}

bool ConsumeBlanks(std::string_view text, std::size_t& at, std::size_t end)
{
    const std::size_t after = SkipGlslBlanks(text, at, end);
    const bool any = after > at;
    at = after;
    return any;
}

// Whether the rest of a "#version" line reads " <token> es" with blanks only after.
bool IsEsVersionTail(std::string_view text, std::size_t at, std::size_t end, std::string_view token)
{
    if (!ConsumeBlanks(text, at, end) || !ConsumeWord(text, at, end, token) || !ConsumeBlanks(text, at, end)
        || !ConsumeWord(text, at, end, "es")) {
        return false;
    }
    return SkipGlslBlanks(text, at, end) == end;
}

// The first #version line decides; other directives and code lines are passed over.
std::optional<GlslLine> FindGlslEsVersionLine(std::string_view text, std::string_view token)
{
    for (std::size_t begin = 0; begin < text.size();) {
        const GlslLine line = GlslLineAt(text, begin);
        std::size_t at = SkipGlslBlanks(text, line.begin, line.contentEnd);
        if (at < line.contentEnd && text[at] == '#') {
            at = SkipGlslBlanks(text, at + 1, line.contentEnd);
            if (ConsumeWord(text, at, line.contentEnd, "version")) {
                if (IsEsVersionTail(text, at, line.contentEnd, token)) {
                    return line;
                }
                return std::nullopt;
            }
        }
        begin = line.next;
    }
    return std::nullopt;
}

}  // namespace

std::string RewriteGlslEsVersionToDesktop(std::string source, std::string_view versionToken, std::string_view versionLine)
{
    const std::optional<GlslLine> found = FindGlslEsVersionLine(source, versionToken);
    if (!found) {
        return source;
    }
    source.replace(found->begin, found->contentEnd - found->begin, versionLine);
    const std::size_t following = found->next + versionLine.size() - (found->contentEnd - found->begin);
    if (following >= source.size()) {
        return source;
    }
    const GlslLine next = GlslLineAt(source, following);
    const std::size_t first = SkipGlslBlanks(source, next.begin, next.contentEnd);
    if (std::string_view(source).substr(first, 10) == "precision ") {
        source.erase(next.begin, next.contentEnd - next.begin);
    }
    return source;
}

}  // namespace VRA::Internal::Renderers::VudoZI
