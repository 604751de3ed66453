#include "framework/content/DescriptorText.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Content::detail {

namespace {

bool EndsWithVrb(const std::string& text)
{
    return text.size() > 3 && text.compare(text.size() - 4, 4, ".vrb") == 0;
}

}  // namespace

std::string ExtractJsonStringField(const std::string& json, const std::string& key)
{
    const std::size_t needle = json.find("\"" + key + "\"");
    if (needle == std::string::npos) {
        return {};
    }
    const std::size_t colon = json.find(':', needle + key.size() + 2);
    if (colon == std::string::npos) {
        return {};
    }
    const std::size_t open = json.find('"', colon + 1);
    if (open == std::string::npos) {
        return {};
    }
    const std::size_t close = json.find('"', open + 1);
    if (close == std::string::npos) {
        return {};
    }
    return json.substr(open + 1, close - open - 1);
}

std::vector<Color> ColorsFromRgba8EXT(const std::vector<std::uint8_t>& bytes)
{
    std::vector<Color> colors;
    colors.reserve(bytes.size() / 4);
    for (std::size_t index = 0; index + 4 <= bytes.size(); index += 4) {
        colors.emplace_back(bytes[index], bytes[index + 1], bytes[index + 2], bytes[index + 3]);
    }
    return colors;
}

std::string RelocateReferenceName(
    const std::string& builtName, const std::string& loadName, const std::string& referenceName)
{
    if (builtName.empty() || referenceName.empty()) {
        return referenceName;
    }
    std::string load = loadName;
    std::replace(load.begin(), load.end(), '\\', '/');
    if (load.empty()) {
        return referenceName;
    }
    if (EndsWithVrb(load) && !EndsWithVrb(builtName)) {
        load.erase(load.size() - 4);
    }
    if (builtName.size() >= load.size() || load.compare(load.size() - builtName.size(), builtName.size(), builtName) != 0) {
        return referenceName;
    }
    const std::size_t prefix = load.size() - builtName.size();
    if (load[prefix - 1] != '/') {
        return referenceName;
    }
    return load.substr(0, prefix) + referenceName;
}

}  // namespace Microsoft::Xna::Framework::Content::detail
