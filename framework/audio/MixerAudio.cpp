#include "framework/audio/MixerAudio.h"

#include "framework/audio/MixerEngine.h"
#include "framework/audio/WavFormatPrecheck.h"
#include "framework/audio/mixer/MixAudio.h"
#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/Mixer.h"
#include "framework/audio/mixer/Track.h"

namespace VRA::Internal::Audio {

namespace Mix = VRA::Audio::Mix;

MixerAudio::~MixerAudio()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (handle_ != nullptr && handleGeneration_ == GetMixerGeneration()) {
        // The mixer of this generation still exists: it made the handle.
        try {
            GetMixer()->DestroyAudio(handle_);
        } catch (...) {
        }
    }
}

MixerFormat MixerAudio::DecodedFormat() const
{
    return MixerFormat{decodedRate_, decodedChannels_, decodedFloat_};
}

std::uint64_t MixerAudio::HandleGenerationForTests() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return handleGeneration_;
}

Mix::MixAudio* MixerAudio::LoadIntoCurrentMixer()
{
    const std::uint64_t generation = GetMixerGeneration();
    if (handle_ != nullptr && handleGeneration_ == generation) {
        return handle_;
    }
    Mix::Mixer* mixer = GetMixer();
    Mix::MixAudio* loaded = nullptr;
    switch (kind_) {
    case SourceKind::FilePath:
        loaded = mixer->LoadAudio(path_, predecode_);
        break;
    case SourceKind::FileImage:
        if (byteCount_ > 0) {
            loaded = mixer->LoadAudioNoCopy(std::span<const std::byte>(bytes_.data(), byteCount_));
        }
        break;
    case SourceKind::RawPcm: {
        const std::uint16_t format = rawFormat_.sampleFormat == 0   ? Mix::FORMAT_S16
                                     : rawFormat_.sampleFormat == 1 ? Mix::FORMAT_F32
                                                                    : std::uint16_t{0};
        loaded = mixer->LoadRawAudio(std::span<const std::byte>(bytes_.data(), byteCount_),
                                     Mix::MixAudioFormat{format, rawFormat_.channels, rawFormat_.sampleRate});
        break;
    }
    }
    // An older handle died with its mixer.
    handle_ = loaded;
    handleGeneration_ = generation;
    return handle_;
}

std::shared_ptr<MixerAudio> MixerAudio::FinalizeAudioLoad(std::shared_ptr<MixerAudio> audio)
{
    const std::lock_guard<std::mutex> lock(audio->mutex_);
    const Mix::MixAudio* handle = audio->LoadIntoCurrentMixer();
    if (handle == nullptr) {
        return nullptr;
    }
    const Mix::MixAudioFormat format = handle->Format();
    audio->decodedRate_ = format.freq;
    audio->decodedChannels_ = format.channels;
    audio->decodedFloat_ = format.format == Mix::FORMAT_F32 ? 1 : 0;
    audio->duration_ = handle->FrameCount();
    return audio;
}

std::shared_ptr<MixerAudio> LoadMixerAudioFile(const std::string& path, bool predecode)
{
    auto audio = std::make_shared<MixerAudio>();
    audio->kind_ = MixerAudio::SourceKind::FilePath;
    audio->path_ = path;
    audio->predecode_ = predecode;
    return MixerAudio::FinalizeAudioLoad(std::move(audio));
}

std::shared_ptr<MixerAudio> LoadMixerAudioMemory(std::span<const std::byte> image)
{
    if (image.empty()) {
        return nullptr;
    }
    if (!PassesWavFormatPrecheck(image)) {
        Mix::MixError::Set("WAV: the format chunk declares no channels, no sample rate or no block size");
        return nullptr;
    }
    auto audio = std::make_shared<MixerAudio>();
    audio->kind_ = MixerAudio::SourceKind::FileImage;
    audio->bytes_.assign(image.begin(), image.end());
    audio->byteCount_ = image.size();
    return MixerAudio::FinalizeAudioLoad(std::move(audio));
}

std::shared_ptr<MixerAudio> LoadMixerRawAudio(std::span<const std::byte> pcm, const MixerFormat& format)
{
    auto audio = std::make_shared<MixerAudio>();
    audio->kind_ = MixerAudio::SourceKind::RawPcm;
    if (pcm.empty()) {
        audio->bytes_.assign(1, std::byte{0});
        audio->byteCount_ = 0;
    } else {
        audio->bytes_.assign(pcm.begin(), pcm.end());
        audio->byteCount_ = pcm.size();
    }
    audio->rawFormat_ = format;
    return MixerAudio::FinalizeAudioLoad(std::move(audio));
}

MixerFormat GetMixerAudioFormat(const MixerAudio* audio)
{
    return audio != nullptr ? audio->DecodedFormat() : MixerFormat{};
}

std::int64_t GetMixerAudioDuration(const MixerAudio* audio)
{
    return audio != nullptr ? audio->Duration() : -1;
}

bool SetMixerTrackAudio(MixerTrack* track, MixerAudio* audio)
{
    if (track == nullptr || audio == nullptr) {
        return false;
    }
    ClearMixerTrackTail(track);
    try {
        const std::lock_guard<std::mutex> lock(audio->mutex_);
        Mix::MixAudio* handle = audio->LoadIntoCurrentMixer();
        return handle != nullptr && track->SetAudio(handle);
    } catch (...) {
        return false;
    }
}

}  // namespace VRA::Internal::Audio
