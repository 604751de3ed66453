#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers {
struct CompiledEffectDescription;
struct CompiledEffectParameterDescription;
}  // namespace VRA::Internal::Renderers

// The runtime's description is checked as if it were hostile: every count,
// size and nesting depth is bounded before an effect builds anything from it.
// Every failure is an ArgumentException naming "effectCode".
namespace VRA::Internal::Graphics {

// Bytes of value cells a parameter occupies: one 16-byte register per row,
// one 4-byte cell per object, structure members end to end; times the
// element count. Throws when the size or the nesting passes the limits.
std::uint64_t ReflectedParameterStorageBytes(
    const VRA::Internal::Renderers::CompiledEffectParameterDescription& parameter);

void ValidateCompiledEffectDescription(const VRA::Internal::Renderers::CompiledEffectDescription& description);

}  // namespace VRA::Internal::Graphics
