#include "framework/audio/media/MediaPlayer.h"
#include "framework/audio/media/VisualizationCapture.h"
#include "framework/audio/media/VisualizationData.h"
#include "framework/audio/media/VisualizationFFT.h"
#include "framework/audio/media/tests/MediaPlayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace VRA::Internal::Media {
namespace {

using Microsoft::Xna::Framework::Media::MediaPlayer;
using Microsoft::Xna::Framework::Media::VisualizationData;

std::vector<float> NewestCaptured(const VisualizationCapture& capture, std::uint64_t count)
{
    std::vector<float> out(count, -1.0f);
    capture.Read(out.data(), count);
    return out;
}

TEST(VisualizationCaptureTest, PushFoldsWholeFramesToTheirMean)
{
    struct PushCase {
        std::vector<float> values;
        int count;
        int channels;
        std::vector<float> appended;
    };
    const PushCase cases[] = {
        {{1, 3, 5, 7, 0, 0}, 6, 2, {2, 6, 0}},
        {{1, 3, 5, 7, 9}, 5, 2, {2, 6}},
        {{4}, 1, 2, {}},
        {{4, 8}, 2, 0, {4, 8}},
        {{4, 8}, 0, 1, {}},
    };
    for (const PushCase& pushCase : cases) {
        VisualizationCapture capture;
        capture.Push(pushCase.values.data(), pushCase.count, pushCase.channels);
        EXPECT_EQ(capture.CapturedFrames(), pushCase.appended.size());
        if (!pushCase.appended.empty()) {
            EXPECT_EQ(NewestCaptured(capture, pushCase.appended.size()), pushCase.appended);
        }
    }
    VisualizationCapture capture;
    capture.Push(nullptr, 4, 1);
    EXPECT_EQ(capture.CapturedFrames(), 0u);
}

TEST(VisualizationCaptureTest, ReadGivesTheNewestSamplesAcrossTheWrapOrZeros)
{
    VisualizationCapture capture;
    std::vector<float> ramp(3000);
    std::iota(ramp.begin(), ramp.end(), 0.0f);
    capture.Push(ramp.data(), 10, 1);
    EXPECT_EQ(NewestCaptured(capture, 11), std::vector<float>(11, 0.0f)) << "fewer than asked: zeros";
    capture.Push(ramp.data() + 10, 2990, 1);

    const std::vector<float> newest = NewestCaptured(capture, 4);
    EXPECT_EQ(newest, (std::vector<float>{2996, 2997, 2998, 2999}));
    std::vector<float> all(2100, -1.0f);
    capture.Read(all.data(), all.size());
    EXPECT_EQ(all[0], 952.0f);
    EXPECT_EQ(all[2047], 2999.0f);
    EXPECT_EQ(all[2048], -1.0f) << "at most the ring is written";

    capture.Reset();
    EXPECT_EQ(capture.CapturedFrames(), 0u);
    EXPECT_EQ(NewestCaptured(capture, 1), std::vector<float>{0.0f});
}

TEST(VisualizationFFTTest, ConstantInputConcentratesInTheLowestBins)
{
    std::array<float, VisualizationFFT::InputSize> ones;
    ones.fill(1.0f);
    std::array<float, VisualizationFFT::OutputSize> magnitudes{};
    VisualizationFFT::ComputeMagnitudes(ones, magnitudes);
    EXPECT_NEAR(magnitudes[0], 255.5f / 256.0f, 1e-4f);
    EXPECT_NEAR(magnitudes[1], 0.50049f, 1e-4f);
    EXPECT_LT(magnitudes[2], 0.001f);
}

TEST(VisualizationFFTTest, ASineShowsAtItsBin)
{
    std::array<float, VisualizationFFT::InputSize> sine;
    for (std::size_t j = 0; j < sine.size(); ++j) {
        sine[j] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * 32.0 * static_cast<double>(j) / 512.0));
    }
    std::array<float, VisualizationFFT::OutputSize> magnitudes{};
    VisualizationFFT::ComputeMagnitudes(sine, magnitudes);
    EXPECT_EQ(std::max_element(magnitudes.begin(), magnitudes.end()) - magnitudes.begin(), 32);
    EXPECT_NEAR(magnitudes[32], 0.5f, 0.01f) << "a Hann window halves the peak";
}

class VisualizationPlayerTest : public Testing::MediaPlayerFixture {};

TEST_F(VisualizationPlayerTest, DisabledLeavesTheRecordAlone)
{
    VisualizationData data;
    data.samples.fill(7.0f);
    data.frequencies.fill(8.0f);
    MediaPlayer::setIsVisualizationEnabledProperty(false);
    MediaPlayer::GetVisualizationData(data);
    EXPECT_FALSE(MediaPlayer::getIsVisualizationEnabledProperty());
    EXPECT_TRUE(std::all_of(data.samples.begin(), data.samples.end(), [](float v) { return v == 7.0f; }));
    EXPECT_TRUE(std::all_of(data.frequencies.begin(), data.frequencies.end(), [](float v) { return v == 8.0f; }));
}

TEST_F(VisualizationPlayerTest, TheMixReachesTheDataOnceEnoughWasCaptured)
{
    MediaPlayer::setIsVisualizationEnabledProperty(true);
    MediaPlayer::setIsVisualizationEnabledProperty(true);
    ASSERT_TRUE(MediaPlayer::getIsVisualizationEnabledProperty());
    VisualizationData data;
    data.samples.fill(7.0f);
    data.frequencies.fill(8.0f);
    MediaPlayer::GetVisualizationData(data);
    EXPECT_EQ(data.samples, VisualizationData{}.samples) << "nothing mixed yet";
    EXPECT_EQ(data.frequencies, VisualizationData{}.frequencies);

    auto song = MakeSong("visual", 4000, 16384);
    MediaPlayer::Play(song.get());
    Pull(300);
    data.frequencies.fill(8.0f);
    MediaPlayer::GetVisualizationData(data);
    EXPECT_NEAR(data.samples[0], 0.5f, 1e-3f);
    EXPECT_NEAR(data.samples[255], 0.5f, 1e-3f);
    EXPECT_EQ(data.frequencies, VisualizationData{}.frequencies) << "fewer than 512 captured";

    Pull(300);
    MediaPlayer::GetVisualizationData(data);
    EXPECT_GT(data.frequencies[0], 0.2f) << "a constant mix has its energy at bin 0";

    MediaPlayer::setIsVisualizationEnabledProperty(false);
    EXPECT_FALSE(MediaPlayer::getIsVisualizationEnabledProperty());
    MediaPlayer::setIsVisualizationEnabledProperty(true);
    MediaPlayer::GetVisualizationData(data);
    EXPECT_EQ(data.samples, VisualizationData{}.samples) << "every enable starts an empty capture";
}

}  // namespace
}  // namespace VRA::Internal::Media
