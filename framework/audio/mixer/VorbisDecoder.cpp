#include "framework/audio/mixer/VorbisDecoder.h"

#include "framework/audio/mixer/DecoderLimits.h"
#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/VorbisCommentCheck.h"

#include <climits>
#include <string>

// Declarations only: the system library carries the code.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace VRA::Audio::Mix {

std::unique_ptr<AudioDecoder> VorbisDecoder::Open(std::span<const std::byte> image)
{
    if (image.size() > static_cast<std::size_t>(INT_MAX)) {
        MixError::Set("Ogg Vorbis: image is too large");
        return nullptr;
    }
    if (!IsVorbisCommentHeaderConsistent(image)) {
        MixError::Set("Ogg Vorbis: damaged comment header");
        return nullptr;
    }
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(image.data()),
                                                static_cast<int>(image.size()), &error, nullptr);
    if (vorbis == nullptr) {
        MixError::Set("Ogg Vorbis: cannot decode (error " + std::to_string(error) + ")");
        return nullptr;
    }
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(vorbis));
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (!IsAcceptedDecodedFormat(info.channels, static_cast<long>(info.sample_rate))) {
        MixError::Set("Ogg Vorbis: unsupported channel count or sample rate");
        return nullptr;
    }
    decoder->channels_ = info.channels;
    decoder->rate_ = static_cast<int>(info.sample_rate);
    const unsigned int length = stb_vorbis_stream_length_in_samples(vorbis);
    decoder->frameCount_ = length > 0 ? static_cast<std::int64_t>(length) : -1;
    return decoder;
}

VorbisDecoder::~VorbisDecoder()
{
    stb_vorbis_close(vorbis_);
}

std::size_t VorbisDecoder::ReadFrames(std::span<float> out)
{
    const std::size_t wanted = out.size() / static_cast<std::size_t>(channels_);
    std::size_t done = 0;
    while (done < wanted) {
        const std::size_t floats = (wanted - done) * static_cast<std::size_t>(channels_);
        const int got = stb_vorbis_get_samples_float_interleaved(
            vorbis_, channels_, out.data() + done * static_cast<std::size_t>(channels_),
            static_cast<int>(std::min<std::size_t>(floats, INT_MAX / 2)));
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool VorbisDecoder::SeekFrame(std::int64_t frame)
{
    if (frame < 0 || frame > UINT_MAX) {
        return MixError::Set("Ogg Vorbis: seek position out of range");
    }
    if (frame == 0) {
        return stb_vorbis_seek_start(vorbis_) != 0 || MixError::Set("Ogg Vorbis: seek failed");
    }
    return stb_vorbis_seek(vorbis_, static_cast<unsigned int>(frame)) != 0 || MixError::Set("Ogg Vorbis: seek failed");
}

}  // namespace VRA::Audio::Mix
