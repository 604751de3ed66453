#pragma once

#include <cstdint>

namespace OmbrixDravlin::Def {

// The type of a world object; the object definitions give types 0 to 203 their meaning.
enum class ObjectType : std::uint8_t {};

}  // namespace OmbrixDravlin::Def
