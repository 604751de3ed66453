#include "framework/audio/mixer/MixAudioFormat.h"

namespace VRA::Audio::Mix {

int BytesPerSample(std::uint16_t format)
{
    switch (format) {
    case FORMAT_S16:
        return 2;
    case FORMAT_F32:
        return 4;
    default:
        return 0;
    }
}

}  // namespace VRA::Audio::Mix
