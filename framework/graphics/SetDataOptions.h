#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class SetDataOptions : std::int32_t {
    None = 0,
    Discard = 1,
    NoOverwrite = 2,
};

}  // namespace Microsoft::Xna::Framework::Graphics
