#include "framework/audio/Audio3DMath.h"

#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace VRA::Internal::Audio;

namespace {

AudioEmitter EmitterAt(Vector3 position, Vector3 velocity = Vector3::Zero)
{
    AudioEmitter emitter;
    emitter.setPositionProperty(position);
    emitter.setVelocityProperty(velocity);
    return emitter;
}

AudioListener ListenerAt(Vector3 position)
{
    AudioListener listener;
    listener.setPositionProperty(position);
    return listener;
}

constexpr Audio3DScales kUnitScales{1.0f, 1.0f, 343.5f};

TEST(Audio3DMath, GainAndPanFromPositions)
{
    struct PositionCase {
        const char* name;
        Vector3 emitter;
        float distanceScale;
        float gain;
        float pan;
    };
    const PositionCase cases[] = {
        {"far right", {10, 0, 0}, 1.0f, 0.1f, 1.0f},
        {"near left", {-0.5f, 0, 0}, 1.0f, 1.0f, -1.0f},
        {"scaled distance", {0, 0, -20}, 10.0f, 0.5f, 0.0f},
        {"no distance scale", {0, 0, -4}, 0.0f, 0.25f, 0.0f},
        {"same place", {0, 0, 0}, 1.0f, 1.0f, 0.0f},
        {"front right diagonal", {3, 0, -4}, 1.0f, 0.2f, 0.6f},
    };
    for (const PositionCase& test : cases) {
        SCOPED_TRACE(test.name);
        const Audio3DValues values = Calculate3D(AudioListener{}, EmitterAt(test.emitter),
                                                 Audio3DScales{test.distanceScale, 1.0f, 343.5f});
        EXPECT_FLOAT_EQ(values.gain, test.gain);
        EXPECT_FLOAT_EQ(values.pan, test.pan);
        EXPECT_EQ(values.dopplerFactor, 1.0f);
    }
}

TEST(Audio3DMath, DopplerFactorFromVelocities)
{
    const float c = 343.5f;
    struct DopplerCase {
        const char* name;
        Vector3 emitterVelocity;
        Vector3 listenerVelocity;
        float emitterDopplerScale;
        float factor;
    };
    // Emitter at (10, 0, 0), listener at the origin.
    const DopplerCase cases[] = {
        {"toward at half the speed", {-c / 2, 0, 0}, {}, 1.0f, 2.0f},
        {"away at the speed of sound", {c, 0, 0}, {}, 1.0f, 0.5f},
        {"toward at the speed of sound", {-c, 0, 0}, {}, 1.0f, 4.0f},
        {"toward faster than sound", {-3 * c, 0, 0}, {}, 1.0f, 4.0f},
        {"listener moving away", {}, {-c / 4, 0, 0}, 1.0f, 0.75f},
        {"listener moving toward", {}, {c / 4, 0, 0}, 1.0f, 1.25f},
        {"sideways motion", {0, 0, 50}, {}, 1.0f, 1.0f},
        {"emitter doppler off", {-c / 2, 0, 0}, {}, 0.0f, 1.0f},
    };
    for (const DopplerCase& test : cases) {
        SCOPED_TRACE(test.name);
        AudioEmitter emitter = EmitterAt({10, 0, 0}, test.emitterVelocity);
        emitter.setDopplerScaleProperty(test.emitterDopplerScale);
        AudioListener listener;
        listener.setVelocityProperty(test.listenerVelocity);
        EXPECT_FLOAT_EQ(Calculate3D(listener, emitter, kUnitScales).dopplerFactor, test.factor);
    }
}

TEST(Audio3DMath, GlobalDopplerScaleOfZeroTurnsDopplerOff)
{
    const AudioEmitter emitter = EmitterAt({10, 0, 0}, {-100, 0, 0});
    EXPECT_EQ(Calculate3D(AudioListener{}, emitter, Audio3DScales{1.0f, 0.0f, 343.5f}).dopplerFactor, 1.0f);
}

TEST(Audio3DMath, ListenerRightFollowsItsOrientation)
{
    EXPECT_EQ(CalculateListenerRight(Vector3::Forward, Vector3::Up), Vector3::Right);
    EXPECT_EQ(CalculateListenerRight(Vector3::Right, Vector3::Up), Vector3::Backward);
    EXPECT_EQ(CalculateListenerRight(Vector3::Up, Vector3::Up), Vector3::Right);
    EXPECT_EQ(CalculateListenerRight(Vector3::Zero, Vector3::Up), Vector3::Right);

    // Turned to face +x, a sound on +x is straight ahead.
    AudioListener listener;
    listener.setForwardProperty(Vector3::Right);
    EXPECT_FLOAT_EQ(Calculate3D(listener, EmitterAt({10, 0, 0}), kUnitScales).pan, 0.0f);
    // Parallel forward and up fall back to +x as right.
    listener.setForwardProperty(Vector3::Up);
    EXPECT_FLOAT_EQ(Calculate3D(listener, EmitterAt({-10, 0, 0}), kUnitScales).pan, -1.0f);
}

TEST(Audio3DMath, PanOfARangeIsClampedAndNeverNaN)
{
    EXPECT_EQ(CalculatePan(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(CalculatePan(5.0f, -1.0f), 0.0f);
    EXPECT_EQ(CalculatePan(5.0f, 10.0f), 0.5f);
    EXPECT_EQ(CalculatePan(-30.0f, 10.0f), -1.0f);
    EXPECT_EQ(CalculatePan(std::numeric_limits<float>::quiet_NaN(), 10.0f), 0.0f);

    const float inf = std::numeric_limits<float>::infinity();
    const Audio3DValues far = Calculate3D(AudioListener{}, EmitterAt({inf, 0, 0}), kUnitScales);
    EXPECT_EQ(far.pan, 0.0f);
    EXPECT_EQ(far.gain, 0.0f);
}

TEST(Audio3DMath, NearestListenerWinsAndTheFirstOfEquals)
{
    const AudioEmitter emitter = EmitterAt({0, 0, 0});
    const std::vector<AudioListener> listeners = {ListenerAt({5, 0, 0}), ListenerAt({0, 3, 0}),
                                                  ListenerAt({0, -3, 0})};
    EXPECT_EQ(&SelectNearestListener(listeners, emitter), &listeners[1]);
    EXPECT_EQ(&SelectNearestListener(listeners.data(), 1, emitter), &listeners[0]);
}

template <typename Thrown, typename Call>
std::string ThrownParam(Call call)
{
    try {
        call();
    } catch (const Thrown& error) {
        return error.getParamNameProperty() + ": " + error.what();
    }
    return "nothing thrown";
}

TEST(Audio3DMath, ListenerListsAreChecked)
{
    const AudioEmitter emitter;
    const AudioListener listener;
    using System::ArgumentNullException;
    using System::ArgumentOutOfRangeException;
    EXPECT_NE(ThrownParam<ArgumentOutOfRangeException>([&] { SelectNearestListener(&listener, -1, emitter); })
                  .find("listenerCount: The listener count cannot be negative."),
              std::string::npos);
    EXPECT_NE(ThrownParam<ArgumentNullException>([&] { SelectNearestListener(nullptr, 1, emitter); })
                  .find("listeners"),
              std::string::npos);
    EXPECT_NE(ThrownParam<ArgumentOutOfRangeException>([&] { SelectNearestListener(&listener, 0, emitter); })
                  .find("listenerCount: At least one AudioListener is required."),
              std::string::npos);
    EXPECT_NE(ThrownParam<ArgumentOutOfRangeException>([&] { SelectNearestListener(std::vector<AudioListener>{}, emitter); })
                  .find("listeners: At least one AudioListener is required."),
              std::string::npos);
}

TEST(AudioEmitter, DopplerScaleRefusesNegativeValues)
{
    AudioEmitter emitter;
    EXPECT_EQ(emitter.getDopplerScaleProperty(), 1.0f);
    EXPECT_EQ(emitter.getForwardProperty(), Vector3::Forward);
    EXPECT_EQ(emitter.getUpProperty(), Vector3::Up);
    EXPECT_THROW(emitter.setDopplerScaleProperty(-0.1f), System::ArgumentOutOfRangeException);
    EXPECT_EQ(emitter.getDopplerScaleProperty(), 1.0f);
    emitter.setDopplerScaleProperty(0.0f);
    EXPECT_EQ(emitter.getDopplerScaleProperty(), 0.0f);
    emitter.setDopplerScaleProperty(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(emitter.getDopplerScaleProperty()));
}

}  // namespace
