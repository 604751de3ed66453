// Chunk blobs: the reader either fails with one of its messages or returns a
// chunk whose blocks and metadata survive writing and reading again.
#include "fuzz/FuzzRequire.h"
#include "fuzz/WorldReaderMessages.h"
#include "game/worlds/Chunk.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using OmbrixDravlin::Worlds::Chunk;
using VRA::Fuzz::requireThat;

bool sameContent(const Chunk& a, const Chunk& b)
{
    return a.palette() == b.palette() && a.packedIndices() == b.packedIndices()
        && a.bitsPerBlock() == b.bitsPerBlock() && a.extraMetadata() == b.extraMetadata();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const Chunk chunk = Chunk::read(input);
        requireThat(!chunk.isDirty());
        (void)chunk.unpackBlocks();
        std::ostringstream written;
        chunk.write(written);
        std::istringstream again(std::move(written).str());
        requireThat(sameContent(Chunk::read(again), chunk));
    } catch (const std::runtime_error& error) {
        requireThat(VRA::Fuzz::chunkBlobReaderMessages().count(error.what()) == 1);
    }
    return 0;
}
