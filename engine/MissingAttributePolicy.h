#pragma once

#include <cstdint>

namespace VraEngine::Graphics {

// Throw refuses a mesh without an attribute that the layout carries; any
// other value writes that attribute's default instead.
enum class MissingAttributePolicy : std::uint8_t {
    Throw = 0,
    UseDefaults = 1,
};

}  // namespace VraEngine::Graphics
