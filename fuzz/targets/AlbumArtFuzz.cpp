// Embedded pictures of ID3v2 tags and FLAC files. Input: the file's bytes.
#include "fuzz/FuzzRequire.h"
#include "framework/audio/media/AudioTagParser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using VRA::Fuzz::requireThat;
    const std::span<const std::uint8_t> bytes(data, data == nullptr ? 0 : size);
    std::vector<std::uint8_t> picture{0xA5};
    if (VRA::Internal::Media::AudioTagParser::ExtractEmbeddedArtFromBytes(bytes, picture)) {
        // A picture is a piece of the input, never more.
        requireThat(!picture.empty() && picture.size() <= size && picture.capacity() <= size);
        requireThat(std::search(bytes.begin(), bytes.end(), picture.begin(), picture.end()) != bytes.end());
    } else {
        requireThat(picture.size() == 1 && picture[0] == 0xA5);
    }
    return 0;
}
