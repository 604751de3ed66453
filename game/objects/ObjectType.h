#pragma once

#include <cstdint>

namespace OmbrixDravlin::Def {

// An object's type number; 0 is no object, 1 to 203 have definitions.
using ObjectType = std::uint8_t;

} // namespace OmbrixDravlin::Def
