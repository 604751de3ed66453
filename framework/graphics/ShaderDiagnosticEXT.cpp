#include "framework/graphics/ShaderDiagnosticEXT.h"

#include "runtime/AsciiText.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace VRA {

namespace {

constexpr std::int64_t kLargestLocation = 2147483647;

struct SourceLocation {
    int line = 0;
    int column = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads a run of digits at `pos`. An empty run or one above the largest
// location gives nothing; `pos` then stays where it was.
std::optional<int> readNumber(std::string_view text, std::size_t& pos, bool* overflowed = nullptr)
{
    std::size_t end = pos;
    std::int64_t value = 0;
    bool tooLarge = false;
    while (end < text.size() && isDigit(text[end])) {
        if (!tooLarge) {
            value = value * 10 + (text[end] - '0');
            tooLarge = value > kLargestLocation;
        }
        ++end;
    }
    if (overflowed != nullptr) {
        *overflowed = tooLarge;
    }
    if (end == pos || tooLarge) {
        return std::nullopt;
    }
    pos = end;
    return static_cast<int>(value);
}

bool expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::size_t skipSpaces(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    return pos;
}

// "(line,column)"
std::optional<SourceLocation> parenthesisedPair(std::string_view text)
{
    for (std::size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
        std::size_t pos = open + 1;
        const auto line = readNumber(text, pos);
        if (!line || !expect(text, pos, ',')) {
            continue;
        }
        const auto column = readNumber(text, pos);
        if (column && expect(text, pos, ')')) {
            return SourceLocation{*line, *column};
        }
    }
    return std::nullopt;
}

// ": line(column)" or ": string:line(column)"
std::optional<SourceLocation> lineWithParenthesisedColumn(std::string_view text)
{
    for (std::size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
        const std::size_t start = skipSpaces(text, colon + 1);
        std::size_t pos = start;
        const auto first = readNumber(text, pos);
        if (!first) {
            continue;
        }
        std::size_t afterFirst = pos;
        if (expect(text, afterFirst, '(')) {
            const auto column = readNumber(text, afterFirst);
            if (column && expect(text, afterFirst, ')')) {
                return SourceLocation{*first, *column};
            }
        }
        if (expect(text, pos, ':')) {
            const auto line = readNumber(text, pos);
            if (line && expect(text, pos, '(')) {
                const auto column = readNumber(text, pos);
                if (column && expect(text, pos, ')')) {
                    return SourceLocation{*line, *column};
                }
            }
        }
    }
    return std::nullopt;
}

// ": n1:" alone, or ": n1:n2:", where n1 may be the driver's source-string number.
std::optional<SourceLocation> colonSeparatedNumbers(std::string_view text)
{
    for (std::size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
        std::size_t pos = skipSpaces(text, colon + 1);
        const auto first = readNumber(text, pos);
        if (!first || !expect(text, pos, ':')) {
            continue;
        }
        if (pos >= text.size() || !isDigit(text[pos])) {
            return SourceLocation{*first, 0};
        }
        bool overflowed = false;
        const auto second = readNumber(text, pos, &overflowed);
        if (overflowed) {
            return SourceLocation{*first, 0};
        }
        if (!second || !expect(text, pos, ':')) {
            continue;
        }
        const std::string prefix(trimBlanks(System::detail::ToAsciiLower(text.substr(0, colon))));
        if (*first == 0 || prefix.ends_with("error") || prefix.ends_with("warning") || prefix.ends_with("info")) {
            return SourceLocation{*second, 0};
        }
        return SourceLocation{*first, *second};
    }
    return std::nullopt;
}

SourceLocation locate(std::string_view text)
{
    if (auto found = parenthesisedPair(text)) {
        return *found;
    }
    if (auto found = lineWithParenthesisedColumn(text)) {
        return *found;
    }
    if (auto found = colonSeparatedNumbers(text)) {
        return *found;
    }
    return {};
}

ShaderDiagnosticSeverityEXT severityOf(const std::string& lower)
{
    if (lower.find("warning") != std::string::npos) {
        return ShaderDiagnosticSeverityEXT::Warning;
    }
    if (lower.find("info") != std::string::npos) {
        return ShaderDiagnosticSeverityEXT::Information;
    }
    return ShaderDiagnosticSeverityEXT::Error;
}

ShaderStageEXT stageOf(const std::string& lower, ShaderStageEXT fallback)
{
    if (lower.rfind("vs:", 0) == 0 || lower.find("vertex") != std::string::npos) {
        return ShaderStageEXT::Vertex;
    }
    if (lower.rfind("fs:", 0) == 0 || lower.find("fragment") != std::string::npos) {
        return ShaderStageEXT::Fragment;
    }
    return fallback;
}

}  // namespace

ShaderDiagnosticEXT::ShaderDiagnosticEXT(ShaderDiagnosticSeverityEXT severity, ShaderStageEXT stage,
                                         std::string sourceLabel, int line, int column, std::string message)
    : severity_(severity),
      stage_(stage),
      sourceLabel_(std::move(sourceLabel)),
      line_(line),
      column_(column),
      message_(std::move(message))
{
    if (severity_ > ShaderDiagnosticSeverityEXT::Error) {
        throw std::invalid_argument("ShaderDiagnosticEXT: severity is not recognized");
    }
    if (stage_ > ShaderStageEXT::Fragment) {
        throw std::invalid_argument("ShaderDiagnosticEXT: stage is not recognized");
    }
    if (line_ < 0 || column_ < 0) {
        throw std::invalid_argument("ShaderDiagnosticEXT: location must not be negative");
    }
    if (column_ != 0 && line_ == 0) {
        throw std::invalid_argument("ShaderDiagnosticEXT: column requires an available source line");
    }
    if (message_.empty()) {
        throw std::invalid_argument("ShaderDiagnosticEXT: message must not be empty");
    }
}

std::vector<ShaderDiagnosticEXT> ShaderDiagnosticEXT::parseCompilerLog(std::string_view log,
                                                                       ShaderStageEXT fallbackStage,
                                                                       std::string sourceLabel)
{
    if (fallbackStage > ShaderStageEXT::Fragment) {
        throw std::invalid_argument("ShaderDiagnosticEXT: fallback stage is not recognized");
    }
    std::vector<ShaderDiagnosticEXT> diagnostics;
    while (!log.empty()) {
        const std::size_t feed = log.find('\n');
        std::string_view line = log.substr(0, feed);
        log = feed == std::string_view::npos ? std::string_view() : log.substr(feed + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        line = trimBlanks(line);
        if (line.empty()) {
            continue;
        }
        const std::string lower = System::detail::ToAsciiLower(line);
        const SourceLocation location = locate(line);
        diagnostics.emplace_back(severityOf(lower), stageOf(lower, fallbackStage), sourceLabel, location.line,
                                 location.column, std::string(line));
    }
    return diagnostics;
}

const char* ShaderDiagnosticEXT::SeverityText(ShaderDiagnosticSeverityEXT severity)
{
    switch (severity) {
    case ShaderDiagnosticSeverityEXT::Information:
        return "Information";
    case ShaderDiagnosticSeverityEXT::Warning:
        return "Warning";
    case ShaderDiagnosticSeverityEXT::Error:
        return "Error";
    case ShaderDiagnosticSeverityEXT::Count:
        return "Count";
    }
    return "InvalidSeverity";
}

const char* ShaderDiagnosticEXT::StageText(ShaderStageEXT stage)
{
    switch (stage) {
    case ShaderStageEXT::Unknown:
        return "Unknown";
    case ShaderStageEXT::Vertex:
        return "Vertex";
    case ShaderStageEXT::Fragment:
        return "Fragment";
    case ShaderStageEXT::Count:
        return "Count";
    }
    return "InvalidStage";
}

}  // namespace VRA
