#include "framework/audio/media/MediaPlayer.h"
#include "framework/audio/media/MediaQueue.h"
#include "framework/audio/media/SongCollection.h"
#include "framework/audio/media/tests/MediaPlayerFixture.h"
#include "framework/audio/mixer/Track.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace Microsoft::Xna::Framework::Media {
namespace {

using VRA::Internal::Media::Testing::MediaPlayerFixture;

MediaPlayer::Clock::time_point g_fakeMediaNow{};
MediaPlayer::Clock::time_point FakeMediaNow() { return g_fakeMediaNow; }

// Records the player's events, in order, as "A" (active song) and "S" (state).
class MediaPlayerTest : public MediaPlayerFixture {
protected:
    void SetUp() override
    {
        MediaPlayerFixture::SetUp();
        MediaPlayer::ActiveSongChanged.Add([this](System::Object* sender, const System::EventArgs& args) {
            EXPECT_EQ(sender, nullptr);
            EXPECT_EQ(&args, &System::EventArgs::Empty);
            events_ += "A";
        });
        MediaPlayer::MediaStateChanged.Add([this](System::Object*, const System::EventArgs&) { events_ += "S"; });
    }
    void TearDown() override
    {
        MediaPlayer::SetClockForTests(nullptr);
        MediaPlayerFixture::TearDown();
    }

    std::string TakeEvents()
    {
        Dispatch();
        return std::exchange(events_, "");
    }

    // Mixes until the playing song has run out, then lets the player react.
    std::string PlayToSongEnd()
    {
        Pull(1024);
        return TakeEvents();
    }

    static int ActiveIndex() { return MediaPlayer::getQueueProperty().getActiveSongIndexProperty(); }

    std::string events_;
};

TEST_F(MediaPlayerTest, VolumeIsClampedAndMutingSilencesTheTrack)
{
    const std::pair<float, float> volumes[] = {{-0.5f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}};
    for (const auto& [given, stored] : volumes) {
        MediaPlayer::setVolumeProperty(given);
        EXPECT_EQ(MediaPlayer::getVolumeProperty(), stored) << given;
    }
    MediaPlayer::setIsMutedProperty(true);
    auto song = MakeSong("quiet", 4000);
    MediaPlayer::Play(song.get());
    VRA::Audio::Mix::Track* track = MediaPlayer::GetMusicTrackForTests();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Gain(), 0.0f) << "a new track starts muted";
    MediaPlayer::setVolumeProperty(0.5f);
    EXPECT_EQ(track->Gain(), 0.0f);
    MediaPlayer::setIsMutedProperty(false);
    EXPECT_EQ(track->Gain(), 0.5f);
}

TEST_F(MediaPlayerTest, PlayingASongMixesItAndReportsTheStart)
{
    auto song = MakeSong("tone", 4000, 16384);
    MediaPlayer::Play(song.get());
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    EXPECT_EQ(TakeEvents(), "AS");
    const std::vector<float> mix = Pull(16);
    EXPECT_NEAR(mix[10], 0.5f, 1e-3f);
    EXPECT_EQ(song->getPlayCountProperty(), 1);
    EXPECT_EQ(MediaPlayer::getQueueProperty()[0]->getPlayCountProperty(), 1);
}

TEST_F(MediaPlayerTest, OperationsThatDoNotApplyChangeNothing)
{
    MediaPlayer::Stop();
    MediaPlayer::Pause();
    MediaPlayer::Resume();
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Stopped);
    EXPECT_EQ(TakeEvents(), "");

    auto song = MakeSong("long", 4000);
    MediaPlayer::Play(song.get());
    TakeEvents();
    MediaPlayer::Resume();
    EXPECT_EQ(TakeEvents(), "");
    MediaPlayer::Pause();
    MediaPlayer::Pause();
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Paused);
    EXPECT_TRUE(VRA::Internal::Audio::IsMixerTrackPaused(MediaPlayer::GetMusicTrackForTests()));
    EXPECT_EQ(TakeEvents(), "S");
    MediaPlayer::Resume();
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    EXPECT_EQ(TakeEvents(), "S");
}

TEST_F(MediaPlayerTest, SwitchingSongsWhilePlayingReportsOnlyTheNewSong)
{
    auto first = MakeSong("first", 4000);
    auto second = MakeSong("second", 4000);
    MediaPlayer::Play(first.get());
    TakeEvents();
    MediaPlayer::Play(second.get());
    EXPECT_EQ(TakeEvents(), "A");
    EXPECT_EQ(MediaPlayer::getQueueProperty()[0]->getNameProperty(), "second");

    // The queue's own song, played again, is no new song.
    MediaPlayer::Play(MediaPlayer::getQueueProperty()[0]);
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    EXPECT_EQ(MediaPlayer::getQueueProperty().getCountProperty(), 1);
}

TEST_F(MediaPlayerTest, ACollectionPlaysEverySongOnceFromItsStartIndex)
{
    auto a = MakeSong("a", 80);
    auto b = MakeSong("b", 80);
    auto c = MakeSong("c", 80);
    const SongCollection songs({a.get(), b.get(), c.get()});
    MediaPlayer::Play(songs, 1);
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_EQ(TakeEvents(), "S") << "no new-song event at the Play call";

    // Each move stops and starts again: the state is reported, too.
    EXPECT_EQ(PlayToSongEnd(), "AS");
    EXPECT_EQ(ActiveIndex(), 2);
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    EXPECT_EQ(PlayToSongEnd(), "AS");
    EXPECT_EQ(ActiveIndex(), 0);
    EXPECT_EQ(PlayToSongEnd(), "AS");
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Stopped);
    EXPECT_EQ(MediaPlayer::GetMusicTrackForTests(), nullptr);
    EXPECT_EQ(PlayToSongEnd(), "");
}

TEST_F(MediaPlayerTest, ARepeatingSongRestartsWithOneEventOfEachKind)
{
    auto song = MakeSong("loop", 80, 16384);
    MediaPlayer::setIsRepeatingProperty(true);
    MediaPlayer::Play(song.get());
    TakeEvents();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(PlayToSongEnd(), "AS") << round;
        EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    }
    EXPECT_NEAR(Pull(8)[0], 0.5f, 1e-3f) << "the song plays again from its start";
}

TEST_F(MediaPlayerTest, MovingPastEitherEndWrapsAlsoWhenShuffled)
{
    auto a = MakeSong("a", 4000);
    auto b = MakeSong("b", 4000);
    auto c = MakeSong("c", 4000);
    const SongCollection songs({a.get(), b.get(), c.get()});
    for (const bool shuffled : {false, true}) {
        SCOPED_TRACE(shuffled);
        MediaPlayer::setIsShuffledProperty(shuffled);
        MediaPlayer::Play(songs, 0);
        TakeEvents();
        MediaPlayer::MovePrevious();
        EXPECT_EQ(ActiveIndex(), 2);
        EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
        EXPECT_EQ(TakeEvents(), "AS") << "stopped and playing again: each kind once";
        MediaPlayer::MoveNext();
        EXPECT_EQ(ActiveIndex(), 0);
    }
    MediaPlayer::setIsShuffledProperty(false);
    MediaPlayer::MoveNext();
    EXPECT_EQ(ActiveIndex(), 1);
}

TEST_F(MediaPlayerTest, ShuffledMovesStayInsideTheQueue)
{
    std::vector<std::unique_ptr<Song>> owned;
    std::vector<Song*> list;
    for (int i = 0; i < 5; ++i) {
        owned.push_back(MakeSong("s" + std::to_string(i), 4000));
        list.push_back(owned.back().get());
    }
    MediaPlayer::Play(SongCollection(list), 2);
    MediaPlayer::setIsShuffledProperty(true);
    for (int i = 0; i < 40; ++i) {
        MediaPlayer::getQueueProperty().setActiveSongIndexProperty(2);
        MediaPlayer::MoveNext();
        EXPECT_GE(ActiveIndex(), 0);
        EXPECT_LT(ActiveIndex(), 5);
    }
}

TEST_F(MediaPlayerTest, BadPlayRequestsThrowAndChangeNothing)
{
    auto song = MakeSong("keep", 4000);
    MediaPlayer::Play(song.get());
    TakeEvents();
    auto disposed = MakeSong("gone", 80);
    disposed->Dispose();
    const SongCollection empty({});
    const SongCollection one({song.get()});

    EXPECT_THROW(MediaPlayer::Play(static_cast<Song*>(nullptr)), System::ArgumentNullException);
    try {
        MediaPlayer::Play(disposed.get());
        ADD_FAILURE() << "a disposed song played";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("Song playback failed."), std::string::npos);
    }
    try {
        MediaPlayer::Play(empty);
        ADD_FAILURE() << "an empty collection played";
    } catch (const System::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("Empty song collections cannot be played."), std::string::npos);
    }
    EXPECT_THROW(MediaPlayer::Play(one, -1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(MediaPlayer::Play(one, 1), System::ArgumentOutOfRangeException);

    EXPECT_EQ(MediaPlayer::getQueueProperty()[0]->getNameProperty(), "keep");
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(MediaPlayerTest, ASongThatCannotLoadKeepsTheStateAndLeavesNoTrack)
{
    auto song = MakeSong("vanished", 80);
    std::filesystem::remove(song->getHandle());
    MediaPlayer::Play(song.get());
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Stopped);
    EXPECT_EQ(MediaPlayer::GetMusicTrackForTests(), nullptr);
    EXPECT_EQ(song->getPlayCountProperty(), 0);
    EXPECT_EQ(TakeEvents(), "A");
}

TEST_F(MediaPlayerTest, ASongThatCannotLoadAfterAPlayingOneLeavesThePlayerStopped)
{
    auto playing = MakeSong("playing", 4000);
    auto vanished = MakeSong("vanished", 80);
    std::filesystem::remove(vanished->getHandle());
    MediaPlayer::Play(playing.get());
    ASSERT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    TakeEvents();
    MediaPlayer::Play(vanished.get());
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Stopped);
    EXPECT_EQ(MediaPlayer::GetMusicTrackForTests(), nullptr);
    EXPECT_EQ(TakeEvents(), "AS");
}

TEST_F(MediaPlayerTest, PlayPositionCountsPlayingTimeInWholeMilliseconds)
{
    g_fakeMediaNow = MediaPlayer::Clock::time_point{} + std::chrono::hours(1);
    MediaPlayer::SetClockForTests(FakeMediaNow);
    auto song = MakeSong("clock", 4000);
    MediaPlayer::Play(song.get());
    g_fakeMediaNow += std::chrono::microseconds(1234500);
    EXPECT_EQ(MediaPlayer::getPlayPositionProperty(), System::TimeSpan::FromMilliseconds(1234));

    MediaPlayer::Pause();
    g_fakeMediaNow += std::chrono::seconds(5);
    EXPECT_EQ(MediaPlayer::getPlayPositionProperty(), System::TimeSpan::FromMilliseconds(1234));
    MediaPlayer::Resume();
    g_fakeMediaNow += std::chrono::milliseconds(100);
    EXPECT_EQ(MediaPlayer::getPlayPositionProperty(), System::TimeSpan::FromMilliseconds(1334));

    MediaPlayer::Stop();
    EXPECT_EQ(MediaPlayer::getPlayPositionProperty(), System::TimeSpan::Zero);
}

TEST_F(MediaPlayerTest, OnlyTheQueueCopyLearnsTheDecodedDuration)
{
    auto song = std::make_unique<Song>(folder_.write("timed.wav", WaveFile(12000, 1)), "timed", 42);
    MediaPlayer::Play(song.get());
    EXPECT_EQ(MediaPlayer::getQueueProperty()[0]->getDurationProperty(), System::TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(song->getDurationProperty(), System::TimeSpan::FromMilliseconds(42));
}

TEST_F(MediaPlayerTest, StopKeepsTheQueueAndClearsItsPlayCounts)
{
    auto song = MakeSong("count", 4000);
    MediaPlayer::Play(song.get());
    TakeEvents();
    MediaPlayer::Stop();
    EXPECT_EQ(MediaPlayer::getQueueProperty().getCountProperty(), 1);
    EXPECT_EQ(MediaPlayer::getQueueProperty().getActiveSongIndexProperty(), 0);
    EXPECT_EQ(MediaPlayer::getQueueProperty()[0]->getPlayCountProperty(), 0);
    EXPECT_EQ(song->getPlayCountProperty(), 1);
    EXPECT_EQ(MediaPlayer::GetMusicTrackForTests(), nullptr);
    EXPECT_EQ(TakeEvents(), "S");
}

TEST_F(MediaPlayerTest, EventsOfAFailedUpdateAreRaisedAgainNextTime)
{
    bool failOnce = true;
    MediaPlayer::ActiveSongChanged.Add([&failOnce](System::Object*, const System::EventArgs&) {
        if (std::exchange(failOnce, false)) {
            throw std::runtime_error("handler failed");
        }
    });
    auto song = MakeSong("retry", 4000);
    MediaPlayer::Play(song.get());
    EXPECT_THROW(Dispatch(), std::runtime_error);
    EXPECT_EQ(std::exchange(events_, ""), "A");
    EXPECT_EQ(TakeEvents(), "AS");
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(MediaPlayerTest, UnloadingContentLeavesTheQueueCopyPlaying)
{
    auto song = MakeSong("content", 4000);
    const std::shared_ptr<System::IDisposable> record = song->GetContentDisposalRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(song->GetContentDisposalRecord(), record) << "one record per group";
    MediaPlayer::Play(song.get());
    const Song sibling(*song);
    record->Dispose();
    EXPECT_TRUE(song->getIsDisposedProperty());
    EXPECT_TRUE(sibling.getIsDisposedProperty()) << "a copy belongs to the same group";
    EXPECT_FALSE(MediaPlayer::getQueueProperty()[0]->getIsDisposedProperty());
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
}

TEST_F(MediaPlayerTest, ProgramExitReleasesTheTrackButKeepsTheState)
{
    auto song = MakeSong("exit", 4000);
    MediaPlayer::Play(song.get());
    MediaPlayer::ProgramExit();
    EXPECT_EQ(MediaPlayer::GetMusicTrackForTests(), nullptr);
    EXPECT_EQ(MediaPlayer::getStateProperty(), MediaState::Playing);
    EXPECT_EQ(MediaPlayer::getQueueProperty().getCountProperty(), 1);
}

TEST(MediaPlayerEndDetectionTest, ASongEndsOnceItsDurationHasPassed)
{
    VRA::Internal::Media::Testing::MediaTempFolder folder;
    const std::string path = folder.write("d.wav", {0});
    const Song timed(path, "timed", 1000);
    const Song untimed(path, "untimed");
    EXPECT_FALSE(MediaPlayer::DetectSongEndedByElapsedTime(nullptr, System::TimeSpan::FromSeconds(9)));
    EXPECT_FALSE(MediaPlayer::DetectSongEndedByElapsedTime(&untimed, System::TimeSpan::FromSeconds(9)));
    EXPECT_FALSE(MediaPlayer::DetectSongEndedByElapsedTime(&timed, System::TimeSpan::FromMilliseconds(999)));
    EXPECT_TRUE(MediaPlayer::DetectSongEndedByElapsedTime(&timed, System::TimeSpan::FromMilliseconds(1000)));
}

}  // namespace
}  // namespace Microsoft::Xna::Framework::Media
