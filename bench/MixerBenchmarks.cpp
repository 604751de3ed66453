#include "framework/audio/mixer/MixAudio.h"
#include "framework/audio/mixer/Mixer.h"
#include "framework/audio/mixer/PlayOptions.h"
#include "framework/audio/mixer/Track.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace {

using namespace VRA::Audio::Mix;

constexpr int kMixRate = 48000;
constexpr int kVoices = 64;
constexpr std::size_t kBlockFrames = 1024;

// One second of a 16-bit mono tone at 22050 Hz: every voice resamples.
std::vector<short> toneSamples()
{
    std::vector<short> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<short>(8000.0 * std::sin(static_cast<double>(i) * 0.05));
    }
    return samples;
}

// The share of one core's real time that mixing 64 looping, resampled voices
// into 1024-frame stereo 16-bit blocks takes; the budget is 5%.
void Mix64ResampledVoices(benchmark::State& state)
{
    auto mixer = Mixer::Create(MixAudioFormat{FORMAT_S16, 2, kMixRate});
    const std::vector<short> samples = toneSamples();
    MixAudio* audio = mixer->LoadRawAudio(std::as_bytes(std::span(samples)), MixAudioFormat{FORMAT_S16, 1, 22050});
    PlayOptions forever;
    forever.loops = -1;
    for (int voice = 0; voice < kVoices; ++voice) {
        Track* track = mixer->CreateTrack();
        track->SetAudio(audio);
        track->SetGain(1.0f / kVoices);
        track->SetFrequencyRatio(0.75f + 0.01f * static_cast<float>(voice));
        track->SetStereo(0.25f + 0.01f * static_cast<float>(voice), 0.75f);
        track->Play(&forever);
    }
    std::vector<short> block(kBlockFrames * 2);
    for (auto _ : state) {
        mixer->Generate(block.data(), static_cast<int>(block.size() * sizeof(short)));
        benchmark::DoNotOptimize(block.data());
    }
    const double blockSeconds = static_cast<double>(kBlockFrames) / kMixRate;
    // Seconds of mixing per second of sound.
    state.counters["realtime_share"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * blockSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Mix64ResampledVoices);

}  // namespace
