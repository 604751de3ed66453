#include "game/sound/Sound.h"

#include "framework/audio/SoundEffect.h"
#include "framework/audio/SoundEffectInstance.h"
#include "framework/audio/tests/RiffTestImage.h"
#include "framework/audio/tests/SoundMixFixture.h"
#include "runtime/NotSupportedException.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Audio::SoundState;
using VRA::Internal::Audio::Testing::RiffTestImage;

constexpr std::int64_t kMillisecond = 1'000'000;

// A folder of one-second mono wave files for the chosen channels.
class SoundFolder {
public:
    explicit SoundFolder(std::initializer_list<int> channels)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vra-sound-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
        const std::vector<std::int16_t> silence(8000, 0);
        RiffTestImage image;
        image.pcm16Format(1, 8000).chunk("data", RiffTestImage::int16Bytes(silence));
        for (const int channel : channels)
            Write(channel, image.bytes());
    }
    ~SoundFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    void Write(int channel, const std::vector<std::uint8_t>& bytes) const
    {
        char name[32];
        std::snprintf(name, sizeof name, "sound%03d.wav", channel);
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

class GameSoundTest : public VRA::Internal::Audio::Testing::SoundMixFixture {
protected:
    void SetUp() override
    {
        SoundMixFixture::SetUp();
        environment_.Unset("OMBRIX_SOUND_LOG");
        ASSERT_EQ(sound_.LoadContent(folder_.Path()), 93);
        sound_.SetListener(1.0f, 2.0f, 3.0f);
    }
    void TearDown() override
    {
        sound_.StopAll();
        SoundMixFixture::TearDown();
    }

    SoundOutcome LastOutcome() const { return sound_.RequestLog().back().outcome; }
    bool OwnInstancePlays(int channel) const
    {
        const auto& instance = sound_.ChannelAt(channel).instance;
        return instance && instance->getStateProperty() == SoundState::Playing;
    }

    VraTest::ScopedEnvironment environment_;
    SoundFolder folder_{5, 10, 20, 22, 33};
    std::int64_t now_ = 0;
    Sound sound_{[this] { return now_; }};
};

TEST(GameSoundTablesTest, SurfaceChannelsFollowTheBlockType)
{
    struct Case {
        std::uint16_t blockType;
        int footstep;
    };
    const Case cases[] = {
        {0, 3},    {1, 80},   {28, 80},  {29, 3},   {32, 78},  {47, 78},  {78, 80},  {90, 80},
        {107, 90}, {109, 90}, {139, 78}, {215, 86}, {234, 86}, {246, 88}, {249, 88}, {250, 80},
        {284, 82}, {303, 82}, {316, 80}, {329, 80}, {338, 82}, {339, 3},  {341, 84}, {363, 84},
        {364, 3},  {65535, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blockType);
        EXPECT_EQ(Sound::FootstepChannelFor(c.blockType), c.footstep);
        EXPECT_EQ(Sound::CeilingChannelFor(c.blockType), c.footstep + 1);
    }
}

TEST(GameSoundTablesTest, OnlyTheHerosOwnSoundsAreMutedWhileHidden)
{
    const std::pair<int, bool> cases[] = {
        {0, false}, {1, true},  {5, true},   {7, true},  {8, false}, {19, false}, {20, true},  {25, true},
        {26, false}, {27, true}, {28, false}, {32, true}, {33, false}, {34, true},  {40, true},  {41, false},
        {46, true}, {49, true}, {50, false}, {63, false}, {64, true}, {65, true},  {66, false}, {77, false},
        {78, true}, {91, true}, {92, false}, {93, false}, {-1, false},
    };
    for (const auto& [channel, muted] : cases)
        EXPECT_EQ(Sound::MutedWhileHidden(channel), muted) << channel;
}

// The hero is hidden only in play; Lost is phase 6 and Win phase 7.
TEST(GameSoundTablesTest, HeroIsHiddenOnlyInPlay)
{
    EXPECT_EQ(static_cast<int>(Def::GamePhase::Lost), 6);
    EXPECT_EQ(static_cast<int>(Def::GamePhase::Win), 7);
    const std::pair<Def::GamePhase, bool> cases[] = {
        {Def::GamePhase::Play, true}, {Def::GamePhase::Pause, false}, {Def::GamePhase::Lost, false},
        {Def::GamePhase::Win, false}, {Def::GamePhase::MainMenu, false},
    };
    for (const auto& [phase, hidden] : cases) {
        Sound sound([] { return std::int64_t{0}; });
        sound.SetHeroHidden(phase, true);
        EXPECT_EQ(sound.HeroHidden(), hidden) << static_cast<int>(phase);
        sound.SetHeroHidden(phase, false);
        EXPECT_FALSE(sound.HeroHidden());
    }
}

TEST_F(GameSoundTest, LoadsTheChannelsWhoseFilesExist)
{
    EXPECT_EQ(sound_.LoadedCount(), 5);
    EXPECT_NE(sound_.ChannelAt(33).effect, nullptr);
    EXPECT_EQ(sound_.ChannelAt(34).effect, nullptr);
}

TEST_F(GameSoundTest, LoadingAgainReleasesTheOldVoicesFirst)
{
    sound_.Play(33, false);
    sound_.Play(10, false);
    ASSERT_EQ(sound_.LoadContent(folder_.Path()), 93);
    EXPECT_EQ(sound_.ChannelAt(33).instance, nullptr);
    EXPECT_TRUE(sound_.ChannelAt(10).pool.empty());
    sound_.Play(33, false);
    EXPECT_EQ(LastOutcome(), SoundOutcome::Played);
}

TEST_F(GameSoundTest, AnUndecodableFileThrowsOutOfLoading)
{
    folder_.Write(7, {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    Sound sound;
    EXPECT_THROW(sound.LoadContent(folder_.Path()), System::NotSupportedException);
}

TEST_F(GameSoundTest, EachRuleMutesWithItsOwnOutcome)
{
    struct Case {
        const char* name;
        bool soundsOn;
        bool hidden;
        bool replaying;
        bool direct;
        int channel;
        SoundOutcome outcome;
    };
    const Case cases[] = {
        {"plays", true, false, false, false, 5, SoundOutcome::Played},
        {"sounds off", false, false, false, false, 5, SoundOutcome::MutedSoundsOff},
        {"hidden", true, true, false, false, 5, SoundOutcome::MutedHidden},
        {"hidden while replaying", true, true, true, false, 5, SoundOutcome::MutedReplay},
        {"hidden but direct", true, true, false, true, 5, SoundOutcome::Played},
        {"hidden, not the hero's", true, true, false, false, 33, SoundOutcome::Played},
        {"replaying", true, false, true, true, 33, SoundOutcome::MutedReplay},
        {"no file", true, false, false, false, 6, SoundOutcome::Missing},
        {"no channel", true, false, false, false, 93, SoundOutcome::Missing},
        {"negative channel", true, false, false, false, -1, SoundOutcome::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound_.StopAll();
        sound_.SetSoundsOn(c.soundsOn);
        sound_.SetHeroHidden(c.hidden);
        sound_.SetReplaying(c.replaying);
        if (c.direct)
            sound_.PlayDirect(c.channel, false);
        else
            sound_.Play(c.channel, false);
        EXPECT_EQ(LastOutcome(), c.outcome);
        if (c.channel >= 0 && c.channel < 93) {
            EXPECT_EQ(OwnInstancePlays(c.channel), c.outcome == SoundOutcome::Played);
        }
    }
}

TEST_F(GameSoundTest, APlayingSoundIsNotRestartedUnlessItLoops)
{
    sound_.Play(20, false);
    sound_.Play(20, false);
    sound_.Play(5, true);
    sound_.Play(5, true);
    std::vector<SoundOutcome> outcomes;
    for (const SoundRequest& request : sound_.RequestLog())
        outcomes.push_back(request.outcome);
    EXPECT_EQ(outcomes, (std::vector<SoundOutcome>{SoundOutcome::Played, SoundOutcome::StillPlaying,
                                                   SoundOutcome::Played, SoundOutcome::Played}));
    EXPECT_TRUE(sound_.ChannelAt(5).instance->getIsLoopedProperty());
    EXPECT_FALSE(sound_.ChannelAt(20).instance->getIsLoopedProperty());
}

TEST_F(GameSoundTest, InstancesTakeTheTableVolumeAndPitch)
{
    sound_.SetMasterVolume(0.5f);
    sound_.Play(22, false);
    sound_.PlayAt(33, 1.0f, 2.0f, 3.0f, false);
    EXPECT_FLOAT_EQ(sound_.ChannelAt(22).instance->getVolumeProperty(), 0.35f);
    EXPECT_FLOAT_EQ(sound_.ChannelAt(22).instance->getPitchProperty(), 0.2f);
    EXPECT_FLOAT_EQ(sound_.ChannelAt(33).instance->getVolumeProperty(), 0.5f);
}

TEST_F(GameSoundTest, ExplosionsOverlapUpToTenAtOnce)
{
    sound_.SetMasterVolume(0.25f);
    for (int i = 0; i < 10; ++i)
        sound_.PlayAt(10, 1.0f, 2.0f, 3.0f, false);
    const auto& pool = sound_.ChannelAt(10).pool;
    ASSERT_EQ(pool.size(), 10u);
    const auto* second = pool[1].get();
    sound_.PlayAt(10, 1.0f, 2.0f, 3.0f, false);
    ASSERT_EQ(pool.size(), 10u);
    EXPECT_EQ(pool.front().get(), second);
    EXPECT_EQ(pool.back()->getStateProperty(), SoundState::Playing);
    EXPECT_FLOAT_EQ(pool.back()->getVolumeProperty(), 0.25f);
    EXPECT_EQ(LastOutcome(), SoundOutcome::Played);
    EXPECT_EQ(sound_.ChannelAt(10).instance, nullptr);

    sound_.Stop(10);
    EXPECT_TRUE(pool.empty());
}

TEST_F(GameSoundTest, PositionalSoundsAreHeardOnlyInsideTheBox)
{
    struct Case {
        float dx, dy, dz;
        SoundOutcome outcome;
    };
    const Case cases[] = {
        {14.9f, 0.0f, 0.0f, SoundOutcome::Played},   {15.0f, 0.0f, 0.0f, SoundOutcome::OutOfReach},
        {0.0f, 0.0f, -15.0f, SoundOutcome::OutOfReach}, {0.0f, 11.2f, 0.0f, SoundOutcome::Played},
        {0.0f, 11.25f, 0.0f, SoundOutcome::OutOfReach}, {0.0f, -11.25f, 0.0f, SoundOutcome::OutOfReach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << ", " << c.dz);
        sound_.StopAll();
        sound_.PlayAt(33, 1.0f + c.dx, 2.0f + c.dy, 3.0f + c.dz, false);
        const SoundRequest request = sound_.RequestLog().back();
        EXPECT_EQ(request.outcome, c.outcome);
        EXPECT_TRUE(request.positional);
        EXPECT_NEAR(request.distance, std::abs(c.dx + c.dy + c.dz), 1e-4f);
        EXPECT_EQ(OwnInstancePlays(33), c.outcome == SoundOutcome::Played);
    }
}

TEST_F(GameSoundTest, TheLogKeepsTheLastTenRequestsOldestFirst)
{
    sound_.SetSoundsOn(false);
    for (int channel = 0; channel < 12; ++channel)
        sound_.Play(channel, false);
    const std::vector<SoundRequest> log = sound_.RequestLog();
    ASSERT_EQ(log.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(log[i].channel, i + 2);
        EXPECT_FALSE(log[i].positional);
        EXPECT_EQ(log[i].x, 1.0f);
        EXPECT_EQ(log[i].distance, 0.0f);
    }
    EXPECT_EQ(SoundOutcomeText(log.back().outcome), "muted: sounds off");
}

TEST_F(GameSoundTest, ASoundIsNotedOnceWhileItStillSounds)
{
    std::vector<SoundNote> notes;
    sound_.AttachNotes(&notes);
    sound_.Play(20, false);
    sound_.Play(20, false);
    // One second at a pitch of 0.2 octaves lasts 1/2^0.2 s.
    now_ = 870 * kMillisecond;
    sound_.Play(20, false);
    EXPECT_EQ(notes.size(), 1u);
    now_ = 871 * kMillisecond;
    sound_.PlayAt(20, 4.0f, 5.0f, 6.0f, false);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], (SoundNote{20, SoundNote::kPlay, 1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(notes[1], (SoundNote{20, SoundNote::kPlay, 4.0f, 5.0f, 6.0f}));
}

TEST_F(GameSoundTest, WhatIsNotNoted)
{
    std::vector<SoundNote> notes;
    sound_.AttachNotes(&notes);
    sound_.Play(33, true);                        // loops
    sound_.Play(6, false);                        // no file
    sound_.PlayAt(33, 100.0f, 0.0f, 0.0f, true);  // loops, out of reach
    sound_.SetHeroHidden(true);
    sound_.Play(5, false);                        // the hidden hero's own
    sound_.PlayRemote(22, 1.0f, 2.0f, 3.0f);      // a peer's
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(OwnInstancePlays(22));
    // Out of reach, but the peers decide for themselves.
    sound_.PlayAt(33, 100.0f, 0.0f, 0.0f, false);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(LastOutcome(), SoundOutcome::OutOfReach);
}

TEST_F(GameSoundTest, ExplosionsAreNotedEveryTime)
{
    std::vector<SoundNote> notes;
    sound_.AttachNotes(&notes);
    for (int i = 0; i < 3; ++i)
        sound_.Play(10, false);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(GameSoundTest, RemoteSoundsIgnoreHidingButNotTheBox)
{
    std::vector<SoundNote> notes;
    sound_.AttachNotes(&notes);
    sound_.SetHeroHidden(true);
    sound_.PlayRemote(5, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(LastOutcome(), SoundOutcome::Played);
    sound_.PlayRemote(33, 1.0f, 20.0f, 3.0f);
    EXPECT_EQ(LastOutcome(), SoundOutcome::OutOfReach);
    // The list is attached again afterwards.
    sound_.Play(33, false);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(GameSoundTest, AStopIsNotedOnlyWhileTheNotedSoundLasts)
{
    std::vector<SoundNote> notes;
    sound_.AttachNotes(&notes);
    sound_.Play(33, false);
    sound_.Stop(33);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], (SoundNote{33, SoundNote::kStop, 1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(OwnInstancePlays(33));
    sound_.Stop(33);
    EXPECT_EQ(notes.size(), 2u);

    // After a noted stop the channel can be noted at once again.
    sound_.Play(33, false);
    EXPECT_EQ(notes.size(), 3u);
    now_ = 2000 * kMillisecond;
    sound_.Stop(33);
    sound_.Stop(200);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(GameSoundTest, StopAllSilencesWithoutNoting)
{
    std::vector<SoundNote> notes;
    sound_.AttachNotes(&notes);
    sound_.Play(33, false);
    sound_.Play(10, false);
    sound_.StopAll();
    EXPECT_FALSE(OwnInstancePlays(33));
    EXPECT_TRUE(sound_.ChannelAt(10).pool.empty());
    EXPECT_EQ(notes.size(), 2u);
    // The busy time stays: the channel is not noted again yet.
    sound_.Play(33, false);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(GameSoundTest, TheLogSwitchWritesRequestsAndPlays)
{
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"yes", true}, {"0", false}, {"", false}};
    for (const auto& [value, logged] : cases) {
        SCOPED_TRACE(value);
        environment_.Set("OMBRIX_SOUND_LOG", value);
        Sound sound;
        sound.LoadContent(folder_.Path());
        testing::internal::CaptureStdout();
        sound.PlayDirect(33, false);
        sound.PlayDirect(6, false);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(sound.LogEnabled(), logged);
        if (logged) {
            EXPECT_NE(out.find("OmbrixDravlinVRA: sound request 33\nOmbrixDravlinVRA: sound 33 at "), std::string::npos);
            EXPECT_NE(out.find("ms\nOmbrixDravlinVRA: sound request 6\n"), std::string::npos);
            EXPECT_EQ(out.find("sound 6 at"), std::string::npos);
        } else {
            EXPECT_EQ(out, "");
        }
        sound.StopAll();
    }
}

} // namespace
} // namespace OmbrixDravlin::Game
