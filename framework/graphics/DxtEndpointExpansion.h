#pragma once

namespace VRA::Internal::Graphics {

// How DXT endpoints widen to 8 bits. Any value but Exact decodes as Default.
enum class DxtEndpointExpansion : int {
    // The usual integer widening and truncating interpolation.
    Default = 0,
    // Exact palette values, refitted partial blocks and ordered dithering.
    Exact = 1,
};

}  // namespace VRA::Internal::Graphics
