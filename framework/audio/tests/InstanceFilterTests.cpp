#include "framework/audio/FilterCoefficients.h"
#include "framework/audio/FilterProcessing.h"
#include "framework/audio/InstanceFilter.h"
#include "framework/audio/tests/GeneratedMixTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace VRA::Internal::Audio;

namespace {

class InstanceFilterMixTest : public VraAudioTest::GeneratedMixTest {};

// The filter's difference equations, written out independently of the code.
std::vector<float> ReferenceFilter(FilterType type, float f, float q, const std::vector<float>& input)
{
    float low = 0.0f;
    float band = 0.0f;
    std::vector<float> out;
    for (float x : input) {
        low = low + f * band;
        const float high = x - low - q * band;
        band = band + f * high;
        out.push_back(type == FilterType::LowPass ? low : type == FilterType::HighPass ? high : band);
    }
    return out;
}

std::vector<float> Interleave(const std::vector<float>& left, const std::vector<float>& right)
{
    std::vector<float> frames;
    for (std::size_t i = 0; i < left.size(); ++i) {
        frames.push_back(left[i]);
        frames.push_back(right[i]);
    }
    return frames;
}

struct StepResponseCase {
    const char* name;
    FilterType type;
    std::vector<float> expected;
};

void ApplyChoice(InstanceFilter& filter, MixerTrack* track, FilterType type, float f, float q)
{
    if (type == FilterType::LowPass) {
        filter.ApplyLowPass(track, f, q);
    } else if (type == FilterType::HighPass) {
        filter.ApplyHighPass(track, f, q);
    } else {
        filter.ApplyBandPass(track, f, q);
    }
}

TEST_F(InstanceFilterMixTest, StepResponseThroughTheMixerFiltersBothChannels)
{
    const StepResponseCase cases[] = {
        {"low-pass", FilterType::LowPass, {0, 1, 1, 1}},
        {"band-pass", FilterType::BandPass, {1, 0, 0, 0}},
        {"high-pass", FilterType::HighPass, {1, -1, 0, 0}},
    };
    for (const StepResponseCase& test : cases) {
        SCOPED_TRACE(test.name);
        UseFloatMixer(8000, 2);
        MixerTrack* track = TrackOver(std::vector<float>(4, 1.0f), 8000, 1);
        InstanceFilter filter;
        ApplyChoice(filter, track, test.type, 1.0f, 1.0f);
        Play(track);
        EXPECT_EQ(PullFloats(8), Interleave(test.expected, test.expected));
        TearDown();
    }
}

TEST_F(InstanceFilterMixTest, ChannelsKeepTheirOwnMemoryAndMatchTheDifferenceEquations)
{
    const std::vector<float> left = {0.5f, -0.25f, 0.75f, 0.1f, -0.6f, 0.3f};
    const std::vector<float> right = {-0.4f, 0.2f, 0.0f, 0.9f, 0.05f, -0.7f};
    for (FilterType type : {FilterType::LowPass, FilterType::HighPass, FilterType::BandPass}) {
        SCOPED_TRACE(static_cast<int>(type));
        UseFloatMixer(8000, 2);
        MixerTrack* track = TrackOver(Interleave(left, right), 8000, 2);
        InstanceFilter filter;
        ApplyChoice(filter, track, type, 0.3f, 0.7f);
        Play(track);
        EXPECT_EQ(PullFloats(12),
                  Interleave(ReferenceFilter(type, 0.3f, 0.7f, left), ReferenceFilter(type, 0.3f, 0.7f, right)));
        TearDown();
    }
}

TEST_F(InstanceFilterMixTest, PanCrossfeedThroughTheMixer)
{
    struct PanCase {
        float pan;
        float left;
        float right;
    };
    // Input frame: left 0.5, right 0.25.
    const PanCase cases[] = {
        {-1.0f, 0.375f, 0.0f}, {1.0f, 0.0f, 0.375f},     {0.5f, 0.25f, 0.3125f},
        {-0.5f, 0.4375f, 0.125f}, {0.0f, 0.5f, 0.25f},
    };
    for (const PanCase& test : cases) {
        SCOPED_TRACE(test.pan);
        UseFloatMixer(8000, 2);
        MixerTrack* track = TrackOver({0.5f, 0.25f, 0.5f, 0.25f}, 8000, 2);
        InstanceFilter filter;
        filter.SetPan(test.pan);
        filter.EnsureTrackDspState(track);
        Play(track);
        EXPECT_EQ(PullFloats(4), (std::vector<float>{test.left, test.right, test.left, test.right}));
        TearDown();
    }
}

TEST_F(InstanceFilterMixTest, MonoMixIsFilteredButNeverCrossFed)
{
    UseFloatMixer(8000, 1);
    MixerTrack* track = TrackOver(std::vector<float>(3, 1.0f), 8000, 1);
    InstanceFilter filter;
    filter.SetPan(1.0f);
    filter.ApplyLowPass(track, 1.0f, 1.0f);
    Play(track);
    EXPECT_EQ(PullFloats(3), (std::vector<float>{0.0f, 1.0f, 1.0f}));
}

TEST(FilterCoefficients, CutoffAndDamping)
{
    EXPECT_NEAR(CalculateFilterCutoff(1000.0f, 44100.0f), 0.14236f, 1e-5f);
    EXPECT_EQ(CalculateFilterCutoff(22050.0f, 44100.0f), 1.0f);
    EXPECT_EQ(CalculateFilterCutoff(30000.0f, 44100.0f), 1.0f);
    EXPECT_EQ(CalculateFilterCutoff(1000.0f, 0.0f), 0.0f);
    EXPECT_EQ(CalculateFilterCutoff(1000.0f, -8000.0f), 0.0f);

    const std::pair<std::uint8_t, float> damping[] = {{0, 1.0f}, {1, 1.0f}, {3, 1.0f}, {6, 0.5f}};
    for (const auto& [q, expected] : damping) {
        EXPECT_EQ(CalculateFilterOneOverQ(q), expected) << int(q);
    }
    EXPECT_NEAR(CalculateFilterOneOverQ(255), 0.01176f, 1e-5f);
    EXPECT_EQ(CalculatePitchRatio(-1.0f), 0.5f);
    EXPECT_EQ(CalculatePitchRatio(1.0f), 2.0f);
}

TEST(FilterCoefficients, PanCrossfeedMatrix)
{
    struct MatrixCase {
        float pan;
        PanCrossfeedMatrix expected;
    };
    const MatrixCase cases[] = {
        {-1.0f, {0.5f, 0.5f, 0.0f, 0.0f}},
        {1.0f, {0.0f, 0.0f, 0.5f, 0.5f}},
        {0.5f, {0.5f, 0.0f, 0.25f, 0.75f}},
        {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const MatrixCase& test : cases) {
        const PanCrossfeedMatrix m = CalculatePanCrossfeedMatrix(test.pan);
        EXPECT_EQ(m.ll, test.expected.ll) << test.pan;
        EXPECT_EQ(m.rl, test.expected.rl) << test.pan;
        EXPECT_EQ(m.lr, test.expected.lr) << test.pan;
        EXPECT_EQ(m.rr, test.expected.rr) << test.pan;
    }
}

TEST(FilterProcessing, OddStereoBlockKeepsItsLastSampleAndShortBlocksPassUnchanged)
{
    std::vector<float> samples = {0.5f, 0.25f, 0.8f};
    ApplyPanCrossfeed(-1.0f, 2, samples.data(), 3);
    EXPECT_EQ(samples, (std::vector<float>{0.375f, 0.0f, 0.8f}));

    FilterState state;
    state.type = FilterType::LowPass;
    state.f = 1.0f;
    std::vector<float> shortBlock = {1.0f};
    ApplyFilter(state, shortBlock.data(), 2, 1);
    ApplyFilter(state, shortBlock.data(), 0, 1);
    EXPECT_EQ(shortBlock, std::vector<float>{1.0f});
    EXPECT_EQ(state.low0, 0.0f);
    EXPECT_EQ(state.band0, 0.0f);
}

TEST(FilterProcessing, ChannelsBeyondTheSecondPassUnchanged)
{
    FilterState state;
    state.type = FilterType::HighPass;
    state.f = 1.0f;
    std::vector<float> frame = {1.0f, 1.0f, 0.7f};
    ApplyFilter(state, frame.data(), 3, 3);
    EXPECT_EQ(frame, (std::vector<float>{1.0f, 1.0f, 0.7f}));
    ApplyFilter(state, frame.data(), 3, 3);
    EXPECT_EQ(frame, (std::vector<float>{-1.0f, -1.0f, 0.7f}));
}

class InstanceFilterStateTest : public VraAudioTest::GeneratedMixTest {
protected:
    void SetUp() override { UseFloatMixer(44100, 2); }
    static void ExpectState(const InstanceFilter& filter, int type, float f, float q)
    {
        int actualType = -1;
        float actualF = -1.0f;
        float actualQ = -1.0f;
        filter.GetFilterStateForTest(actualType, actualF, actualQ);
        EXPECT_EQ(actualType, type);
        EXPECT_FLOAT_EQ(actualF, f);
        EXPECT_FLOAT_EQ(actualQ, q);
    }
};

TEST_F(InstanceFilterStateTest, FreshInstanceReportsNoFilter)
{
    const InstanceFilter filter;
    ExpectState(filter, 0, 0.0f, 1.0f);
    EXPECT_EQ(filter.GetPanStateForTest(), 0.0f);
    EXPECT_FALSE(filter.HasState());
}

TEST_F(InstanceFilterStateTest, XactTypesMapToTheirFilters)
{
    const float f = CalculateFilterCutoff(1000.0f, 44100.0f);
    const std::pair<std::uint8_t, int> types[] = {{0, 1}, {1, 3}, {2, 2}};
    for (const auto& [xactType, type] : types) {
        InstanceFilter filter;
        filter.ApplyXactTrackFilter(nullptr, xactType, 1000.0f, 6);
        ExpectState(filter, type, f, 0.5f);
        filter.ApplyEffectVariationFilter(nullptr, xactType, 1000.0f, 0.25f);
        ExpectState(filter, type, f, 0.25f);
    }
    InstanceFilter unknown;
    unknown.ApplyXactTrackFilter(nullptr, 3, 1000.0f, 6);
    EXPECT_FALSE(unknown.HasState());
}

TEST_F(InstanceFilterStateTest, RpcOverrideSetsAndRestoresTheBaseCoefficients)
{
    InstanceFilter filter;
    filter.ApplyRpcFilterOverride(1000.0f, 2.0f);
    EXPECT_FALSE(filter.HasState());

    filter.ApplyLowPass(nullptr, 0.3f, 0.7f);
    filter.ApplyRpcFilterOverride(1000.0f, 2.0f);
    ExpectState(filter, 1, CalculateFilterCutoff(1000.0f, 44100.0f), 0.5f);
    filter.ApplyRpcFilterOverride(-1.0f, -1.0f);
    ExpectState(filter, 1, 0.3f, 0.7f);
}

TEST_F(InstanceFilterStateTest, RpcOverrideWithZeroQKeepsTheFilterFinite)
{
    InstanceFilter filter;
    filter.ApplyBandPass(nullptr, 0.5f, 0.7f);
    filter.ApplyRpcFilterOverride(-1.0f, 0.0f);
    ExpectState(filter, 3, 0.5f, 0.7f);
    std::vector<float> samples = {1.0f, 1.0f, 0.0f, 0.0f};
    filter.ProcessSamplesForTest(samples.data(), 2, 4);
    for (float sample : samples) {
        EXPECT_TRUE(std::isfinite(sample));
    }
}

TEST_F(InstanceFilterStateTest, ChangingTheFilterKeepsItsMemory)
{
    InstanceFilter filter;
    filter.ApplyLowPass(nullptr, 1.0f, 1.0f);
    std::vector<float> first = {1.0f};
    filter.ProcessSamplesForTest(first.data(), 1, 1);
    filter.ApplyBandPass(nullptr, 1.0f, 1.0f);
    std::vector<float> second = {1.0f};
    filter.ProcessSamplesForTest(second.data(), 1, 1);
    // low = 1 from the kept band memory; band = 1 + (1 - 1 - 1).
    EXPECT_EQ(second, std::vector<float>{0.0f});
}

}  // namespace
