#pragma once

#include "framework/graphics/MissingColorChannels.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal::Graphics {

// One texture level in any of the XNA formats (0 to 19) to RGBA8 and to four
// float channels a texel.
class SurfaceFormatDecoder {
public:
    SurfaceFormatDecoder() = delete;

    static bool IsDxt(int format);
    static int BytesPerTexel(int format);
    // Bytes of a width x height level; 0 for a size of 0 or less.
    static std::uint64_t RawByteCount(int format, int width, int height);

    // Rows start rowPitch bytes apart (block formats ignore the pitch). Both
    // outputs get width x height x 4 values, rows from the top; a size of 0 or
    // less gives empty outputs.
    static void DecodePixels(int format, const std::uint8_t* data, std::uint64_t dataSize, int rowPitch, int width,
                             int height, std::vector<std::uint8_t>& rgba, std::vector<float>& channels,
                             MissingColorChannels missing);
};

}  // namespace VRA::Internal::Graphics
