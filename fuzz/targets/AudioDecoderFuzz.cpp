// Sound file images through the WAV format pre-check and the decoder chosen
// by their first bytes: WAV, Ogg Vorbis, FLAC or MP3.
#include "framework/audio/WavFormatPrecheck.h"
#include "framework/audio/mixer/AudioDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

// The system's Vorbis decoder asks malloc for whatever a damaged header
// claims and handles a null answer; under the sanitizer such a request must
// also answer null rather than abort. A fixed arena is no way out: the same
// decoder writes past it for some header lengths.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

// On some damaged headers that decoder loses what it allocated; the leak is
// the library's and bounded by the image, so it is not reported here.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libstb.so";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::byte> image(reinterpret_cast<const std::byte*>(data), size);
    (void)VRA::Internal::Audio::PassesWavFormatPrecheck(image);
    const auto decoder = VRA::Audio::Mix::OpenAudioDecoder(image);
    if (decoder == nullptr) {
        return 0;
    }
    const int channels = decoder->Channels();
    if (channels < 1 || channels > 8 || decoder->SampleRate() < 1) {
        std::abort();
    }
    std::vector<float> block(512 * static_cast<std::size_t>(channels));
    // Bounded: a damaged image must not decode for ever.
    for (int round = 0; round < 256; ++round) {
        const std::size_t frames = decoder->ReadFrames(block);
        if (frames > 512) {
            std::abort();
        }
        if (frames == 0) {
            break;
        }
    }
    decoder->SeekFrame(1);
    decoder->ReadFrames(block);
    return 0;
}
