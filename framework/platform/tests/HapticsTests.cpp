#include "framework/platform/Sdl3HapticDevice.h"
#include "framework/platform/Sdl3Haptics.h"
#include "framework/platform/Sdl3Platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

constexpr float kNaNMagnitude = std::numeric_limits<float>::quiet_NaN();

// Haptic devices SDL2 cannot simulate: scripted devices behind the SDL calls.
class FakeHapticApi final : public Sdl3HapticApi {
public:
    struct Device {
        std::string name;
        std::uint32_t features = Sdl::HAPTIC_LEFTRIGHT;
        bool rumble = true;
        bool initFails = false;
        bool runFails = false;
        Sdl::JoystickID ownerJoystick = 0;
    };

    std::vector<Sdl::HapticID> listed;
    std::map<Sdl::HapticID, Device> devices;
    std::vector<std::string> calls;
    std::vector<Sdl::HapticEffect> createdEffects;
    std::vector<float> rumbleStrengths;
    std::map<Sdl::Haptic*, Sdl::HapticID> openHaptics;
    std::set<Sdl::Joystick*> openJoysticks;
    std::map<int, Sdl::Haptic*> liveEffects;

    void plug(Sdl::HapticID id) { plug(id, Device{}); }
    void plug(Sdl::HapticID id, Device device)
    {
        listed.push_back(id);
        devices[id] = std::move(device);
    }
    void unplug(Sdl::HapticID id) { std::erase(listed, id); }

    std::vector<Sdl::HapticID> GetHaptics() override { return listed; }
    const char* GetHapticNameForID(Sdl::HapticID id) override { return devices[id].name.c_str(); }
    Sdl::Haptic* OpenHaptic(Sdl::HapticID id) override
    {
        if (devices.count(id) == 0) {
            return nullptr;
        }
        return remember(id);
    }
    void CloseHaptic(Sdl::Haptic* haptic) override
    {
        EXPECT_EQ(openHaptics.erase(haptic), 1u) << "closed a haptic that is not open";
    }
    Sdl::HapticID GetHapticID(Sdl::Haptic* haptic) override { return openHaptics.at(haptic); }
    const char* GetHapticName(Sdl::Haptic* haptic) override { return devices[openHaptics.at(haptic)].name.c_str(); }
    std::vector<Sdl::JoystickID> GetJoysticks() override
    {
        std::vector<Sdl::JoystickID> joysticks;
        for (const auto& [id, device] : devices) {
            if (device.ownerJoystick != 0) {
                joysticks.push_back(device.ownerJoystick);
            }
        }
        return joysticks;
    }
    Sdl::Joystick* OpenJoystick(Sdl::JoystickID id) override
    {
        auto* joystick = reinterpret_cast<Sdl::Joystick*>(static_cast<std::uintptr_t>(0x100000 + id * 16));
        for (const auto& [hapticId, device] : devices) {
            if (device.ownerJoystick == id) {
                openJoysticks.insert(joystick);
                return joystick;
            }
        }
        return nullptr;
    }
    void CloseJoystick(Sdl::Joystick* joystick) override
    {
        EXPECT_EQ(openJoysticks.erase(joystick), 1u) << "closed a joystick that is not open";
    }
    Sdl::Haptic* OpenHapticFromJoystick(Sdl::Joystick* joystick) override
    {
        const auto address = reinterpret_cast<std::uintptr_t>(joystick);
        const auto joystickId = static_cast<Sdl::JoystickID>((address - 0x100000) / 16);
        for (const auto& [id, device] : devices) {
            if (device.ownerJoystick == joystickId) {
                return remember(id);
            }
        }
        return nullptr;
    }
    bool IsJoystickHaptic(Sdl::Joystick*) override { return true; }
    Sdl::Haptic* OpenHapticFromMouse() override { return nullptr; }
    bool IsMouseHaptic() override { return false; }
    std::uint32_t GetHapticFeatures(Sdl::Haptic* haptic) override { return device(haptic).features; }
    int GetNumHapticAxes(Sdl::Haptic*) override { return 2; }
    int GetMaxHapticEffects(Sdl::Haptic*) override { return 8; }
    int GetMaxHapticEffectsPlaying(Sdl::Haptic*) override { return 4; }
    bool HapticRumbleSupported(Sdl::Haptic* haptic) override { return device(haptic).rumble; }
    bool InitHapticRumble(Sdl::Haptic* haptic) override
    {
        calls.push_back("init");
        return !device(haptic).initFails;
    }
    bool PlayHapticRumble(Sdl::Haptic*, float strength, std::uint32_t) override
    {
        rumbleStrengths.push_back(strength);
        return true;
    }
    bool StopHapticRumble(Sdl::Haptic*) override
    {
        calls.push_back("stop rumble");
        return true;
    }
    bool HapticEffectSupported(Sdl::Haptic*, const Sdl::HapticEffect&) override { return true; }
    int CreateHapticEffect(Sdl::Haptic* haptic, const Sdl::HapticEffect& effect) override
    {
        createdEffects.push_back(effect);
        const int id = nextEffect_++;
        liveEffects[id] = haptic;
        return id;
    }
    bool UpdateHapticEffect(Sdl::Haptic*, int, const Sdl::HapticEffect&) override { return true; }
    bool RunHapticEffect(Sdl::Haptic* haptic, int effect, std::uint32_t iterations) override
    {
        calls.push_back("run " + std::to_string(effect) + " x" + std::to_string(iterations));
        return !device(haptic).runFails;
    }
    bool StopHapticEffect(Sdl::Haptic*, int) override { return true; }
    void DestroyHapticEffect(Sdl::Haptic*, int effect) override
    {
        calls.push_back("destroy " + std::to_string(effect));
        liveEffects.erase(effect);
    }
    bool GetHapticEffectStatus(Sdl::Haptic*, int effect) override { return liveEffects.count(effect) != 0; }
    bool StopHapticEffects(Sdl::Haptic*) override
    {
        calls.push_back("stop all");
        return true;
    }
    bool SetHapticGain(Sdl::Haptic*, int) override { return true; }
    bool SetHapticAutocenter(Sdl::Haptic*, int) override { return true; }
    bool PauseHaptic(Sdl::Haptic*) override { return true; }
    bool ResumeHaptic(Sdl::Haptic*) override { return true; }

private:
    Sdl::Haptic* remember(Sdl::HapticID id)
    {
        auto* handle = reinterpret_cast<Sdl::Haptic*>(static_cast<std::uintptr_t>(0x1000 + 16 * nextHandle_++));
        openHaptics[handle] = id;
        return handle;
    }
    Device& device(Sdl::Haptic* haptic) { return devices[openHaptics.at(haptic)]; }

    int nextHandle_ = 0;
    int nextEffect_ = 0;
};

class Sdl3HapticsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        haptics.reset();
        EXPECT_TRUE(api.openHaptics.empty()) << "a haptic handle was left open";
        EXPECT_TRUE(api.openJoysticks.empty()) << "a joystick handle was left open";
    }

    FakeHapticApi api;
    std::unique_ptr<Sdl3Haptics> haptics = std::make_unique<Sdl3Haptics>(api);
};

TEST_F(Sdl3HapticsTest, ListingDropsZeroAndDuplicatesInIdOrder)
{
    api.plug(3, {"Motor", 0, false});
    api.plug(1, {"Wheel"});
    api.listed = {3, 0, 1, 3};
    const auto listed = haptics->GetHaptics();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].Id, 1u);
    EXPECT_EQ(listed[0].Name, "Wheel");
    EXPECT_TRUE(listed[0].SupportsRumble);
    EXPECT_EQ(listed[1].Id, 3u);
    EXPECT_FALSE(listed[1].SupportsRumble);
    EXPECT_FALSE(haptics->IsConnected(0));
    EXPECT_FALSE(haptics->IsConnected(2));
    EXPECT_FALSE(haptics->IsConnected((std::uint64_t{1} << 32) + 1));
    EXPECT_TRUE(api.openHaptics.empty()) << "probing opens nothing for longer than the question";
}

TEST_F(Sdl3HapticsTest, LeftRightMagnitudesAreClampedAndScaled)
{
    api.plug(1);
    struct Case {
        float left, right;
        std::uint16_t large, small;
    };
    const Case cases[] = {{1.0f, 0.25f, 65535, 16383}, {kNaNMagnitude, -1.0f, 0, 0}, {2.0f, 0.5f, 65535, 32767}};
    for (const Case& c : cases) {
        ASSERT_TRUE(haptics->PlayLeftRight(1, c.left, c.right, 250));
        const Sdl::HapticEffect& effect = api.createdEffects.back();
        EXPECT_EQ(effect.type, Sdl::HAPTIC_LEFTRIGHT);
        EXPECT_EQ(effect.length, 250u);
        EXPECT_EQ(effect.largeMagnitude, c.large) << c.left;
        EXPECT_EQ(effect.smallMagnitude, c.small) << c.right;
    }
    EXPECT_EQ(api.liveEffects.size(), 1u) << "each new left/right effect replaces the last";
    EXPECT_EQ(api.calls.back(), "run 2 x1");
}

TEST_F(Sdl3HapticsTest, RumbleClampsAndInitialisesOnce)
{
    api.plug(1);
    EXPECT_TRUE(haptics->PlayRumble(1, 1.5f, 100));
    EXPECT_TRUE(haptics->PlayRumble(1, kNaNMagnitude, 100));
    EXPECT_TRUE(haptics->PlayRumble(1, -2.0f, 100));
    EXPECT_EQ(api.rumbleStrengths, (std::vector<float>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(std::count(api.calls.begin(), api.calls.end(), "init"), 1);
}

TEST_F(Sdl3HapticsTest, FailedRumbleInitialisationIsRetried)
{
    api.plug(1, {"Pad", 0, true, true});
    EXPECT_FALSE(haptics->PlayRumble(1, 1.0f, 100));
    api.devices[1].initFails = false;
    EXPECT_TRUE(haptics->PlayRumble(1, 1.0f, 100));
    EXPECT_EQ(std::count(api.calls.begin(), api.calls.end(), "init"), 2);
}

TEST_F(Sdl3HapticsTest, LeftRightEffectLivesUntilRumbleOrStopAll)
{
    api.plug(1);
    ASSERT_TRUE(haptics->PlayLeftRight(1, 1.0f, 1.0f, 100));
    EXPECT_TRUE(haptics->StopRumble(1));
    EXPECT_EQ(api.liveEffects.size(), 1u) << "stopping simple rumble leaves the effect";
    ASSERT_TRUE(haptics->PlayRumble(1, 0.5f, 100));
    EXPECT_TRUE(api.liveEffects.empty()) << "simple rumble replaces the effect";

    ASSERT_TRUE(haptics->PlayLeftRight(1, 1.0f, 1.0f, 100));
    EXPECT_TRUE(haptics->StopAll(1));
    EXPECT_TRUE(api.liveEffects.empty());
    EXPECT_EQ(api.calls[api.calls.size() - 2], "stop all");
}

TEST_F(Sdl3HapticsTest, LeftRightNeedsTheFeatureAndARunnableEffect)
{
    api.plug(1, {"No motors pair", 0});
    EXPECT_FALSE(haptics->PlayLeftRight(1, 1.0f, 1.0f, 100));
    EXPECT_TRUE(api.calls.empty()) << "the device's rumble is not touched";

    api.plug(2, {"Broken", Sdl::HAPTIC_LEFTRIGHT, true, false, true});
    EXPECT_FALSE(haptics->PlayLeftRight(2, 1.0f, 1.0f, 100));
    EXPECT_TRUE(api.liveEffects.empty()) << "an effect that cannot run is destroyed";
}

TEST_F(Sdl3HapticsTest, UnpluggedDeviceIsClosedAndAnswersFalse)
{
    api.plug(1);
    ASSERT_TRUE(haptics->PlayLeftRight(1, 1.0f, 1.0f, 100));
    ASSERT_EQ(api.openHaptics.size(), 1u);
    api.unplug(1);
    EXPECT_FALSE(haptics->IsConnected(1));
    EXPECT_TRUE(api.openHaptics.empty());
    EXPECT_FALSE(haptics->PlayRumble(1, 1.0f, 10));
    EXPECT_FALSE(haptics->PlayLeftRight(1, 1.0f, 1.0f, 10));
    EXPECT_FALSE(haptics->InitializeRumble(1));
    EXPECT_FALSE(haptics->StopRumble(1));
    EXPECT_FALSE(haptics->StopAll(1));
    EXPECT_FALSE(haptics->SupportsRumble(1));
    EXPECT_EQ(haptics->Open(1), nullptr);
}

TEST_F(Sdl3HapticsTest, StopsNeverOpenADevice)
{
    api.plug(1);
    EXPECT_FALSE(haptics->StopRumble(1));
    EXPECT_FALSE(haptics->StopAll(1));
    EXPECT_TRUE(api.openHaptics.empty());
}

TEST_F(Sdl3HapticsTest, DefaultVibrationDeviceSkipsJoystickHaptics)
{
    api.plug(1, {"Pad motor", Sdl::HAPTIC_LEFTRIGHT, true, false, false, 5});
    api.plug(2, {"Phone motor"});
    std::optional<HapticInfo> found = haptics->GetDefaultVibrationDevice();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Id, 2u);
    EXPECT_EQ(found->Name, "Phone motor");
    EXPECT_TRUE(found->SupportsRumble);
    EXPECT_TRUE(api.openHaptics.empty());
    EXPECT_TRUE(api.openJoysticks.empty());

    api.unplug(2);
    EXPECT_FALSE(haptics->GetDefaultVibrationDevice().has_value());
}

TEST_F(Sdl3HapticsTest, DevicesHandedOutOwnTheirHandlesAndOutliveDeactivation)
{
    api.plug(1, {"Pad motor", Sdl::HAPTIC_LEFTRIGHT, true, false, false, 5});
    ASSERT_TRUE(haptics->PlayRumble(1, 1.0f, 10));
    auto device = haptics->Open(1);
    auto fromJoystick = haptics->OpenFromJoystick(5);
    ASSERT_NE(device, nullptr);
    ASSERT_NE(fromJoystick, nullptr);
    EXPECT_EQ(haptics->OpenFromJoystick(6), nullptr);
    EXPECT_EQ(haptics->OpenFromJoystick(0), nullptr);
    EXPECT_EQ(api.openHaptics.size(), 3u);
    haptics->Deactivate();
    EXPECT_EQ(api.openHaptics.size(), 2u);
    const HapticCapabilities capabilities = device->GetCapabilities();
    EXPECT_EQ(capabilities.Name, "Pad motor");
    EXPECT_EQ(capabilities.Features, Sdl::HAPTIC_LEFTRIGHT);
    EXPECT_EQ(capabilities.MaxEffects, 8);
    device.reset();
    fromJoystick.reset();
    EXPECT_TRUE(haptics->IsJoystickHaptic(5));
    EXPECT_FALSE(haptics->IsJoystickHaptic(6));
}

TEST_F(Sdl3HapticsTest, CustomEffectsPassWholeFramesOfSamples)
{
    api.plug(1);
    auto device = haptics->Open(1);
    ASSERT_NE(device, nullptr);
    HapticEffect custom;
    custom.Kind = HapticEffectKind::Custom;
    custom.Channels = 2;
    custom.CustomSamples.assign(10, 7);
    EXPECT_GE(device->CreateEffect(custom), 0);
    EXPECT_EQ(api.createdEffects.back().type, Sdl::HAPTIC_CUSTOM);
    EXPECT_EQ(api.createdEffects.back().samples, 5u);
    custom.Channels = 0;
    device->CreateEffect(custom);
    EXPECT_EQ(api.createdEffects.back().samples, 0u);
}

TEST(Sdl3HapticEffect, ConversionKeepsTheFieldsOfEachKind)
{
    std::vector<std::uint16_t> samples;
    HapticEffect effect;
    effect.Kind = static_cast<HapticEffectKind>(40);
    effect.DirectionType = 7;
    effect.Direction = {1, 2, 3};
    effect.Length = 500;
    effect.Level = -12;
    effect.AttackLength = 9;
    Sdl::HapticEffect converted = Sdl3HapticDevice::ToSdlEffect(effect, samples);
    EXPECT_EQ(converted.type, Sdl::HAPTIC_CONSTANT) << "an unknown kind is a constant effect";
    EXPECT_EQ(converted.direction.type, 0) << "an unknown coordinate system is sent as polar";
    EXPECT_EQ(converted.direction.dir[2], 3);
    EXPECT_EQ(converted.length, 500u);
    EXPECT_EQ(converted.level, -12);
    EXPECT_EQ(converted.attackLength, 9);

    effect.Kind = HapticEffectKind::Spring;
    effect.DirectionType = 2;
    effect.Deadband = {4, 5, 6};
    effect.LeftCoefficient = {-1, -2, -3};
    converted = Sdl3HapticDevice::ToSdlEffect(effect, samples);
    EXPECT_EQ(converted.type, Sdl::HAPTIC_SPRING);
    EXPECT_EQ(converted.direction.type, 2);
    EXPECT_EQ(converted.deadband[1], 5);
    EXPECT_EQ(converted.leftCoeff[2], -3);
    EXPECT_EQ(converted.attackLength, 0) << "condition effects have no envelope";

    effect.Kind = HapticEffectKind::LeftRight;
    effect.LargeMagnitude = 100;
    converted = Sdl3HapticDevice::ToSdlEffect(effect, samples);
    EXPECT_EQ(converted.largeMagnitude, 100);
    EXPECT_EQ(converted.direction.dir[0], 0) << "left/right effects carry no direction";

    const std::pair<HapticEffectKind, std::uint32_t> types[] = {{HapticEffectKind::Square, 0x4},
        {HapticEffectKind::Friction, 0x400}, {HapticEffectKind::LeftRight, 0x800}, {HapticEffectKind::Custom, 0x8000}};
    for (const auto& [kind, bit] : types) {
        EXPECT_EQ(Sdl3HapticDevice::ToSdlEffectType(kind), bit);
    }
}

TEST(Sdl3PlatformHaptics, SdlWithoutDevicesAnswersEmptyAndFalse)
{
    Sdl3Platform platform;
    IPlatformHaptics* haptics = platform.GetHaptics();
    ASSERT_NE(haptics, nullptr);
    EXPECT_EQ(haptics, platform.GetHaptics());
    EXPECT_TRUE(haptics->GetHaptics().empty());
    EXPECT_FALSE(haptics->GetDefaultVibrationDevice().has_value());
    EXPECT_FALSE(haptics->PlayRumble(1, 1.0f, 10));
    EXPECT_FALSE(haptics->PlayLeftRight(1, 1.0f, 1.0f, 10));
    EXPECT_EQ(haptics->Open(1), nullptr);
    EXPECT_EQ(haptics->OpenFromJoystick(1), nullptr);
    EXPECT_FALSE(haptics->IsJoystickHaptic(1));
}

}  // namespace
