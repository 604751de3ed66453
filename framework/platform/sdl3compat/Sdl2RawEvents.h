#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// SDL2 events pushed with raw fields, as any code linked with SDL2 may push
// them, so that the translation to SDL3's shape can be checked against every
// field value without the checking code speaking SDL2 itself.
namespace VRA::Platform::Sdl {

// SDL2 event types the translation knows, plus a few user and unknown ones.
std::span<const std::uint32_t> KnownSdl2EventTypes();
// SDL2 leaves the extended editing and drop events off until asked.
void EnableSdl2TextAndDropEvents();
// Bytes of an SDL2 event after its type.
std::size_t Sdl2EventFieldBytes();
// Copies `fields` (at most Sdl2EventFieldBytes()) over the event after its
// type, gives its pointer fields `text` as SDL2 hands text over, and pushes
// it. False when SDL2 refused it (its text is freed then).
bool PushRawSdl2Event(std::uint32_t type, std::span<const std::uint8_t> fields, const std::string& text);

}  // namespace VRA::Platform::Sdl
