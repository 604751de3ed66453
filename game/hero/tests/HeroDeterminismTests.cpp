#include "game/hero/MirvoController.h"
#include "game/hero/tests/HeroTestWorlds.h"
#include "game/hero/tests/HeroTick.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

using namespace HeroTest;
using OmbrixDravlin::Game::MirvoController;
using OmbrixDravlin::Game::VehicleMode;

// A 20-block course with pools, crossing bars, belts, a broken wall and
// temporary blocks, all from the real block registry, dense enough that a
// wandering hero meets every feature.
World determinismCourse()
{
    World world = FlatWorld(2);
    const std::uint16_t cube = SolidCubeType();
    const std::uint16_t water = WaterType();
    const std::uint16_t bar = HangingBarType();
    for (const auto& [px, pz] : {std::pair{4, 4}, std::pair{13, 13}, std::pair{4, 13}})
        for (int z = pz; z <= pz + 2; ++z)
            for (int x = px; x <= px + 2; ++x)
                for (int y = 0; y <= 1; ++y)
                    Put(world, x, y, z, water);
    for (int i = 2; i <= 17; ++i) {
        Put(world, i, 3, 10, bar);
        Put(world, 10, 3, i, bar);
    }
    for (int x = 7; x <= 11; ++x)
        Put(world, x, 1, 16, 110);
    for (int z = 3; z <= 8; ++z)
        Put(world, 16, 1, z, 114);
    for (int x = 11; x <= 18; ++x) {
        if (x % 3 != 0)
            Put(world, x, 1, 8, cube);
        if (x % 4 == 0)
            Put(world, x, 2, 8, cube);
    }
    for (int z = 1; z <= 18; z += 4)
        Put(world, 1, 1, z, 324);
    return world;
}

// A small generator so that the script is the same on every platform.
struct ScriptGenerator {
    // This seed walks the hero through pools, bars and belts.
    std::uint32_t state = 14u;
    std::uint32_t next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

std::uint64_t hashBytes(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

template <class T>
void mix(std::uint64_t& hash, T value)
{
    hash = hashBytes(hash, &value, sizeof value);
}

std::uint64_t hashHero(const MirvoController& h)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (const float f : {h.position.X, h.position.Y, h.position.Z, h.verticalSpeed, h.heading, h.teeterTime,
                          h.stepBackTime, h.stepForwardTime, h.edgeNudgeTime, h.poseTime, h.idleTime, h.movingTime,
                          h.animFrameTime, h.animStateTime, h.balloonDrift, h.swimSpeed, h.walkRampTime,
                          h.crushedSpeed, h.jeepLean, h.riseTime, h.strokeTime, h.powerUpFrameTime,
                          h.invertFrameTime, h.barRegrabCooldown, h.barDropTime, h.barHeading, h.barClimbTime,
                          h.vehicleSpeed, h.mockeryCooldown, h.breathTime, h.lastSafePosition.X,
                          h.lastSafePosition.Y, h.lastSafePosition.Z})
        mix(hash, std::bit_cast<std::uint32_t>(f));
    for (const std::uint8_t b : {h.grounded, h.onBar, h.powerUp, h.inverted, h.swimmingAtSurface,
                                 h.swimmingSubmerged, h.hardBumpPending, h.onSpecialBlock, h.waterLeap,
                                 static_cast<std::uint8_t>(h.animState), static_cast<std::uint8_t>(h.poseState),
                                 static_cast<std::uint8_t>(h.idlePose), static_cast<std::uint8_t>(h.vehicle)})
        mix(hash, b);
    for (const std::int32_t i : {h.animFrame, h.effectFrames, h.breath, h.safePositionCount, h.GetRawAnimIcon()})
        mix(hash, i);
    for (const std::uint8_t event : h.events)
        mix(hash, event);
    return hash;
}

bool isWaterCell(const World& world, float x, float y, float z)
{
    const int n = world.blocksPerAxis();
    const int cx = static_cast<int>(std::round(x + 50.0f));
    const int cy = static_cast<int>(std::round(y));
    const int cz = static_cast<int>(std::round(z + 50.0f));
    if (cx < 0 || cy < 0 || cz < 0 || cx >= n || cy >= n || cz >= n)
        return false;
    const auto type = world.getBlock(static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy),
                                     static_cast<std::uint16_t>(cz)).type();
    return BlockDefinitionRegistry::Instance().Get(type).water;
}

std::vector<std::uint64_t> runScript()
{
    const World world = determinismCourse();
    MirvoController hero;
    hero.SetPosition(HeroX(8), 1.0f, HeroX(8));
    hero.SettleOnGround(world, false);
    ScriptGenerator script;
    TickInput input;
    std::vector<std::uint64_t> hashes;
    for (int tick = 1; tick <= 2000; ++tick) {
        if (tick % 20 == 1) {
            const std::uint32_t roll = script.next();
            static constexpr float kForward[6] = {-0.5f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f};
            input.forward = kForward[roll % 6];
            input.steer = static_cast<float>(static_cast<int>(roll / 6 % 5) - 2) * 0.375f;
            input.jump = roll / 30 % 6 == 0;
            input.down = roll / 180 % 9 == 0;
            input.rise = roll / 1620 % 10 == 0;
            input.tempOpen = roll / 16200 % 2 == 0;
        }
        switch (tick) {
        case 300: hero.TriggerInvert(); break;
        case 700: hero.TriggerPower(); break;
        case 1100: hero.TriggerMount(VehicleMode::Skateboard, false, false); break;
        case 1400: hero.TriggerDismount(); break;
        case 1500: hero.TriggerMount(VehicleMode::Helicopter, false, false); break;
        case 1800: hero.TriggerDismount(); break;
        default: break;
        }
        const bool body = isWaterCell(world, hero.position.X, hero.position.Y, hero.position.Z);
        const bool above = isWaterCell(world, hero.position.X, hero.position.Y + 1.0f, hero.position.Z);
        input.surface = body && !above;
        input.submerged = body && above;
        Tick(hero, world, input);
        hero.UpdateSafePosition(hero.grounded != 0);
        if (tick % 100 == 0)
            hashes.push_back(hashHero(hero));
    }
    return hashes;
}

// The hero is part of what demos, rewind and network play replay: the same
// world and inputs must give the same state to the last bit on every build.
TEST(HeroDeterminism, ScriptedRunGivesFixedStateHashes)
{
    // State hashes at every 100th tick, checked on the sanitized test build
    // and on the -O2 release build.
    const std::vector<std::uint64_t> expected = {
        0x4f2ae760bf661148ull,
        0xf7cea115becd4aceull,
        0x6bd8f704497f296full,
        0xf7608c1184f4e89full,
        0xbc056e4ef6a06486ull,
        0x2c72ba17c593e89cull,
        0x6a435f16612aae70ull,
        0x8793f63b9e2b7a03ull,
        0x583432bab267411full,
        0x4b332db13054dd4eull,
        0xc6e39c0874f1d082ull,
        0x7edd1d596bff1ad6ull,
        0xeac5fe3ee52f0394ull,
        0x7a4386e83cc07d44ull,
        0x9b7460cd5b386102ull,
        0xdb792c9cc538a55aull,
        0xc73c343dad0fa5ddull,
        0x8f1f825c88a0f309ull,
        0xf579781f5b7d50f4ull,
        0xf8f740bf80ec5148ull,
    };
    const std::vector<std::uint64_t> first = runScript();
    const std::vector<std::uint64_t> second = runScript();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, expected);
}

}  // namespace
