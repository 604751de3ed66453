// World files: the reader either fails with one of its messages or returns a
// world that saves and reads back to the same bytes.
#include "fuzz/FuzzRequire.h"
#include "fuzz/WorldReaderMessages.h"
#include "game/worlds/World.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using OmbrixDravlin::Worlds::World;
using VRA::Fuzz::requireThat;

std::string savedWorldBytes(const World& world)
{
    std::ostringstream out;
    world.saveToStream(out);
    return std::move(out).str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const World world = World::loadFromStream(input);
        const std::string saved = savedWorldBytes(world);
        std::istringstream again(saved);
        requireThat(savedWorldBytes(World::loadFromStream(again)) == saved);
    } catch (const std::runtime_error& error) {
        requireThat(VRA::Fuzz::worldReaderMessages().count(error.what()) == 1);
    }
    return 0;
}
