#pragma once

#include "game/terrain/TerrainRelief.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace OmbrixDravlin::Game {

// The relief folder: which block icons are drawn as which relief, and which
// atlas tile textures each. Read once; lookups may run on several threads.
class TerrainReliefTable {
public:
    // Starts from empty; returns how many icons received a relief. A missing
    // index, bad lines and bad relief files are skipped silently.
    int Load(const std::string& folder);

    // Valid until the next Load or the table's end.
    const TerrainRelief* Find(std::uint16_t icon) const;
    bool Empty() const { return reliefs_.empty(); }
    // The icon itself when the index names no tile for it.
    std::uint16_t TextureIcon(std::uint16_t icon) const;

private:
    const TerrainRelief* FileRelief(const std::string& folder, const std::string& name);

    // A failed file is kept as null so that it is read once per Load.
    std::unordered_map<std::string, std::unique_ptr<const TerrainRelief>> files_;
    std::unordered_map<std::uint16_t, const TerrainRelief*> reliefs_;
    std::unordered_map<std::uint16_t, std::uint16_t> textureIcons_;
};

} // namespace OmbrixDravlin::Game
