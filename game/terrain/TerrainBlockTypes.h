#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// Block types the terrain treats apart from their definitions.
inline constexpr std::uint16_t kSecretBlockType = 214; // meshed only when secrets are revealed
inline constexpr std::uint16_t kLavaHeadType = 68;     // first frame of the lava animation
inline constexpr std::uint16_t kLightningHeadType = 305;

} // namespace OmbrixDravlin::Game
