#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {

// One value of a compiled effect as Effect sees it; annotations are of this
// type. The class and type are the public EffectParameterClass and
// EffectParameterType numbers.
struct CompiledEffectValueDescription {
    std::string name;
    std::string semantic;
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    std::uint32_t elements = 0;
    std::uint32_t parameterClass = 0;
    std::uint32_t parameterType = 0;
    // The value cells as the effect's storage holds them: 4-byte lanes, a
    // 16-byte register per row (the unused lanes zero), one 4-byte cell per
    // object, structure members end to end; repeated per element.
    std::vector<std::uint8_t> data;
    // The text a String value's first stored index names.
    std::string stringValue;

    bool operator==(const CompiledEffectValueDescription&) const = default;
};

}  // namespace VRA::Internal::Renderers
