#include "framework/audio/ReverbBuses.h"
#include "framework/audio/ReverbParameterMap.h"
#include "framework/audio/ReverbProcessor.h"
#include "framework/audio/tests/GeneratedMixTest.h"
#include "framework/audio/tests/ThrownMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace VRA::Internal::Audio;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

constexpr float kReverbNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kReverbInf = std::numeric_limits<float>::infinity();

// A room with a 5 ms pre-delay and no dry signal.
ReverbParameters WetRoom()
{
    return {5, 5, 6, 6, 27, 27, 8, 8, 8, 4, 8, 4, 5, 5000, 0, 0, 0, 0, 1.0f, 100, 100, 100};
}

ReverbParameters WithValue(ReverbParameters parameters, std::size_t index, float value)
{
    parameters[index] = value;
    return parameters;
}

ReverbParameters DryOnly()
{
    return WithValue(WetRoom(), 21, 0.0f);
}

TEST(ReverbParameterMap, RangeEndsAreAcceptedAndConvertedField)
{
    const ReverbParameters low = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, -100, -100, -100, -100, 0.1f, 0, 0, 0};
    const ReverbParameters high = {300, 85, 30, 30, 30, 30, 15, 15, 12, 9, 8, 14, 5, 20000, 0, 0, 20, 20,
                                   std::numeric_limits<float>::max(), 100, 100, 100};
    EXPECT_NO_THROW(MapReverbParameters(low));
    const FAudioFXReverbParameters mapped = MapReverbParameters(high);
    EXPECT_EQ(mapped.ReflectionsDelay, 300u);
    EXPECT_EQ(mapped.ReverbDelay, 85);
    EXPECT_EQ(mapped.PositionMatrixRight, 30);
    EXPECT_EQ(mapped.LateDiffusion, 15);
    EXPECT_EQ(mapped.LowEQGain, 12);
    EXPECT_EQ(mapped.LowEQCutoff, 9);
    EXPECT_EQ(mapped.HighEQGain, 8);
    EXPECT_EQ(mapped.HighEQCutoff, 14);
    EXPECT_EQ(mapped.RearDelay, 5);
    EXPECT_EQ(mapped.RoomFilterFreq, 20000.0f);
    EXPECT_EQ(mapped.ReflectionsGain, 20.0f);
    EXPECT_EQ(mapped.DecayTime, std::numeric_limits<float>::max());
    EXPECT_EQ(mapped.WetDryMix, 100.0f);
}

TEST(ReverbParameterMap, FractionsAreTruncated)
{
    ReverbParameters parameters = WetRoom();
    parameters[0] = 12.9f;
    parameters[1] = 85.0f;
    parameters[2] = 29.99f;
    parameters[13] = 1234.5f;
    const FAudioFXReverbParameters mapped = MapReverbParameters(parameters);
    EXPECT_EQ(mapped.ReflectionsDelay, 12u);
    EXPECT_EQ(mapped.ReverbDelay, 85);
    EXPECT_EQ(mapped.PositionLeft, 29);
    EXPECT_EQ(mapped.RoomFilterFreq, 1234.5f);
}

TEST(ReverbParameterMap, ValuesOutsideTheirRangeOrNotFiniteAreRefused)
{
    struct BadValue {
        std::size_t index;
        float value;
    };
    const BadValue cases[] = {
        {18, 0.05f}, {13, 19.9f}, {21, 100.5f}, {0, 300.5f}, {12, -0.5f}, {14, 0.1f},
        {0, kReverbNaN}, {18, kReverbInf}, {16, -kReverbInf}, {20, kReverbNaN},
    };
    for (const BadValue& test : cases) {
        EXPECT_EQ(thrownMessage<std::runtime_error>(
                      [&] { MapReverbParameters(WithValue(WetRoom(), test.index, test.value)); }),
                  "XACT: invalid reverb parameter")
            << test.index << " = " << test.value;
    }
}

std::vector<float> Impulse()
{
    std::vector<float> input(1024, 0.0f);
    input[0] = 1.0f;
    return input;
}

std::size_t FirstNonZero(const std::vector<float>& samples)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0.0f) {
            return i;
        }
    }
    return samples.size();
}

double Energy(const std::vector<float>& samples)
{
    double energy = 0.0;
    for (float sample : samples) {
        energy += double(sample) * sample;
    }
    return energy;
}

TEST(ReverbProcessor, ImpulseEnergyArrivesAfterThePreDelay)
{
    for (int rate : {20000, 44100, 48000}) {
        SCOPED_TRACE(rate);
        ReverbProcessor reverb(rate, WetRoom());
        std::vector<float> input = Impulse();
        std::vector<float> output(1024, -9.0f);
        reverb.Process(input.data(), output.data(), output.size());
        const std::size_t preDelay = static_cast<std::size_t>(rate * 5 / 1000);
        EXPECT_GE(FirstNonZero(output), preDelay);
        EXPECT_LT(FirstNonZero(output), preDelay + 8);
        EXPECT_GT(Energy(output), 0.1);
    }
}

TEST(ReverbProcessor, RatesTheReverbCannotRunAtAreRefused)
{
    for (int rate : {0, 16000, 19999, 96000, 192000, 200000}) {
        EXPECT_EQ(thrownMessage<std::runtime_error>([&] { ReverbProcessor reverb(rate, WetRoom()); }),
                  "XACT: unsupported reverb rate")
            << rate;
    }
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { ReverbProcessor reverb(16000, WithValue(WetRoom(), 0, -1)); }),
              "XACT: invalid reverb parameter");
}

TEST(ReverbProcessor, DryMixPassesTheInputAndUpdatesApply)
{
    ReverbProcessor reverb(44100, DryOnly());
    std::vector<float> input = {0.25f, -0.5f, 0.75f};
    std::vector<float> output(3, -9.0f);
    reverb.Process(input.data(), output.data(), 3);
    EXPECT_EQ(output, input);

    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { reverb.Update(WithValue(DryOnly(), 21, kReverbNaN)); }),
              "XACT: invalid reverb parameter");
    reverb.Process(input.data(), output.data(), 3);
    EXPECT_EQ(output, input);

    reverb.Update(WetRoom());
    std::vector<float> impulse = Impulse();
    std::vector<float> wet(1024, -9.0f);
    reverb.Process(impulse.data(), wet.data(), wet.size());
    EXPECT_EQ(wet[0], 0.0f);
}

TEST(ReverbProcessor, LongBlocksRunInPiecesLikeShortOnes)
{
    ReverbProcessor whole(44100, WetRoom());
    ReverbProcessor pieces(44100, WetRoom());
    std::vector<float> input(3000, 0.0f);
    input[0] = 1.0f;
    input[1500] = -0.5f;
    std::vector<float> wholeOut(3000, -9.0f);
    whole.Process(input.data(), wholeOut.data(), input.size());
    std::vector<float> piecesOut(3000, -9.0f);
    for (std::size_t start = 0; start < input.size(); start += 1000) {
        pieces.Process(input.data() + start, piecesOut.data() + start, 1000);
    }
    EXPECT_EQ(wholeOut, piecesOut);
}

class ReverbBusTest : public VraAudioTest::GeneratedMixTest {
protected:
    void TearDown() override
    {
        GeneratedMixTest::TearDown();
        SetNextReverbBusHandleForTests(1);
        DestroyMixer();
    }
};

TEST_F(ReverbBusTest, ThirtyTwoBusesThenAFreedSlotTakesTheNextHandle)
{
    UseFloatMixer(44100, 2);
    SetNextReverbBusHandleForTests(1);
    for (std::uint64_t expected = 1; expected <= 32; ++expected) {
        EXPECT_EQ(CreateReverbBus(DryOnly()), expected);
    }
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { CreateReverbBus(DryOnly()); }),
              "XACT: 32 wet buses already reserved");
    ReleaseReverbBus(5);
    EXPECT_EQ(CreateReverbBus(DryOnly()), 33u);
    EXPECT_EQ(GetReverbBusHandlesForTests()[4], 33u);
    ReleaseReverbBus(0);
    ReleaseReverbBus(5);
    EXPECT_EQ(GetReverbBusHandlesForTests()[4], 33u);
}

TEST_F(ReverbBusTest, CreationFailuresLeaveNoBus)
{
    UseFloatMixer(16000, 2);
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { CreateReverbBus(WetRoom()); }),
              "XACT: unsupported reverb rate");
    UseFloatMixer(44100, 2);
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { CreateReverbBus(WithValue(WetRoom(), 13, 19.9f)); }),
              "XACT: invalid reverb parameter");
    SetNextReverbBusHandleForTests(0);
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { CreateReverbBus(WetRoom()); }),
              "XACT: wet handle space exhausted");
    EXPECT_EQ(GetReverbBusHandlesForTests(), std::vector<std::uint64_t>(MaxReverbBuses, 0));
}

TEST_F(ReverbBusTest, UpdateNeedsALiveHandleAndTeardownEndsEveryBus)
{
    UseFloatMixer(44100, 2);
    const std::uint64_t handle = CreateReverbBus(WetRoom());
    EXPECT_NO_THROW(UpdateReverbBus(handle, WetRoom()));
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { UpdateReverbBus(handle, WithValue(WetRoom(), 18, 0.05f)); }),
              "XACT: invalid reverb parameter");
    EXPECT_EQ(thrownMessage<std::runtime_error>([] { UpdateReverbBus(0, WetRoom()); }), "XACT: stale wet bus");
    const std::uint64_t released = CreateReverbBus(WetRoom());
    ReleaseReverbBus(released);
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { UpdateReverbBus(released, WetRoom()); }),
              "XACT: stale wet bus");
    DestroyMixer();
    EXPECT_EQ(GetReverbBusHandlesForTests(), std::vector<std::uint64_t>(MaxReverbBuses, 0));
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { UpdateReverbBus(handle, WetRoom()); }),
              "XACT: stale wet bus");
}

TEST_F(ReverbBusTest, ReturnsGoToTheFirstTwoChannelsAndEmptyTheInput)
{
    UseFloatMixer(44100, 2);
    const std::uint64_t handle = CreateReverbBus(DryOnly());
    const std::vector<float> stereo = {0.5f, 0.25f, -0.5f, 0.0f};
    AccumulateReverb(handle, 0.5f, stereo.data(), 2, 4);
    // A mono block and a stale handle add nothing.
    AccumulateReverb(handle, 1.0f, stereo.data(), 1, 4);
    AccumulateReverb(handle + 1, 1.0f, stereo.data(), 2, 4);

    struct ReturnCase {
        int channels;
        std::vector<float> expected;
    };
    // Bus input: (0.5 + 0.25) · 0.5 · 0.5 = 0.1875, then -0.125; the dry-only
    // reverb returns it unchanged, times the gain of 2.
    const ReturnCase first = {6, {0.375f, 0.375f, 0, 0, 0, 0, -0.25f, -0.25f, 0, 0, 0, 0}};
    std::vector<float> samples(12, 0.0f);
    MixReverbReturns(samples.data(), first.channels, 12, 2.0f);
    EXPECT_EQ(samples, first.expected);

    std::vector<float> again(12, 0.0f);
    MixReverbReturns(again.data(), 6, 12, 2.0f);
    EXPECT_EQ(again, std::vector<float>(12, 0.0f));

    AccumulateReverb(handle, 1.0f, stereo.data(), 2, 4);
    std::vector<float> mono(2, 0.0f);
    MixReverbReturns(mono.data(), 1, 2, 1.0f);
    EXPECT_EQ(mono, (std::vector<float>{0.375f, -0.25f}));
}

TEST_F(ReverbBusTest, TrackSendsMixTheReverbIntoTheGeneratedOutput)
{
    struct SendCase {
        const char* name;
        bool send;
        bool liveBus;
        float masterGain;
    };
    const SendCase cases[] = {
        {"no send", false, true, 1.0f},
        {"send to a live bus", true, true, 1.0f},
        {"send with master gain", true, true, 0.5f},
        {"send to a released bus", true, false, 1.0f},
    };
    std::vector<float> dry(2048, 0.0f);
    dry[0] = 0.5f;
    dry[1] = 0.25f;
    for (const SendCase& test : cases) {
        SCOPED_TRACE(test.name);
        UseFloatMixer(44100, 2);
        SetMixerMasterGain(test.masterGain);
        const std::uint64_t handle = CreateReverbBus(WetRoom());
        if (!test.liveBus) {
            ReleaseReverbBus(handle);
        }
        MixerTrack* track = TrackOver(dry, 44100, 2);
        if (test.send) {
            SetMixerTrackWetSend(track, handle, 0.8f);
        }
        Play(track);
        const std::vector<float> mixed = PullFloats(2048);

        // The same reverb fed the track's mono send alone.
        std::vector<float> expected = dry;
        if (test.send && test.liveBus) {
            ReverbProcessor reference(44100, WetRoom());
            std::vector<float> send(1024, 0.0f);
            send[0] = (0.5f + 0.25f) * 0.8f * 0.5f;
            std::vector<float> wet(1024, 0.0f);
            reference.Process(send.data(), wet.data(), wet.size());
            for (std::size_t j = 0; j < 1024; ++j) {
                expected[2 * j] = expected[2 * j] * test.masterGain + wet[j] * test.masterGain;
                expected[2 * j + 1] = expected[2 * j + 1] * test.masterGain + wet[j] * test.masterGain;
            }
            EXPECT_GT(Energy(wet), 0.01);
        } else {
            for (float& sample : expected) {
                sample *= test.masterGain;
            }
        }
        EXPECT_EQ(mixed, expected);
        TearDown();
    }
}

}  // namespace
