#include "game/sound/Sound.h"

#include "framework/audio/SoundEffect.h"
#include "framework/audio/SoundEffectInstance.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Audio::SoundEffect;
using Microsoft::Xna::Framework::Audio::SoundEffectInstance;
using Microsoft::Xna::Framework::Audio::SoundState;

constexpr int kOverlappingChannel = 10;
constexpr std::size_t kPoolLimit = 10;

std::int64_t SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool SoundLogRequested()
{
    const char* value = std::getenv("OMBRIX_SOUND_LOG");
    return value != nullptr && value[0] != '\0' && value[0] != '0';
}

std::string ChannelFileName(int channel)
{
    char name[32];
    std::snprintf(name, sizeof name, "sound%03d.wav", channel);
    return name;
}

bool IsPlaying(SoundEffectInstance& instance)
{
    return instance.getStateProperty() == SoundState::Playing;
}

} // namespace

Sound::Channel::Channel() = default;
Sound::Channel::~Channel() = default;
Sound::Channel::Channel(Channel&&) noexcept = default;
Sound::Channel& Sound::Channel::operator=(Channel&&) noexcept = default;

Sound::Sound() : Sound(SteadyNanoseconds) {}

Sound::Sound(Clock clock) : clock_(std::move(clock)) {}

Sound::~Sound() = default;

int Sound::LoadContent(const std::string& folder)
{
    logEnabled_ = SoundLogRequested();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const std::filesystem::path path = std::filesystem::path(folder) / ChannelFileName(channel);
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            continue;
        auto effect = std::make_unique<SoundEffect>(path.string());
        // Voices of the old effect go before it does.
        Channel& slot = channels_[static_cast<std::size_t>(channel)];
        Silence(slot);
        slot.instance.reset();
        slot.effect = std::move(effect);
    }
    return kChannelCount;
}

int Sound::LoadedCount() const
{
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                          [](const Channel& channel) { return channel.effect != nullptr; }));
}

void Sound::SetHeroHidden(Def::GamePhase phase, bool hidePowerActive)
{
    heroHidden_ = phase == Def::GamePhase::Play && hidePowerActive;
}

void Sound::SetListener(float x, float y, float z)
{
    listenerX_ = x;
    listenerY_ = y;
    listenerZ_ = z;
}

void Sound::Play(int channel, bool loop)
{
    Note(channel, loop, listenerX_, listenerY_, listenerZ_);
    PlayChannel(channel, loop, true, false, listenerX_, listenerY_, listenerZ_);
}

void Sound::PlayAt(int channel, float x, float y, float z, bool loop)
{
    Note(channel, loop, x, y, z);
    if (!InHearingBox(x - listenerX_, y - listenerY_, z - listenerZ_)) {
        Record(channel, SoundOutcome::OutOfReach, true, x, y, z);
        return;
    }
    PlayChannel(channel, loop, true, true, x, y, z);
}

void Sound::PlayRemote(int channel, float x, float y, float z)
{
    if (!InHearingBox(x - listenerX_, y - listenerY_, z - listenerZ_)) {
        Record(channel, SoundOutcome::OutOfReach, true, x, y, z);
        return;
    }
    // A peer's sound is never noted back to the peers.
    std::vector<SoundNote>* const notes = notes_;
    notes_ = nullptr;
    PlayChannel(channel, false, false, true, x, y, z);
    notes_ = notes;
}

void Sound::PlayDirect(int channel, bool loop)
{
    PlayChannel(channel, loop, false, false, listenerX_, listenerY_, listenerZ_);
}

void Sound::PlayChannel(int channel, bool loop, bool hiddenRule, bool positional, float x, float y, float z)
{
    if (logEnabled_)
        std::printf("OmbrixDravlinVRA: sound request %d\n", channel);
    const SoundOutcome outcome = Request(channel, loop, hiddenRule);
    if (outcome == SoundOutcome::Played && logEnabled_)
        LogPlay(channel);
    if (positional)
        Record(channel, outcome, true, x, y, z);
    else
        Record(channel, outcome, false, listenerX_, listenerY_, listenerZ_);
}

SoundOutcome Sound::Request(int channel, bool loop, bool hiddenRule)
{
    if (hiddenRule && heroHidden_ && MutedWhileHidden(channel))
        return replaying_ ? SoundOutcome::MutedReplay : SoundOutcome::MutedHidden;
    if (replaying_)
        return SoundOutcome::MutedReplay;
    if (!soundsOn_)
        return SoundOutcome::MutedSoundsOff;
    if (!HasEffect(channel))
        return SoundOutcome::Missing;
    if (channel == kOverlappingChannel && !loop) {
        PlayPooled(channels_[kOverlappingChannel]);
        return SoundOutcome::Played;
    }
    return PlayOwnInstance(channel, loop);
}

void Sound::PlayPooled(Channel& channel)
{
    auto& pool = channel.pool;
    std::erase_if(pool, [](const std::unique_ptr<SoundEffectInstance>& instance) { return !IsPlaying(*instance); });
    if (pool.size() >= kPoolLimit) {
        pool.front()->Stop();
        pool.erase(pool.begin());
    }
    auto instance = std::make_unique<SoundEffectInstance>(channel.effect->CreateInstance());
    instance->setVolumeProperty(masterVolume_);
    instance->setPitchProperty(TablePitch(kOverlappingChannel));
    instance->Play();
    pool.push_back(std::move(instance));
}

SoundOutcome Sound::PlayOwnInstance(int channel, bool loop)
{
    Channel& slot = channels_[static_cast<std::size_t>(channel)];
    if (!slot.instance) {
        slot.instance = std::make_unique<SoundEffectInstance>(slot.effect->CreateInstance());
        slot.instance->setIsLoopedProperty(loop);
    } else if (!loop && IsPlaying(*slot.instance)) {
        return SoundOutcome::StillPlaying;
    }
    slot.instance->Stop();
    slot.instance->setVolumeProperty(TableVolume(channel) * masterVolume_);
    slot.instance->setPitchProperty(std::max(TablePitch(channel), 0.0f));
    slot.instance->Play();
    return SoundOutcome::Played;
}

void Sound::Note(int channel, bool loop, float x, float y, float z)
{
    if (notes_ == nullptr || loop || !IsChannel(channel))
        return;
    if (heroHidden_ && MutedWhileHidden(channel))
        return;
    if (!HasEffect(channel))
        return;
    if (channel != kOverlappingChannel && IsBusy(channel))
        return;
    const double seconds = channels_[static_cast<std::size_t>(channel)].effect->getDurationProperty().getTotalSecondsProperty();
    const double pitchFactor = std::exp2(std::max(0.0, static_cast<double>(TablePitch(channel))));
    busyUntil_[static_cast<std::size_t>(channel)] = clock_() + static_cast<std::int64_t>(seconds * 1e9 / pitchFactor);
    notes_->push_back({static_cast<std::uint8_t>(channel), SoundNote::kPlay, x, y, z});
}

void Sound::Record(int channel, SoundOutcome outcome, bool positional, float x, float y, float z)
{
    const float dx = x - listenerX_;
    const float dy = y - listenerY_;
    const float dz = z - listenerZ_;
    requestLog_[static_cast<std::size_t>(logNext_)] =
        SoundRequest{channel, positional, x, y, z, std::sqrt(dx * dx + dy * dy + dz * dz), outcome};
    logNext_ = (logNext_ + 1) % kLogSize;
    logCount_ = std::min(logCount_ + 1, kLogSize);
}

void Sound::LogPlay(int channel) const
{
    static const std::int64_t firstLogged = SteadyNanoseconds();
    const long long milliseconds = (SteadyNanoseconds() - firstLogged) / 1000000;
    std::printf("OmbrixDravlinVRA: sound %d at %lld ms\n", channel, milliseconds);
}

void Sound::Stop(int channel)
{
    if (!IsChannel(channel))
        return;
    auto& busyUntil = busyUntil_[static_cast<std::size_t>(channel)];
    if (notes_ != nullptr && clock_() < busyUntil) {
        busyUntil = 0;
        notes_->push_back({static_cast<std::uint8_t>(channel), SoundNote::kStop, listenerX_, listenerY_, listenerZ_});
    }
    Silence(channels_[static_cast<std::size_t>(channel)]);
}

void Sound::StopAll()
{
    for (Channel& slot : channels_)
        Silence(slot);
}

void Sound::Silence(Channel& slot)
{
    if (slot.instance)
        slot.instance->Stop();
    for (const auto& instance : slot.pool)
        instance->Stop();
    slot.pool.clear();
}

std::vector<SoundRequest> Sound::RequestLog() const
{
    std::vector<SoundRequest> oldestFirst;
    const int first = (logNext_ - logCount_ + kLogSize) % kLogSize;
    for (int i = 0; i < logCount_; ++i)
        oldestFirst.push_back(requestLog_[static_cast<std::size_t>((first + i) % kLogSize)]);
    return oldestFirst;
}

bool Sound::HasEffect(int channel) const
{
    return IsChannel(channel) && channels_[static_cast<std::size_t>(channel)].effect != nullptr;
}

bool Sound::IsBusy(int channel) const
{
    return clock_() < busyUntil_[static_cast<std::size_t>(channel)];
}

} // namespace OmbrixDravlin::Game
