#pragma once

#include "game/objects/GamePhase.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundNote.h"
#include "game/sound/SoundOutcome.h"
#include "game/sound/SoundRequest.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Audio {
class SoundEffect;
class SoundEffectInstance;
} // namespace Microsoft::Xna::Framework::Audio

namespace OmbrixDravlin::Game {

// The game's 93 sound effects. Every request is checked against the sound
// setting, replay, the hidden hero and the hearing box, and its outcome is
// kept in a ring of the last ten for the diagnostics overlay.
class Sound {
public:
    static constexpr int kChannelCount = 93;
    static constexpr int kLogSize = 10;
    static constexpr const char* kDefaultFolder = "Content/sounds";

    // Steady-clock nanoseconds; replaceable so that timing can be tested.
    using Clock = std::function<std::int64_t()>;

    struct Channel {
        Channel();
        ~Channel();
        Channel(Channel&&) noexcept;
        Channel& operator=(Channel&&) noexcept;

        // Declared in this order so that the pool goes first, the effect last.
        std::unique_ptr<Microsoft::Xna::Framework::Audio::SoundEffect> effect;
        std::unique_ptr<Microsoft::Xna::Framework::Audio::SoundEffectInstance> instance;
        // Only channel 10 overlaps itself, through these.
        std::vector<std::unique_ptr<Microsoft::Xna::Framework::Audio::SoundEffectInstance>> pool;
    };

    Sound();
    explicit Sound(Clock clock);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loads "soundNNN.wav" of every channel from the folder; a missing file
    // leaves its channel silent, an undecodable one throws. Returns 93.
    int LoadContent(const std::string& folder = kDefaultFolder);
    int LoadedCount() const;

    static bool MutedWhileHidden(int channel);
    static Def::SoundChannel FootstepChannelFor(std::uint16_t blockType);
    static Def::SoundChannel CeilingChannelFor(std::uint16_t blockType);
    static bool InHearingBox(float dx, float dy, float dz);

    void Play(int channel, bool loop);
    void PlayAt(int channel, float x, float y, float z, bool loop);
    void PlayRemote(int channel, float x, float y, float z);
    void PlayDirect(int channel, bool loop);
    void PlayChannel(int channel, bool loop, bool hiddenRule, bool positional, float x, float y, float z);
    void Note(int channel, bool loop, float x, float y, float z);
    void Record(int channel, SoundOutcome outcome, bool positional, float x, float y, float z);
    void LogPlay(int channel) const;
    void Stop(int channel);
    void StopAll();

    void SetSoundsOn(bool on) { soundsOn_ = on; }
    bool SoundsOn() const { return soundsOn_; }
    void SetMasterVolume(float volume) { masterVolume_ = volume; }
    float MasterVolume() const { return masterVolume_; }
    void SetHeroHidden(bool hidden) { heroHidden_ = hidden; }
    // Hidden only in play with the hide power running.
    void SetHeroHidden(Def::GamePhase phase, bool hidePowerActive);
    bool HeroHidden() const { return heroHidden_; }
    void SetListener(float x, float y, float z);
    void SetReplaying(bool replaying) { replaying_ = replaying; }
    bool Replaying() const { return replaying_; }
    bool LogEnabled() const { return logEnabled_; }
    // Not owned; null outside network play.
    void AttachNotes(std::vector<SoundNote>* notes) { notes_ = notes; }
    void DetachNotes() { notes_ = nullptr; }

    const Channel& ChannelAt(int channel) const { return channels_.at(static_cast<std::size_t>(channel)); }
    // The logged requests, oldest first.
    std::vector<SoundRequest> RequestLog() const;

private:
    static bool IsChannel(int channel) { return channel >= 0 && channel < kChannelCount; }
    static float TableVolume(int channel);
    // In octaves, as the instance's pitch takes it.
    static float TablePitch(int channel);
    bool HasEffect(int channel) const;
    bool IsBusy(int channel) const;
    static void Silence(Channel& channel);
    void PlayPooled(Channel& channel);
    SoundOutcome PlayOwnInstance(int channel, bool loop);
    SoundOutcome Request(int channel, bool loop, bool hiddenRule);

    std::array<Channel, kChannelCount> channels_;
    bool soundsOn_ = true;
    float masterVolume_ = 1.0f;
    bool heroHidden_ = false;
    float listenerX_ = 0.0f;
    float listenerY_ = 0.0f;
    float listenerZ_ = 0.0f;
    bool replaying_ = false;
    bool logEnabled_ = false;
    std::vector<SoundNote>* notes_ = nullptr;
    std::array<std::int64_t, kChannelCount> busyUntil_{};
    std::array<SoundRequest, kLogSize> requestLog_{};
    int logNext_ = 0;
    int logCount_ = 0;
    Clock clock_;
};

} // namespace OmbrixDravlin::Game
