#include "framework/app/LaunchParameters.h"

#include "runtime/ArgumentException.h"
#include "runtime/KeyNotFoundException.h"

#include <fstream>
#include <iterator>

namespace Microsoft::Xna::Framework {

namespace {

// /proc/self/cmdline holds every argument followed by a zero byte.
std::vector<std::string> SplitAtZeroBytes(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        parts.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return parts;
}

}  // namespace

LaunchParameters::LaunchParameters()
{
    std::vector<std::string> args = GetCommandLineArgs();
    if (!args.empty()) {
        args.erase(args.begin());
    }
    Parse(args);
}

LaunchParameters::LaunchParameters(const std::vector<std::string>& args)
{
    Parse(args);
}

std::vector<std::string> LaunchParameters::GetCommandLineArgs()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    if (!in) {
        return {};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return SplitAtZeroBytes(text);
}

std::string LaunchParameters::TrimStartFlags(const std::string& text)
{
    const std::size_t start = text.find_first_not_of("-/");
    return start == std::string::npos ? std::string() : text.substr(start);
}

void LaunchParameters::Parse(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        const std::string stripped = TrimStartFlags(arg);
        const std::size_t colon = stripped.find(':');
        std::string key = stripped.substr(0, colon);
        if (key.empty() || ContainsKey(key)) {
            continue;
        }
        std::string value = colon == std::string::npos ? std::string() : stripped.substr(colon + 1);
        entries_.emplace(std::move(key), std::move(value));
    }
}

void LaunchParameters::Add(const std::string& key, const std::string& value)
{
    if (!entries_.emplace(key, value).second) {
        throw System::ArgumentException("An item with the same key has already been added.");
    }
}

bool LaunchParameters::ContainsKey(const std::string& key) const
{
    return entries_.find(key) != entries_.end();
}

bool LaunchParameters::TryGetValue(const std::string& key, std::string& value) const
{
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return false;
    }
    value = found->second;
    return true;
}

const std::string& LaunchParameters::operator[](const std::string& key) const
{
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        throw System::Collections::Generic::KeyNotFoundException(
            "The given key '" + key + "' was not present in the dictionary.");
    }
    return found->second;
}

std::size_t LaunchParameters::getCountProperty() const
{
    return entries_.size();
}

LaunchParameters::Map::const_iterator LaunchParameters::begin() const
{
    return entries_.begin();
}

LaunchParameters::Map::const_iterator LaunchParameters::end() const
{
    return entries_.end();
}

}  // namespace Microsoft::Xna::Framework
