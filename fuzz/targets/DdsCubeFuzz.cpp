// A DDS cube map from any bytes. The budget is smaller than the game's so
// that runs stay fast; what is decoded must match the header and the budget.
#include "framework/graphics/DdsCubeDecoder.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/FormatException.h"
#include "runtime/NotSupportedException.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint64_t kFuzzCubeBudget = std::uint64_t{64} << 20;

void checkCube(const VRA::Internal::Graphics::DecodedDdsCube& cube)
{
    using VRA::Fuzz::requireThat;
    requireThat(cube.size >= 1 && cube.size <= 16384 && cube.levelCount >= 1);
    std::uint64_t total = 0;
    for (const auto& face : cube.faces) {
        requireThat(face.size() == static_cast<std::size_t>(cube.levelCount));
        std::uint64_t edge = static_cast<std::uint64_t>(cube.size);
        for (const auto& level : face) {
            requireThat(level.size() == edge * edge * 4);
            total += level.size();
            edge = edge > 1 ? edge / 2 : 1;
        }
    }
    requireThat(total <= kFuzzCubeBudget);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        checkCube(VRA::Internal::Graphics::DecodeDdsCube(data, size, "fuzz", kFuzzCubeBudget));
    } catch (const System::NotSupportedException&) {
    } catch (const System::FormatException&) {
    }
    return 0;
}
