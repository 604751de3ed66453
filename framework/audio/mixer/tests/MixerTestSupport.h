#pragma once

#include "framework/audio/mixer/MixAudio.h"
#include "framework/audio/mixer/Mixer.h"
#include "framework/audio/mixer/Track.h"

#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace MixTest {

using namespace VRA::Audio::Mix;

inline std::unique_ptr<Mixer> FloatMixer(int channels, int rate)
{
    return Mixer::Create(MixAudioFormat{FORMAT_F32, channels, rate});
}

inline std::span<const std::byte> AsBytes(const std::vector<float>& samples)
{
    return std::as_bytes(std::span<const float>(samples));
}

inline MixAudio* LoadFloats(Mixer& mixer, const std::vector<float>& samples, int channels, int rate)
{
    return mixer.LoadRawAudio(AsBytes(samples), MixAudioFormat{FORMAT_F32, channels, rate});
}

inline std::vector<float> GenerateFloats(Mixer& mixer, std::size_t frames)
{
    std::vector<float> out(frames * static_cast<std::size_t>(mixer.Format().channels), -9.0f);
    mixer.Generate(out.data(), static_cast<int>(out.size() * sizeof(float)));
    return out;
}

// i / 16 for frame i: exact in float, so sums and halves stay exact.
inline std::vector<float> Ramp(std::size_t frames)
{
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<float>(i) / 16.0f;
    }
    return samples;
}

}  // namespace MixTest
