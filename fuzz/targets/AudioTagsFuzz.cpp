// Audio tag blocks through every tag reader. Input: the file's bytes.
#include "fuzz/FuzzRequire.h"
#include "framework/audio/media/AudioTagParser.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

using VRA::Fuzz::requireThat;
using VRA::Internal::Media::AudioTagParser;
using VRA::Internal::Media::AudioTags;

// No text longer than its bytes can describe: two UTF-8 bytes per Latin-1 byte at most.
void requireSaneTags(const AudioTags& tags, std::size_t size)
{
    for (const std::string* text : {&tags.title, &tags.artist, &tags.album, &tags.genre}) {
        requireThat(text->size() <= 2 * size);
    }
    requireThat(tags.rating >= 0 && tags.rating <= 10);
    requireThat(tags.hasRating == (tags.rating != 0));
    requireThat(!tags.hasRating || tags.hasTags);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, data == nullptr ? 0 : size);
    using Reader = bool (*)(std::span<const std::uint8_t>, AudioTags&);
    for (const Reader reader : {&AudioTagParser::TryReadId3v2, &AudioTagParser::TryReadVorbisComments,
                                &AudioTagParser::TryReadOpusTags, &AudioTagParser::TryReadFlacComments}) {
        AudioTags tags;
        const bool found = reader(bytes, tags);
        requireThat(!found || tags.hasTags);
        requireSaneTags(tags, size);
    }
    return 0;
}
