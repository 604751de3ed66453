#include "framework/renderers/opengl/GlslEsVersionLine.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

std::size_t SkipVersionLineBlanks(std::string_view text, std::size_t at, std::size_t end)
{
    while (at < end && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    return at;
}

bool ConsumeVersionWord(std::string_view text, std::size_t& at, std::size_t end, std::string_view word)
{
    if (end - at < word.size() || text.substr(at, word.size()) != word) {
        return false;
    }
    at += word.size();
    return true;
}

bool ConsumeVersionBlanks(std::string_view text, std::size_t& at, std::size_t end)
{
    const std::size_t after = SkipVersionLineBlanks(text, at, end);
    const bool any = after > at;
    at = after;
    return any;
}

// Whether the rest of a "#version" line reads " <token> es" with blanks only after.
bool IsEsVersionTail(std::string_view text, std::size_t at, std::size_t end, std::string_view token)
{
    if (!ConsumeVersionBlanks(text, at, end) || !ConsumeVersionWord(text, at, end, token)
        || !ConsumeVersionBlanks(text, at, end) || !ConsumeVersionWord(text, at, end, "es")) {
        return false;
    }
    return SkipVersionLineBlanks(text, at, end) == end;
}

}  // namespace

GlslSourceLine GlslSourceLineAt(std::string_view text, std::size_t begin)
{
    const std::size_t newline = text.find('\n', begin);
    const std::size_t lineEnd = newline == std::string_view::npos ? text.size() : newline;
    std::size_t contentEnd = lineEnd;
    if (contentEnd > begin && text[contentEnd - 1] == '\r') {
        --contentEnd;
    }
    return {begin, contentEnd, newline == std::string_view::npos ? text.size() : newline + 1};
}

std::optional<GlslSourceLine> FindGlslEsVersionLine(std::string_view text, std::string_view token)
{
    for (std::size_t begin = 0; begin < text.size();) {
        const GlslSourceLine line = GlslSourceLineAt(text, begin);
        std::size_t at = SkipVersionLineBlanks(text, line.begin, line.contentEnd);
        if (at < line.contentEnd && text[at] == '#') {
            at = SkipVersionLineBlanks(text, at + 1, line.contentEnd);
            if (ConsumeVersionWord(text, at, line.contentEnd, "version")) {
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

}  // namespace VRA::Internal::Renderers::VudoZI
