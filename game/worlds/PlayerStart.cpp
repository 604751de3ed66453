#include "game/worlds/PlayerStart.h"

#include "game/worlds/BlockMetadataKeys.h"

#include <algorithm>
#include <stdexcept>

namespace OmbrixDravlin {
namespace {

constexpr std::uint8_t ColouredStartBits = 0b1110;

unsigned colourNumber(PlayerStartColor colour)
{
    return static_cast<unsigned>(colour);
}

std::uint8_t headingByteAt(const Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    const std::vector<std::uint8_t>* payload =
        world.findBlockExtraMetadata(x, y, z, BlockMetadataKeys::PlayerStartHeadings);
    if (payload == nullptr) {
        return 0;
    }
    if (payload->size() != 1) {
        throw std::runtime_error("Invalid player start heading metadata");
    }
    return payload->front();
}

// A byte of 0 is never stored: the entry goes instead.
void storeOrRemove(
    Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key, std::uint8_t value)
{
    if (value == 0) {
        world.removeBlockExtraMetadata(x, y, z, key);
    } else {
        world.setBlockExtraMetadata(x, y, z, key, {value});
    }
}

std::uint8_t withHeading(std::uint8_t headings, unsigned colour, unsigned heading)
{
    const unsigned shift = 2 * colour;
    return static_cast<std::uint8_t>((headings & ~(3u << shift)) | (heading << shift));
}

void requireColour(PlayerStartColor colour)
{
    if (colourNumber(colour) > 3) {
        throw std::invalid_argument("Invalid player start colour");
    }
}

}  // namespace

std::vector<PlayerStart> CollectPlayerStarts(const Worlds::World& world)
{
    std::vector<PlayerStart> starts;
    if (world.hasSpawnPoint) {
        const std::uint8_t headings = headingByteAt(world, world.spawnX, world.spawnY, world.spawnZ);
        starts.push_back({PlayerStartColor::Yellow, world.spawnX, world.spawnY, world.spawnZ,
            static_cast<std::uint8_t>(headings & 3)});
    }
    bool listed[4] = {false, false, false, false};
    for (const Worlds::World::BlockMetadata& entry :
        world.collectExtraMetadata(BlockMetadataKeys::PlayerStartColours)) {
        if (entry.payload.size() != 1 || entry.payload[0] == 0 || (entry.payload[0] & ~ColouredStartBits) != 0) {
            throw std::runtime_error("Invalid coloured player start metadata");
        }
        for (unsigned colour = 1; colour <= 3; ++colour) {
            if ((entry.payload[0] & (1u << colour)) == 0) {
                continue;
            }
            if (listed[colour]) {
                throw std::runtime_error("Duplicate coloured player start");
            }
            listed[colour] = true;
            const std::uint8_t headings = headingByteAt(world, entry.x, entry.y, entry.z);
            starts.push_back({static_cast<PlayerStartColor>(colour), entry.x, entry.y, entry.z,
                static_cast<std::uint8_t>((headings >> (2 * colour)) & 3)});
        }
    }
    return starts;
}

void ClearPlayerStart(Worlds::World& world, PlayerStartColor colour)
{
    requireColour(colour);
    const std::vector<PlayerStart> starts = CollectPlayerStarts(world);
    const auto found = std::find_if(
        starts.begin(), starts.end(), [&](const PlayerStart& start) { return start.colour == colour; });
    if (found == starts.end()) {
        return;
    }
    const PlayerStart start = *found;
    if (world.findBlockExtraMetadata(start.x, start.y, start.z, BlockMetadataKeys::PlayerStartHeadings) != nullptr) {
        const std::uint8_t headings = headingByteAt(world, start.x, start.y, start.z);
        storeOrRemove(world, start.x, start.y, start.z, BlockMetadataKeys::PlayerStartHeadings,
            withHeading(headings, colourNumber(colour), 0));
    }
    if (colour == PlayerStartColor::Yellow) {
        world.hasSpawnPoint = false;
        return;
    }
    const std::uint8_t colours =
        world.findBlockExtraMetadata(start.x, start.y, start.z, BlockMetadataKeys::PlayerStartColours)->front();
    storeOrRemove(world, start.x, start.y, start.z, BlockMetadataKeys::PlayerStartColours,
        static_cast<std::uint8_t>(colours & ~(1u << colourNumber(colour))));
}

void SetPlayerStart(Worlds::World& world, const PlayerStart& start)
{
    world.validateBlockPosition(start.x, start.y, start.z);
    requireColour(start.colour);
    if (start.heading > 3) {
        throw std::invalid_argument("Invalid player start heading");
    }
    (void)headingByteAt(world, start.x, start.y, start.z);
    ClearPlayerStart(world, start.colour);

    if (start.colour == PlayerStartColor::Yellow) {
        world.setSpawnPoint(start.x, start.y, start.z);
    } else {
        const std::vector<std::uint8_t>* stored =
            world.findBlockExtraMetadata(start.x, start.y, start.z, BlockMetadataKeys::PlayerStartColours);
        const std::uint8_t colours = stored == nullptr ? 0 : stored->front();
        world.setBlockExtraMetadata(start.x, start.y, start.z, BlockMetadataKeys::PlayerStartColours,
            {static_cast<std::uint8_t>(colours | (1u << colourNumber(start.colour)))});
    }
    const std::uint8_t headings = headingByteAt(world, start.x, start.y, start.z);
    storeOrRemove(world, start.x, start.y, start.z, BlockMetadataKeys::PlayerStartHeadings,
        withHeading(headings, colourNumber(start.colour), start.heading));
}

void SetPlayerStartHeading(Worlds::World& world, PlayerStartColor colour, std::uint16_t x, std::uint16_t y,
    std::uint16_t z, std::uint8_t heading)
{
    const std::uint8_t headings = headingByteAt(world, x, y, z);
    storeOrRemove(world, x, y, z, BlockMetadataKeys::PlayerStartHeadings,
        withHeading(headings, colourNumber(colour) & 3, heading & 3u));
}

}  // namespace OmbrixDravlin
