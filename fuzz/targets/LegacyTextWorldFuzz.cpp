// Legacy text worlds: the reader either fails with one of its two messages or
// returns a world whose blocks lie on row 0, with a full decor grid and only
// movers of importable types.
#include "fuzz/FuzzRequire.h"
#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/worlds/LegacyTextWorldReader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using OmbrixDravlin::Game::LegacyTextWorld;
using OmbrixDravlin::Game::MobileObjSpec;
using OmbrixDravlin::Game::ObjectDefinitionRegistry;
using VRA::Fuzz::requireThat;

void requireSoundImport(const LegacyTextWorld& imported)
{
    requireThat(imported.world != nullptr && imported.world->chunksPerAxis() == 10);
    requireThat(imported.decorGrid.size() == 10000);
    for (const MobileObjSpec& mover : imported.moveObjects) {
        requireThat(ObjectDefinitionRegistry::Instance().Get(mover.type).importable);
        requireThat(mover.active && mover.patrolPhase == 1 && mover.travelOutTime >= 1.0f);
    }
    const auto changes = imported.world->blockChangesSince(0);
    for (const auto& change : changes.changes) {
        requireThat(change.y == 0 && change.after.type() <= 0x0FFF);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    try {
        requireSoundImport(OmbrixDravlin::Game::ReadLegacyTextWorld(input));
    } catch (const std::out_of_range& error) {
        requireThat(std::string(error.what()) == "Block type must fit into 12 bits");
    } catch (const std::runtime_error& error) {
        requireThat(std::string(error.what()) == "Legacy text world has no header line");
    }
    return 0;
}
