#include "framework/audio/media/Video.h"
#include "framework/audio/media/VideoDecoder.h"
#include "framework/audio/media/VideoDecoderAvailability.h"
#include "framework/audio/media/VideoPlayer.h"
#include "framework/audio/media/tests/MediaTestFiles.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Microsoft::Xna::Framework::Media {
namespace {

using VRA::Internal::Media::Testing::MediaTempFolder;
using VRA::Internal::Media::Testing::ScopedMediaTitlePath;

std::string FileNotFoundMessage(const std::function<void()>& action)
{
    try {
        action();
    } catch (const System::IO::FileNotFoundException& error) {
        return error.what();
    }
    return "(no FileNotFoundException)";
}

TEST(VideoTest, MetadataVideoKeepsItsPropertiesAndNoTracks)
{
    Video video("intro.wmv", nullptr, 2500, 640, 360, 29.97f, VideoSoundtrackType::Dialog);
    EXPECT_EQ(video.getWidthProperty(), 640);
    EXPECT_EQ(video.getHeightProperty(), 360);
    EXPECT_EQ(video.getFramesPerSecondProperty(), 29.97f);
    EXPECT_EQ(video.getVideoSoundtrackTypeProperty(), VideoSoundtrackType::Dialog);
    EXPECT_EQ(video.getDurationProperty(), System::TimeSpan::FromMilliseconds(2500));
    EXPECT_EQ(video.getAudioTrackEXT(), -1);
    EXPECT_EQ(video.getVideoTrackEXT(), -1);
    EXPECT_EQ(video.GetTypeName(), "Microsoft.Xna.Framework.Media.Video");
}

TEST(VideoTest, OpeningAFileNeedsADecoderOrReportsItMissing)
{
    MediaTempFolder folder;
    const std::string present = folder.write("intro.ogv", {1, 2, 3});
    EXPECT_THROW(Video(present, nullptr), System::NotSupportedException);
    const std::string missing = folder.path("gone.ogv");
    EXPECT_EQ(FileNotFoundMessage([&] { Video(missing, nullptr); }), "Could not find file '" + missing + "'.");
}

TEST(VideoTest, FromUriResolvesRelativeNamesAgainstTheTitleFolder)
{
    MediaTempFolder folder;
    const ScopedMediaTitlePath title(folder.path(""));
    EXPECT_EQ(FileNotFoundMessage([] { Video::FromUriEXT("Content/intro.ogv", nullptr); }),
        "Could not find file '" + folder.path("") + "Content/intro.ogv'.");
    folder.write("Content/intro.ogv", {1});
    EXPECT_THROW(Video::FromUriEXT("Content/intro.ogv", nullptr), System::NotSupportedException);
    EXPECT_THROW(Video::FromUriEXT("file://" + folder.path("Content/intro.ogv"), nullptr),
        System::NotSupportedException);
}

TEST(VideoTest, FromUriRefusesRemoteSchemes)
{
    try {
        Video::FromUriEXT("https://example.com/intro.ogv", nullptr);
        ADD_FAILURE() << "no error";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Only local file URIs are supported for now.");
    }
}

TEST(VideoDecoderTest, EveryDecodingOperationReportsPlaybackUnavailable)
{
    EXPECT_FALSE(VRA::Internal::Media::IsVideoDecoderAvailable());
    VRA::Internal::Media::VideoDecoder decoder;
    std::vector<std::uint8_t> pixels;
    std::vector<float> samples;
    double seconds = 0;
    const std::vector<std::function<void()>> operations = {
        [&] { decoder.Open("x"); },
        [&] { decoder.SeekToStart(); },
        [&] { decoder.SetAudioStream(0); },
        [&] { decoder.SetVideoStream(0); },
        [&] { decoder.NextFrame(pixels, seconds); },
        [&] { decoder.DrainAudio(samples); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const System::NotSupportedException& error) {
            EXPECT_STREQ(error.what(), "Video playback is unavailable: this build has no video decoder.");
        }
    }
    decoder.Close();
}

TEST(VideoPlayerTest, PlayRefusesAndTheStateStaysStopped)
{
    VideoPlayer player;
    Video video("intro.wmv", nullptr, 1000, 2, 2, 30.0f, VideoSoundtrackType::Music);
    EXPECT_THROW(player.Play(nullptr), System::ArgumentNullException);
    EXPECT_THROW(player.Play(&video), System::NotSupportedException);
    player.Pause();
    player.Resume();
    EXPECT_EQ(player.getStateProperty(), MediaState::Stopped);
    EXPECT_EQ(player.getPlayPositionProperty(), System::TimeSpan::Zero);
    EXPECT_EQ(player.getVideoProperty(), nullptr);
    EXPECT_THROW(player.GetTexture(), System::InvalidOperationException);
}

TEST(VideoPlayerTest, VolumeAcceptsZeroToOne)
{
    VideoPlayer player;
    player.setVolumeProperty(1.0f);
    player.setVolumeProperty(0.0f);
    EXPECT_EQ(player.getVolumeProperty(), 0.0f);
    EXPECT_THROW(player.setVolumeProperty(1.01f), System::ArgumentOutOfRangeException);
    EXPECT_THROW(player.setVolumeProperty(-0.01f), System::ArgumentOutOfRangeException);
    EXPECT_EQ(player.getVolumeProperty(), 0.0f);
}

TEST(VideoPlayerTest, DisposedPlayerAnswersPlainGettersOnly)
{
    VideoPlayer player;
    player.setIsLoopedProperty(true);
    player.Dispose();
    player.Dispose();
    EXPECT_TRUE(player.getIsDisposedProperty());
    EXPECT_TRUE(player.getIsLoopedProperty());
    EXPECT_EQ(player.getVolumeProperty(), 1.0f);
    const std::vector<std::function<void()>> checked = {
        [&] { (void)player.getStateProperty(); },
        [&] { (void)player.getPlayPositionProperty(); },
        [&] { player.setIsLoopedProperty(false); },
        [&] { player.setIsMutedProperty(true); },
        [&] { player.setVolumeProperty(0.5f); },
        [&] { player.Play(nullptr); },
        [&] { player.Stop(); },
        [&] { player.Pause(); },
        [&] { player.Resume(); },
        [&] { (void)player.GetTexture(); },
        [&] { player.SetAudioTrackEXT(1); },
        [&] { player.SetVideoTrackEXT(1); },
    };
    for (const auto& operation : checked) {
        EXPECT_THROW(operation(), System::ObjectDisposedException);
    }
}

}  // namespace
}  // namespace Microsoft::Xna::Framework::Media
