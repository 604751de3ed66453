#pragma once

namespace VRA::Internal::Graphics {

// What colour channels that a format does not store read as. Alpha that a
// format does not store always reads 1.
enum class MissingColorChannels : int {
    One = 0,
    // Any value but One fills with zero.
    Zero = 1,
};

}  // namespace VRA::Internal::Graphics
