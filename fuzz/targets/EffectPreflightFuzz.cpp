// Any bytes through the bounds-checked walk of an effect binary: it answers
// pass or fail, never throws, and gives the same answer twice.
#include "framework/graphics/EffectFrameworkPreflight.h"
#include "fuzz/FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using VRA::Fuzz::requireThat;
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        const bool first = VRA::Internal::Graphics::EffectFrameworkPreflight(bytes).Run();
        const bool second = VRA::Internal::Graphics::EffectFrameworkPreflight(bytes).Run();
        requireThat(first == second);
    } catch (...) {
        requireThat(false);
    }
    return 0;
}
