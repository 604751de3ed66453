#include "game/terrain/ReliefIndexLine.h"

#include <charconv>
#include <vector>

namespace OmbrixDravlin::Game {

namespace {

bool IsIndexBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::vector<std::string_view> IndexWords(std::string_view line, std::size_t wanted)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (words.size() < wanted) {
        while (at < line.size() && IsIndexBlank(line[at])) {
            ++at;
        }
        if (at == line.size()) {
            break;
        }
        const std::size_t start = at;
        while (at < line.size() && !IsIndexBlank(line[at])) {
            ++at;
        }
        words.push_back(line.substr(start, at - start));
    }
    return words;
}

// A whole word holding a decimal number in 0..65535; a leading '+' is allowed.
std::optional<std::uint16_t> IndexIcon(std::string_view word)
{
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size() || value < 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::optional<ReliefIndexLine> ReliefIndexLine::Parse(std::string_view line)
{
    const std::vector<std::string_view> words = IndexWords(line, 4);
    if (words.size() < 3 || words[0] != "icon") {
        return std::nullopt;
    }
    const std::optional<std::uint16_t> icon = IndexIcon(words[1]);
    if (!icon) {
        return std::nullopt;
    }
    ReliefIndexLine entry;
    entry.icon = *icon;
    entry.file = std::string(words[2]);
    if (words.size() > 3) {
        entry.textureIcon = IndexIcon(words[3]);
    }
    return entry;
}

bool IsReliefFileNameInsideFolder(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != std::string_view::npos
        || (name.size() >= 2 && name[1] == ':')) {
        return false;
    }
    int depth = 0;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0) {
                return false;
            }
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return depth > 0;
}

} // namespace OmbrixDravlin::Game
