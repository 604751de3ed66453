#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

class StateHash {
public:
    template <typename T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes) {
            hash_ ^= byte;
            hash_ *= 1099511628211ull;
        }
    }

    void Add(const Microsoft::Xna::Framework::Vector3& v)
    {
        Add(v.X);
        Add(v.Y);
        Add(v.Z);
    }

    void Add(const MobileObjSpec& o)
    {
        Add(o.type), Add(o.iconOverride), Add(o.start), Add(o.end), Add(o.moveScale), Add(o.age);
        Add(o.position), Add(o.active), Add(o.travelOutTime), Add(o.travelBackTime), Add(o.waitAtStartTime);
        Add(o.waitAtEndTime), Add(o.patrolPhase), Add(o.phaseTime), Add(o.firedByHero);
    }

    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t HashOf(const InteractionSystem& system, const WorldRuntime& runtime)
{
    StateHash h;
    for (const MobileObjSpec& object : runtime.moveObjects)
        h.Add(object);
    for (const ByeByePiece& piece : system.byeByePieces) {
        h.Add(piece.object), h.Add(piece.x), h.Add(piece.y), h.Add(piece.z), h.Add(piece.drift);
        h.Add(piece.turn), h.Add(piece.flightTime);
    }
    for (const InteractionEvent& event : system.events)
        h.Add(event.kind), h.Add(event.voyageKind), h.Add(event.deathStyle);
    h.Add(system.heroCarried), h.Add(system.carryDeltaX), h.Add(system.carryTopY), h.Add(system.treasuresCollected);
    h.Add(system.treasureTotal), h.Add(system.exitMessageTimer), h.Add(system.lives), h.Add(system.gameOvers);
    h.Add(system.lastKillerIndex), h.Add(system.shotAmmo), h.Add(system.shotCooldown), h.Add(system.dropDelay);
    h.Add(system.contactLatch), h.Add(system.trajectoryCells.size());
    std::mt19937 generator = system.rng;
    h.Add(static_cast<std::uint32_t>(generator()));
    return h.Value();
}

// A level drawn from the seed: a floor, lifts, crates, enemies on paths,
// pickups and lit dynamite, with the hero walking a fixed loop and firing.
std::vector<std::uint64_t> RunLevel(std::uint32_t seed)
{
    WorldRuntime runtime;
    Sound sound([] { return std::int64_t{0}; });
    InteractionSystem system;
    system.rng.seed(seed);
    std::mt19937 level(seed);
    for (int x = 30; x < 70; ++x)
        for (int z = 30; z < 70; ++z)
            runtime.world->setBlock(static_cast<std::uint16_t>(x), 0, static_cast<std::uint16_t>(z),
                Worlds::Block::ofType(1));
    const Def::ObjectType kinds[] = {1, 12, 12, 2, 3, 4, 17, 32, 33, 5, 6, 29, 56, 96};
    for (int i = 0; i < 80; ++i) {
        const Def::ObjectType type = kinds[UniformIntegerDraw(level, 0, 13)];
        const auto x = static_cast<float>(UniformIntegerDraw(level, -18, 18));
        const auto z = static_cast<float>(UniformIntegerDraw(level, -18, 18));
        MobileObjSpec object = InteractionSystem::SpawnedRecord(type, {x, 1.0f, z});
        if (type != 12 && type != 56) {
            object.end = {x + static_cast<float>(UniformIntegerDraw(level, -4, 4)), 1.0f, z};
            object.travelOutTime = static_cast<float>(UniformIntegerDraw(level, 10, 80));
            object.waitAtStartTime = 30.0f;
        }
        runtime.moveObjects.push_back(object);
    }
    InteractionTickInput input;
    input.heroPresent = true;
    input.heroVulnerable = true;
    input.heroOnFoot = true;
    input.fireEnabled = true;
    system.shotAmmo = 10;
    std::vector<std::uint64_t> hashes;
    for (int tick = 0; tick < 3000; ++tick) {
        const float angle = static_cast<float>(tick) * 0.004f;
        input.heroX = 12.0f * std::sin(angle);
        input.heroZ = 12.0f * std::cos(angle);
        input.heroY = 1.0f;
        input.aimHeading = angle;
        input.firePressed = tick % 90 == 0;
        if (tick % 400 == 0)
            system.shotAmmo = 10;
        runtime.Update(1.0f / 60.0f, false);
        system.Update(1.0f / 60.0f, runtime, sound, input);
        if (tick % 100 == 99)
            hashes.push_back(HashOf(system, runtime));
    }
    return hashes;
}

TEST(InteractionDeterminismTest, SameSeedSameStateEveryHundredTicks)
{
    const std::vector<std::uint64_t> first = RunLevel(1234u);
    const std::vector<std::uint64_t> second = RunLevel(1234u);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, RunLevel(99u)) << "the seed matters";

    const std::vector<std::uint64_t> golden{
        17908877389138560946ull, 8996992064121008442ull, 9652789127578530936ull, 4484318324768263835ull};
    for (std::size_t i = 0; i < golden.size(); ++i)
        EXPECT_EQ(first[i], golden[i]) << "hash " << i;

}

} // namespace
} // namespace OmbrixDravlin::Game
