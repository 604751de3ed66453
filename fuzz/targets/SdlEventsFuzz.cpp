// SDL2 events with raw fields, as any code may push them, translated to the
// SDL3 shape by the compatibility layer and then to platform events. Input: a
// type byte (or a raw type), the event's remaining bytes, then a text for the
// events that carry one by pointer.
#include "framework/platform/PlatformEvent.h"
#include "framework/platform/Sdl3EventMapping.h"
#include "framework/platform/sdl3compat/Sdl2RawEvents.h"
#include "framework/platform/sdl3compat/SdlEvents.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "fuzz/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace Sdl = VRA::Platform::Sdl;

std::uint32_t eventType(VRA::Fuzz::FuzzInput& input)
{
    const std::uint8_t choice = input.takeByte();
    if (choice < 240) {
        const auto known = Sdl::KnownSdl2EventTypes();
        return known[choice % known.size()];
    }
    return input.takeUInt32();
}

void drainAndMap()
{
    Sdl::Event translated;
    // Bounded: one pushed event yields at most a few translated ones.
    for (int i = 0; i < 16 && Sdl::PollEvent(&translated); ++i) {
        VRA::Platform::PlatformEvent mapped;
        (void)VRA::Platform::Sdl3::MapSdlEvent(translated, mapped);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!Sdl::InitSubSystem(Sdl::INIT_EVENTS)) {
        std::abort();
    }
    Sdl::EnableSdl2TextAndDropEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::uint32_t type = eventType(input);
    std::vector<std::uint8_t> fields(Sdl::Sdl2EventFieldBytes());
    for (std::uint8_t& field : fields) {
        field = input.takeByte();
    }
    (void)Sdl::PushRawSdl2Event(type, fields, input.takeRest());
    drainAndMap();
    return 0;
}
