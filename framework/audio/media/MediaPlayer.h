#pragma once

#include "framework/audio/MixerTrack.h"
#include "framework/audio/media/MediaState.h"
#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/TimeSpan.h"

#include <chrono>
#include <memory>

namespace Microsoft::Xna::Framework::Media {

class MediaQueue;
class Song;
class SongCollection;
struct VisualizationData;

// Plays one song at a time from its queue on a single mixer track. Its events
// are raised from the framework dispatcher's update, on the game thread.
class MediaPlayer {
public:
    using Clock = std::chrono::steady_clock;
    using ClockFunction = Clock::time_point (*)();

    MediaPlayer() = delete;

    static void Play(Song* song);
    static void Play(const SongCollection& songs, int index);
    static void Play(const SongCollection& songs);
    static void Stop();
    static void Pause();
    static void Resume();
    static void MoveNext();
    static void MovePrevious();
    static void NextSong(int step);
    // Moves on when the playing song has ended; run by the dispatcher.
    static void Update();
    // Queues a copy of the song without playing it.
    static void LoadSong(Song* song);
    // Lets go of the track and the loaded audio; the state stays.
    static void ProgramExit();
    static bool DetectSongEndedByElapsedTime(const Song* song, System::TimeSpan elapsed);

    static void TimerStart();
    static void TimerStop();
    static void TimerReset();
    static System::TimeSpan TimerElapsed();

    static void OnMediaStateChanged();
    static void OnActiveSongChanged();

    static bool getGameHasControlProperty() { return true; }
    static bool getIsMutedProperty();
    static void setIsMutedProperty(bool muted);
    static float getVolumeProperty();
    static void setVolumeProperty(float volume);
    static bool getIsRepeatingProperty();
    static void setIsRepeatingProperty(bool repeating);
    static bool getIsShuffledProperty();
    static void setIsShuffledProperty(bool shuffled);
    static System::TimeSpan getPlayPositionProperty();
    static MediaQueue& getQueueProperty();
    static MediaState getStateProperty();
    // Changes the reported state only; nothing is played or stopped.
    static void setStateProperty(MediaState state);

    static bool getIsVisualizationEnabledProperty();
    static void setIsVisualizationEnabledProperty(bool enable);
    static void GetVisualizationData(VisualizationData& data);

    static inline System::EventHandler<System::EventArgs> MediaStateChanged;
    static inline System::EventHandler<System::EventArgs> ActiveSongChanged;

    static VRA::Internal::Audio::MixerTrack* GetMusicTrackForTests();
    // Null restores the steady clock.
    static void SetClockForTests(ClockFunction now);
    // Stops, empties the queue and restores every setting and the events.
    static void ResetForTests();

private:
    static bool PlaySong(Song* song);
    // Loads and starts a song on a fresh music track; false when any step fails.
    static bool StartSong(Song* song);
    static void MoveInQueue(int step);
    static std::unique_ptr<Song> QueueCopy(const Song& song);
};

}  // namespace Microsoft::Xna::Framework::Media
