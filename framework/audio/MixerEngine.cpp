#include "framework/audio/MixerEngine.h"

#include "framework/audio/IAudioDevice.h"
#include "framework/audio/MixerBufferCallback.h"
#include "framework/audio/MixerCallbackScope.h"
#include "framework/audio/MixerTrack.h"
#include "framework/audio/ReverbBuses.h"
#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/Mixer.h"
#include "framework/platform/Logger.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

using VRA::Audio::Platform::AudioFormat;
using VRA::Audio::Platform::IAudioDevice;
namespace Mix = VRA::Audio::Mix;

struct PostMixHandler {
    MixerPostMixFunction callback = nullptr;
    void* userData = nullptr;
};

// Allocated once and never freed: the exit handler and SDL's audio thread may
// still reach it while other statics are being destroyed.
struct MixerEngineState {
    std::mutex mixerMutex;
    std::unique_ptr<Mix::Mixer> mixer;
    std::unique_ptr<IAudioDevice> device;
    std::shared_ptr<MixerBufferCallback> callback;
    std::atomic<std::uint64_t> generation{0};
    std::atomic<std::uint64_t> generatedBytes{0};
    std::atomic<bool> outputError{false};
    MixerFormat specOverride;
    bool hasSpecOverride = false;
    bool exitHandlerInstalled = false;
    std::atomic<bool> shuttingDown{false};
    std::mutex postMixMutex;
    PostMixHandler* postMix = nullptr;
};

MixerEngineState& Engine()
{
    static auto* state = new MixerEngineState;
    return *state;
}

struct RequestedFormat {
    MixerFormat mixer;
    AudioFormat device;
};

RequestedFormat ChooseRequestedFormat(const MixerEngineState& engine)
{
    if (!engine.hasSpecOverride) {
        return {MixerFormat{44100, 2, 0}, AudioFormat{44100, 2, AudioFormat::SignedInt16}};
    }
    const MixerFormat& format = engine.specOverride;
    if (format.channels < 1 || format.channels > 255 || format.sampleRate < 1) {
        throw std::runtime_error("invalid mixer format");
    }
    if (format.sampleFormat != 0 && format.sampleFormat != 1) {
        throw std::runtime_error("unsupported mixer sample format");
    }
    const std::int32_t deviceFormat = format.sampleFormat == 0 ? AudioFormat::SignedInt16 : AudioFormat::Float32;
    return {format, AudioFormat{format.sampleRate, static_cast<std::uint8_t>(format.channels), deviceFormat}};
}

std::uint16_t ToMixFormat(std::int32_t deviceFormat)
{
    switch (deviceFormat) {
    case AudioFormat::SignedInt16:
        return Mix::FORMAT_S16;
    case AudioFormat::Float32:
        return Mix::FORMAT_F32;
    default:
        throw std::runtime_error("unsupported negotiated mixer sample format");
    }
}

void LogMixerCreated(const MixerFormat& requested, const Mix::MixAudioFormat& application)
{
    std::ostringstream line;
    line << std::hex << "[AudioMixer] Requested format=0x" << requested.sampleFormat << std::dec
         << " channels=" << requested.channels << " freq=" << requested.sampleRate << "; application format=0x"
         << std::hex << application.format << std::dec << " channels=" << application.channels
         << " freq=" << application.freq;
    VRA::Logger::Log(VRA::LogLevel::INFO, line.str(), VRA::LogCategory::AUDIO, true);
}

void PostMixCallback(void*, Mix::Mixer* mixer, const Mix::MixAudioFormat* audioFormat, float* samples, int sampleCount)
{
    const MixerCallbackScope scope;
    const int channels = audioFormat != nullptr ? audioFormat->channels : 0;
    MixReverbReturns(samples, channels, sampleCount, mixer->Gain());
    const PostMixHandler* handler = Engine().postMix;
    if (handler != nullptr && handler->callback != nullptr) {
        handler->callback(handler->userData, channels, samples, sampleCount);
    }
}

void DestroyMixerAtExit()
{
    DestroyMixer();
}

Mix::Mixer* CreateMixerLocked(MixerEngineState& engine)
{
    std::unique_ptr<IAudioDevice> device;
    std::unique_ptr<Mix::Mixer> mixer;
    try {
        const RequestedFormat requested = ChooseRequestedFormat(engine);
        auto callback = std::make_shared<MixerBufferCallback>();
        device = VRA::Audio::Platform::CreateSelectedAudioDevice();
        const AudioFormat negotiated = device->Open(requested.device, callback);
        if (negotiated.sampleRate < 0) {
            throw std::runtime_error("negotiated mixer rate is not representable");
        }
        const Mix::MixAudioFormat audioFormat{ToMixFormat(negotiated.sampleFormat), negotiated.channels, negotiated.sampleRate};
        mixer = Mix::Mixer::Create(audioFormat);
        if (mixer == nullptr) {
            throw std::runtime_error("MIX_CreateMixer failed: " + Mix::MixError::Get());
        }
        LogMixerCreated(requested.mixer, audioFormat);
        InitializeMixerPostMixDispatcher(mixer.get());
        callback->Bind(mixer.get(), negotiated.sampleRate, negotiated.channels, negotiated.sampleFormat);
        engine.generatedBytes = 0;
        engine.outputError = false;
        if (!engine.exitHandlerInstalled) {
            if (std::atexit(DestroyMixerAtExit) != 0) {
                throw std::runtime_error("could not register mixer shutdown");
            }
            engine.exitHandlerInstalled = true;
        }
        device->Start();
        engine.device = std::move(device);
        engine.mixer = std::move(mixer);
        engine.callback = std::move(callback);
        return engine.mixer.get();
    } catch (...) {
        if (device != nullptr) {
            device->Close();
        }
        if (mixer != nullptr) {
            BeginMixerEngineShutdown();
            mixer.reset();
            EndMixerEngineShutdown();
        }
        throw;
    }
}

}  // namespace

MIX_Mixer* GetMixer()
{
    MixerEngineState& engine = Engine();
    const std::lock_guard<std::mutex> lock(engine.mixerMutex);
    if (engine.mixer != nullptr) {
        return engine.mixer.get();
    }
    return CreateMixerLocked(engine);
}

MIX_Mixer* EnsureMixer()
{
    return GetMixer();
}

bool TryEnsureMixer()
{
    try {
        return GetMixer() != nullptr;
    } catch (...) {
        return false;
    }
}

void DestroyMixer()
{
    MixerEngineState& engine = Engine();
    const std::lock_guard<std::mutex> lock(engine.mixerMutex);
    if (engine.mixer == nullptr) {
        return;
    }
    engine.generation.fetch_add(1);
    if (engine.device != nullptr) {
        engine.device->Stop();
        engine.device->Close();
    }
    BeginMixerEngineShutdown();
    ClearReverbBuses();
    engine.mixer.reset();
    EndMixerEngineShutdown();
    engine.callback.reset();
    engine.device.reset();
    engine.generatedBytes = 0;
    engine.outputError = false;
}

std::string GetMixerError()
{
    const std::string& text = VRA::Audio::Mix::MixError::Get();
    return text.empty() ? "unknown mixer error" : text;
}

std::uint64_t GetMixerGeneration()
{
    return Engine().generation.load();
}

std::uint64_t GetMixerEngineGeneration()
{
    return GetMixerGeneration();
}

std::uint64_t GetMixerGeneratedByteCount()
{
    return Engine().generatedBytes.load();
}

bool HasMixerOutputError()
{
    return Engine().outputError.load();
}

void AddMixerGeneratedBytes(std::uint64_t bytes)
{
    Engine().generatedBytes.fetch_add(bytes);
}

void SetMixerOutputError()
{
    Engine().outputError = true;
}

float GetMixerMasterGain()
{
    return GetMixer()->Gain();
}

void SetMixerMasterGain(float gain)
{
    GetMixer()->SetGain(gain);
}

int GetMixerSampleRate()
{
    return GetMixer()->Format().freq;
}

void InitializeMixerPostMixDispatcher(MIX_Mixer* mixer)
{
    if (mixer == nullptr) {
        throw std::runtime_error("Could not install wet/postmix dispatcher");
    }
    mixer->SetPostMixCallback(PostMixCallback, nullptr);
}

bool SetMixerPostMixCallback(MixerPostMixFunction callback, void* userData)
{
    MixerEngineState& engine = Engine();
    const std::lock_guard<std::mutex> postMixLock(engine.postMixMutex);
    MIX_Mixer* mixer = GetMixer();
    const std::lock_guard<MIX_Mixer> mixerLock(*mixer);
    PostMixHandler* replacement = callback != nullptr ? new PostMixHandler{callback, userData} : nullptr;
    delete engine.postMix;
    engine.postMix = replacement;
    return true;
}

void BeginMixerEngineShutdown()
{
    MixerEngineState& engine = Engine();
    engine.shuttingDown = true;
    delete engine.postMix;
    engine.postMix = nullptr;
    DestroyQueuedMixerTracks();
}

void EndMixerEngineShutdown()
{
    Engine().shuttingDown = false;
}

bool IsMixerEngineShuttingDown()
{
    return Engine().shuttingDown;
}

void SetMixerSpecOverrideForTests(const MixerFormat& format)
{
    MixerEngineState& engine = Engine();
    const std::lock_guard<std::mutex> lock(engine.mixerMutex);
    engine.specOverride = format;
    engine.hasSpecOverride = true;
}

void ClearMixerSpecOverrideForTests()
{
    MixerEngineState& engine = Engine();
    const std::lock_guard<std::mutex> lock(engine.mixerMutex);
    engine.hasSpecOverride = false;
}

std::shared_ptr<MixerBufferCallback> GetMixerBufferCallbackForTests()
{
    MixerEngineState& engine = Engine();
    const std::lock_guard<std::mutex> lock(engine.mixerMutex);
    return engine.callback;
}

void StopMixerDeviceForTests()
{
    MixerEngineState& engine = Engine();
    const std::lock_guard<std::mutex> lock(engine.mixerMutex);
    if (engine.device != nullptr) {
        engine.device->Stop();
    }
}

}  // namespace VRA::Internal::Audio
