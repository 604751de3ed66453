#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Microsoft::Xna::Framework {

// The process's command-line arguments as key and value pairs: leading "-"
// and "/" are dropped, the key is the text before the first ":" and the value
// the rest. Keys are case-sensitive; the first occurrence of a key wins.
class LaunchParameters {
public:
    using Map = std::unordered_map<std::string, std::string>;

    // From the process's own arguments, the program path left out.
    LaunchParameters();
    // From every element of `args`, the first included.
    explicit LaunchParameters(const std::vector<std::string>& args);

    // The arguments of the current process, program path first; empty when
    // the system cannot tell.
    static std::vector<std::string> GetCommandLineArgs();
    static std::string TrimStartFlags(const std::string& text);

    // Skips arguments with an empty key and keys already present.
    void Parse(const std::vector<std::string>& args);
    // Throws ArgumentException for a key already present.
    void Add(const std::string& key, const std::string& value);
    bool ContainsKey(const std::string& key) const;
    bool TryGetValue(const std::string& key, std::string& value) const;
    // Throws KeyNotFoundException for a missing key.
    const std::string& operator[](const std::string& key) const;
    std::size_t getCountProperty() const;

    Map::const_iterator begin() const;
    Map::const_iterator end() const;

private:
    Map entries_;
};

}  // namespace Microsoft::Xna::Framework
