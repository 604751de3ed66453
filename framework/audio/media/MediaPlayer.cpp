#include "framework/audio/media/MediaPlayer.h"

#include "framework/audio/FrameworkDispatcher.h"
#include "framework/audio/FrameworkUpdates.h"
#include "framework/audio/MixerAudio.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerTrack.h"
#include "framework/audio/media/MediaQueue.h"
#include "framework/audio/media/Song.h"
#include "framework/audio/media/SongCollection.h"
#include "framework/audio/media/VisualizationCapture.h"
#include "framework/audio/media/VisualizationData.h"
#include "framework/audio/media/VisualizationFFT.h"
#include "framework/math/MathHelper.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <random>
#include <vector>

namespace Microsoft::Xna::Framework::Media {

namespace {

namespace AudioMix = VRA::Internal::Audio;
using VRA::Internal::FrameworkUpdates;

enum class MediaEventKind : std::uint8_t { ActiveSongChanged = 0, MediaStateChanged = 1 };

struct MediaPlayerState {
    float volume = 1.0f;
    bool isMuted = false;
    bool isRepeating = false;
    bool isShuffled = false;
    MediaState state = MediaState::Stopped;
    bool initialized = false;
    std::int32_t numSongsInQueuePlayed = 0;
    MediaQueue queue;
    std::mt19937 random{std::random_device{}()};
    double accumulatedSeconds = 0.0;
    MediaPlayer::Clock::time_point timerStart{};
    bool timerRunning = false;
};

MediaPlayerState& Player()
{
    static MediaPlayerState state;
    return state;
}

std::atomic<bool> g_songEnded{false};
std::shared_ptr<AudioMix::MixerAudio> g_musicAudio;
AudioMix::MixerTrack* g_musicTrack = nullptr;
MediaPlayer::ClockFunction g_mediaClock = &MediaPlayer::Clock::now;

VRA::Internal::Media::VisualizationCapture g_visualizationCapture;
bool g_visualizationTapInstalled = false;
bool g_visualizationEnabled = false;

std::vector<MediaEventKind>& MediaBatch()
{
    static std::vector<MediaEventKind> batch;
    return batch;
}

void OnMusicTrackStopped(void*, AudioMix::MixerTrack*)
{
    g_songEnded.store(true);
}

void OnPostMix(void*, int channels, float* samples, int sampleCount)
{
    g_visualizationCapture.Push(samples, sampleCount, channels > 0 ? channels : 1);
}

void UpdateFrameworkMedia()
{
    MediaPlayer::Update();
    std::vector<MediaEventKind>& batch = MediaBatch();
    if (FrameworkDispatcher::ActiveSongChanged) {
        FrameworkDispatcher::ActiveSongChanged = false;
        batch.push_back(MediaEventKind::ActiveSongChanged);
    }
    if (FrameworkDispatcher::MediaStateChanged) {
        FrameworkDispatcher::MediaStateChanged = false;
        batch.push_back(MediaEventKind::MediaStateChanged);
    }
    if (batch.empty()) {
        return;
    }
    // A handler that throws leaves the batch to be raised again next update.
    const std::vector<MediaEventKind> kinds = batch;
    for (const MediaEventKind kind : kinds) {
        if (kind == MediaEventKind::ActiveSongChanged) {
            MediaPlayer::OnActiveSongChanged();
        } else {
            MediaPlayer::OnMediaStateChanged();
        }
    }
    batch.clear();
}

void AnnounceState(MediaState state)
{
    if (Player().state == state) {
        return;
    }
    Player().state = state;
    FrameworkUpdates::Install(FrameworkUpdates::Slot::Media, UpdateFrameworkMedia);
    FrameworkDispatcher::MediaStateChanged = true;
}

void AnnounceActiveSong()
{
    FrameworkUpdates::Install(FrameworkUpdates::Slot::Media, UpdateFrameworkMedia);
    FrameworkDispatcher::ActiveSongChanged = true;
}

void ReleaseMusic()
{
    if (g_musicTrack != nullptr) {
        AudioMix::StopMixerTrack(g_musicTrack);
        AudioMix::DestroyMixerTrack(g_musicTrack);
        g_musicTrack = nullptr;
    }
    g_musicAudio.reset();
}

float MusicGain()
{
    return Player().isMuted ? 0.0f : Player().volume;
}

double SecondsSince(MediaPlayer::Clock::time_point start)
{
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(g_mediaClock() - start).count();
    return static_cast<double>(nanoseconds) / 1e9;
}

void RestartClock()
{
    Player().accumulatedSeconds = 0.0;
    Player().timerStart = g_mediaClock();
    Player().timerRunning = true;
}

// Kept alive until the new song has started: it may be one of them.
std::vector<std::unique_ptr<Song>> TakeQueueSongs()
{
    Player().numSongsInQueuePlayed = 0;
    return Player().queue.TakeAll();
}

// Lemire's unbiased draw: the high word of x * n, drawing again in the
// short range that would favour low indexes.
int DrawShuffleIndex(int count)
{
    const auto n = static_cast<std::uint32_t>(count);
    const std::uint32_t threshold = (0u - n) % n;
    for (;;) {
        const std::uint64_t product = static_cast<std::uint64_t>(Player().random()) * n;
        if (static_cast<std::uint32_t>(product) >= threshold) {
            return static_cast<int>(product >> 32);
        }
    }
}

void ResetVisualizationTap()
{
    g_visualizationCapture.Reset();
    g_visualizationEnabled = false;
    g_visualizationTapInstalled = false;
}

}  // namespace

bool MediaPlayer::PlaySong(Song* song)
{
    if (song == nullptr) {
        return false;
    }
    Player().initialized = true;
    ReleaseMusic();
    if (StartSong(song)) {
        return true;
    }
    // The previous song is gone: the state must not go on reading Playing.
    AnnounceState(MediaState::Stopped);
    return false;
}

bool MediaPlayer::StartSong(Song* song)
{
    g_songEnded.store(false);
    // Decoded while it plays rather than all at once.
    g_musicAudio = AudioMix::LoadMixerAudioFile(song->getHandle(), false);
    if (g_musicAudio == nullptr) {
        return false;
    }
    g_musicTrack = AudioMix::CreateMixerTrack();
    if (g_musicTrack == nullptr) {
        g_musicAudio.reset();
        return false;
    }
    if (!AudioMix::SetMixerTrackAudio(g_musicTrack, g_musicAudio.get())) {
        ReleaseMusic();
        return false;
    }
    AudioMix::SetMixerTrackGain(g_musicTrack, MusicGain());
    AudioMix::SetMixerTrackStoppedCallback(g_musicTrack, OnMusicTrackStopped, nullptr);
    const AudioMix::MixerFormat format = AudioMix::GetMixerAudioFormat(g_musicAudio.get());
    const std::int64_t frames = AudioMix::GetMixerAudioDuration(g_musicAudio.get());
    if (format.sampleRate > 0 && frames > 0) {
        song->setDurationProperty(
            System::TimeSpan::FromSeconds(static_cast<double>(frames) / static_cast<double>(format.sampleRate)));
    }
    AudioMix::MixerPlayOptions once;
    once.haltWhenExhausted = true;
    if (!AudioMix::PlayMixerTrack(g_musicTrack, once)) {
        ReleaseMusic();
        return false;
    }
    song->setPlayCountProperty(song->playCount_ + 1);
    RestartClock();
    AnnounceState(MediaState::Playing);
    return true;
}

std::unique_ptr<Song> MediaPlayer::QueueCopy(const Song& song)
{
    auto copy = std::make_unique<Song>(song);
    copy->link_.Detach();
    copy->isDisposed_ = false;
    return copy;
}

void MediaPlayer::Play(Song* song)
{
    if (song == nullptr) {
        throw System::ArgumentNullException("song");
    }
    if (song->getIsDisposedProperty()) {
        throw System::InvalidOperationException(
            "Song playback failed. Please verify that the song is not DRM protected. DRM protected songs are not "
            "supported for creator games.");
    }
    MediaQueue& queue = Player().queue;
    const Song* previousFirst = queue.getCountProperty() > 0 ? queue[0] : nullptr;
    const std::vector<std::unique_ptr<Song>> previousSongs = TakeQueueSongs();
    queue.Add(QueueCopy(*song));
    queue.setActiveSongIndexProperty(0);
    if (PlaySong(queue.getActiveSongProperty())) {
        song->setPlayCountProperty(song->playCount_ + 1);
    }
    if (song != previousFirst) {
        AnnounceActiveSong();
    }
}

void MediaPlayer::Play(const SongCollection& songs, int index)
{
    const int count = songs.getCountProperty();
    if (count == 0) {
        throw System::ArgumentException("Empty song collections cannot be played.", "songCollection");
    }
    if (index < 0 || index >= count) {
        throw System::ArgumentOutOfRangeException("index");
    }
    const std::vector<std::unique_ptr<Song>> previousSongs = TakeQueueSongs();
    MediaQueue& queue = Player().queue;
    for (const Song* song : songs) {
        if (song != nullptr) {
            queue.Add(QueueCopy(*song));
        }
    }
    queue.setActiveSongIndexProperty(index);
    PlaySong(queue.getActiveSongProperty());
}

void MediaPlayer::Play(const SongCollection& songs)
{
    Play(songs, 0);
}

void MediaPlayer::Stop()
{
    if (Player().state == MediaState::Stopped) {
        return;
    }
    ReleaseMusic();
    g_songEnded.store(false);
    Player().timerRunning = false;
    Player().accumulatedSeconds = 0.0;
    MediaQueue& queue = Player().queue;
    for (int i = 0; i < queue.getCountProperty(); ++i) {
        if (Song* song = queue[i]) {
            song->setPlayCountProperty(0);
        }
    }
    AnnounceState(MediaState::Stopped);
}

void MediaPlayer::Pause()
{
    if (Player().state != MediaState::Playing || Player().queue.getActiveSongProperty() == nullptr) {
        return;
    }
    if (g_musicTrack != nullptr) {
        AudioMix::PauseMixerTrack(g_musicTrack);
    }
    TimerStop();
    AnnounceState(MediaState::Paused);
}

void MediaPlayer::Resume()
{
    if (Player().state != MediaState::Paused) {
        return;
    }
    if (g_musicTrack != nullptr) {
        AudioMix::ResumeMixerTrack(g_musicTrack);
    }
    TimerStart();
    AnnounceState(MediaState::Playing);
}

void MediaPlayer::MoveNext()
{
    NextSong(1);
}

void MediaPlayer::MovePrevious()
{
    NextSong(-1);
}

void MediaPlayer::NextSong(int step)
{
    Stop();
    if (Player().queue.getCountProperty() == 0) {
        return;
    }
    MoveInQueue(step);
}

// The wrap rules win over shuffle, so the ends of the queue stay reachable.
void MediaPlayer::MoveInQueue(int step)
{
    MediaQueue& queue = Player().queue;
    const int count = queue.getCountProperty();
    const int active = queue.getActiveSongIndexProperty();
    const int last = count - 1;
    int next = active + step;
    if (step > 0 && active >= last) {
        next = 0;
    } else if (step < 0 && active <= 0) {
        next = last;
    } else if (Player().isShuffled) {
        next = DrawShuffleIndex(count);
    }
    queue.setActiveSongIndexProperty(next);
    if (Song* song = queue.getActiveSongProperty()) {
        PlaySong(song);
    }
    AnnounceActiveSong();
}

void MediaPlayer::Update()
{
    MediaQueue& queue = Player().queue;
    if (queue.getActiveSongProperty() == nullptr || Player().state != MediaState::Playing) {
        return;
    }
    if (!g_songEnded.exchange(false)) {
        return;
    }
    if (++Player().numSongsInQueuePlayed >= queue.getCountProperty()) {
        Player().numSongsInQueuePlayed = 0;
        if (!Player().isRepeating) {
            Stop();
            AnnounceActiveSong();
            return;
        }
    }
    Stop();
    if (queue.getCountProperty() > 0) {
        MoveInQueue(1);
    }
}

void MediaPlayer::LoadSong(Song* song)
{
    if (song != nullptr) {
        Player().queue.Add(QueueCopy(*song));
    }
}

void MediaPlayer::ProgramExit()
{
    if (Player().initialized) {
        ReleaseMusic();
        Player().initialized = false;
    }
}

bool MediaPlayer::DetectSongEndedByElapsedTime(const Song* song, System::TimeSpan elapsed)
{
    if (song == nullptr || song->duration_ <= System::TimeSpan::Zero) {
        return false;
    }
    return elapsed >= song->duration_;
}

void MediaPlayer::TimerStart()
{
    if (!Player().timerRunning) {
        Player().timerStart = g_mediaClock();
        Player().timerRunning = true;
    }
}

void MediaPlayer::TimerStop()
{
    if (Player().timerRunning) {
        Player().accumulatedSeconds += SecondsSince(Player().timerStart);
        Player().timerRunning = false;
    }
}

void MediaPlayer::TimerReset()
{
    Player().accumulatedSeconds = 0.0;
    if (Player().timerRunning) {
        Player().timerStart = g_mediaClock();
    }
}

System::TimeSpan MediaPlayer::TimerElapsed()
{
    const double running = Player().timerRunning ? SecondsSince(Player().timerStart) : 0.0;
    return System::TimeSpan::FromSeconds(Player().accumulatedSeconds + running);
}

void MediaPlayer::OnMediaStateChanged()
{
    MediaStateChanged.Raise(nullptr, System::EventArgs::Empty);
}

void MediaPlayer::OnActiveSongChanged()
{
    ActiveSongChanged.Raise(nullptr, System::EventArgs::Empty);
}

bool MediaPlayer::getIsMutedProperty()
{
    return Player().isMuted;
}

void MediaPlayer::setIsMutedProperty(bool muted)
{
    Player().isMuted = muted;
    if (g_musicTrack != nullptr) {
        AudioMix::SetMixerTrackGain(g_musicTrack, MusicGain());
    }
}

float MediaPlayer::getVolumeProperty()
{
    return Player().volume;
}

void MediaPlayer::setVolumeProperty(float volume)
{
    Player().volume = MathHelper::Clamp(volume, 0.0f, 1.0f);
    if (g_musicTrack != nullptr) {
        AudioMix::SetMixerTrackGain(g_musicTrack, MusicGain());
    }
}

bool MediaPlayer::getIsRepeatingProperty()
{
    return Player().isRepeating;
}

void MediaPlayer::setIsRepeatingProperty(bool repeating)
{
    Player().isRepeating = repeating;
}

bool MediaPlayer::getIsShuffledProperty()
{
    return Player().isShuffled;
}

void MediaPlayer::setIsShuffledProperty(bool shuffled)
{
    Player().isShuffled = shuffled;
}

System::TimeSpan MediaPlayer::getPlayPositionProperty()
{
    const long long ticks = TimerElapsed().getTicksProperty();
    constexpr long long perMillisecond = System::TimeSpan::TicksPerMillisecond;
    return System::TimeSpan::FromTicks(ticks / perMillisecond * perMillisecond);
}

MediaQueue& MediaPlayer::getQueueProperty()
{
    return Player().queue;
}

MediaState MediaPlayer::getStateProperty()
{
    return Player().state;
}

void MediaPlayer::setStateProperty(MediaState state)
{
    AnnounceState(state);
}

bool MediaPlayer::getIsVisualizationEnabledProperty()
{
    return g_visualizationEnabled;
}

void MediaPlayer::setIsVisualizationEnabledProperty(bool enable)
{
    if (enable == g_visualizationEnabled && enable == g_visualizationTapInstalled) {
        return;
    }
    try {
        if (enable) {
            g_visualizationCapture.Reset();
            if (AudioMix::SetMixerPostMixCallback(OnPostMix, nullptr)) {
                g_visualizationEnabled = true;
                g_visualizationTapInstalled = true;
            }
        } else {
            g_visualizationEnabled = false;
            if (AudioMix::SetMixerPostMixCallback(nullptr, nullptr)) {
                g_visualizationTapInstalled = false;
                g_visualizationCapture.Reset();
            }
        }
    } catch (const std::exception&) {
        ResetVisualizationTap();
    }
}

void MediaPlayer::GetVisualizationData(VisualizationData& data)
{
    using VRA::Internal::Media::VisualizationFFT;
    if (!g_visualizationEnabled) {
        return;
    }
    if (g_visualizationCapture.CapturedFrames() == 0) {
        data.frequencies.fill(0.0f);
        data.samples.fill(0.0f);
        return;
    }
    g_visualizationCapture.Read(data.samples.data(), data.samples.size());
    std::array<float, VisualizationFFT::InputSize> window{};
    g_visualizationCapture.Read(window.data(), window.size());
    std::array<float, VisualizationFFT::OutputSize> magnitudes{};
    VisualizationFFT::ComputeMagnitudes(window, magnitudes);
    data.frequencies = magnitudes;
}

VRA::Internal::Audio::MixerTrack* MediaPlayer::GetMusicTrackForTests()
{
    return g_musicTrack;
}

void MediaPlayer::SetClockForTests(ClockFunction now)
{
    g_mediaClock = now != nullptr ? now : &Clock::now;
}

void MediaPlayer::ResetForTests()
{
    Stop();
    ReleaseMusic();
    g_songEnded.store(false);
    setIsVisualizationEnabledProperty(false);
    ResetVisualizationTap();
    MediaPlayerState& player = Player();
    player.queue.Clear();
    player.volume = 1.0f;
    player.isMuted = false;
    player.isRepeating = false;
    player.isShuffled = false;
    player.state = MediaState::Stopped;
    player.initialized = false;
    player.numSongsInQueuePlayed = 0;
    player.accumulatedSeconds = 0.0;
    player.timerRunning = false;
    MediaBatch().clear();
    FrameworkDispatcher::ActiveSongChanged = false;
    FrameworkDispatcher::MediaStateChanged = false;
    MediaStateChanged = {};
    ActiveSongChanged = {};
}

}  // namespace Microsoft::Xna::Framework::Media
