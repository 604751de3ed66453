#include "game/terrain/TerrainReliefTable.h"

#include "game/terrain/ReliefIndexLine.h"

#include <algorithm>
#include <fstream>

namespace OmbrixDravlin::Game {

int TerrainReliefTable::Load(const std::string& folder)
{
    files_.clear();
    reliefs_.clear();
    textureIcons_.clear();
    std::ifstream index(folder + "/index.txt");
    std::string line;
    while (std::getline(index, line)) {
        const std::optional<ReliefIndexLine> entry = ReliefIndexLine::Parse(line);
        if (!entry) {
            continue;
        }
        if (entry->textureIcon) {
            textureIcons_[entry->icon] = *entry->textureIcon;
        }
        if (const TerrainRelief* relief = FileRelief(folder, entry->file)) {
            reliefs_[entry->icon] = relief;
        }
    }
    return static_cast<int>(reliefs_.size());
}

const TerrainRelief* TerrainReliefTable::FileRelief(const std::string& folder, const std::string& name)
{
    const auto known = files_.find(name);
    if (known != files_.end()) {
        return known->second.get();
    }
    std::unique_ptr<TerrainRelief> relief;
    if (IsReliefFileNameInsideFolder(name)) {
        relief = std::make_unique<TerrainRelief>();
        // Index files name sub-folders with either separator.
        std::string path = name;
        std::replace(path.begin(), path.end(), '\\', '/');
        if (!ReadTerrainRelief(folder + "/" + path, *relief)) {
            relief.reset();
        }
    }
    const TerrainRelief* result = relief.get();
    files_.emplace(name, std::move(relief));
    return result;
}

const TerrainRelief* TerrainReliefTable::Find(std::uint16_t icon) const
{
    const auto found = reliefs_.find(icon);
    return found == reliefs_.end() ? nullptr : found->second;
}

std::uint16_t TerrainReliefTable::TextureIcon(std::uint16_t icon) const
{
    const auto found = textureIcons_.find(icon);
    return found == textureIcons_.end() ? icon : found->second;
}

} // namespace OmbrixDravlin::Game
