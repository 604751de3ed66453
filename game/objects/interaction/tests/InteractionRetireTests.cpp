#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

constexpr float kByeByeStep = 0.05f;

MobileObjSpec RetiringObject(Def::ObjectType type)
{
    MobileObjSpec object;
    object.type = type;
    object.active = true;
    object.position = {1.0f, 2.0f, 3.0f};
    object.age = 7.0f;
    object.patrolPhase = 3;
    return object;
}

ByeByePiece PieceInFlight(float flightTime, float drift, float pace)
{
    ByeByePiece piece;
    piece.flightTime = flightTime;
    piece.drift = drift;
    piece.pace = pace;
    piece.spin = 17.0f;
    return piece;
}

TEST(RetireTest, OnlyEnemiesVehiclesAndSomePowerUpsFlyOff)
{
    struct RetireCase {
        Def::ObjectType type;
        bool piece;
        float spin;
        float pace;
    };
    const std::vector<RetireCase> cases{
        {4, true, 7.0f, 1.0f},
        {12, true, 17.0f, 1.0f},
        {16, true, 17.0f, 1.0f},
        {17, true, 33.0f, 1.0f},
        {20, true, 33.0f, 1.0f},
        {40, true, 17.0f, 0.5f},
        {96, true, 17.0f, 1.0f},
        {97, true, 17.0f, 1.0f},
        {5, false, 0.0f, 0.0f},  // treasure
        {49, false, 0.0f, 0.0f}, // key
        {23, false, 0.0f, 0.0f}, // shot
    };
    for (const RetireCase& c : cases) {
        InteractionSystem system;
        MobileObjSpec object = RetiringObject(c.type);

        system.Retire(object);

        EXPECT_FALSE(object.active) << int(c.type);
        if (!c.piece) {
            EXPECT_TRUE(system.byeByePieces.empty()) << int(c.type);
            EXPECT_EQ(system.rng, std::mt19937(0u)) << int(c.type) << " draws nothing";
            continue;
        }
        ASSERT_EQ(system.byeByePieces.size(), 1u) << int(c.type);
        const ByeByePiece& piece = system.byeByePieces[0];
        EXPECT_EQ(piece.object.type, c.type);
        EXPECT_TRUE(piece.object.active) << "the copy is drawn as a live object";
        EXPECT_EQ(piece.object.age, 7.0f);
        EXPECT_EQ(piece.object.patrolPhase, 3);
        EXPECT_EQ(piece.block, -1);
        EXPECT_EQ(piece.isHelicopter, 0);
        EXPECT_EQ(piece.x, 1.0f);
        EXPECT_EQ(piece.y, 2.0f);
        EXPECT_EQ(piece.z, 3.0f);
        EXPECT_EQ(piece.spin, c.spin) << int(c.type);
        EXPECT_EQ(piece.pace, c.pace) << int(c.type);
        EXPECT_EQ(piece.turn, 0.0f);
        EXPECT_EQ(piece.flightTime, 0.0f);
    }
}

TEST(ByeByeAddTest, DriftComesFromTwoDrawsInOrder)
{
    for (const std::uint32_t seed : {0u, 1u, 99u, 4242u}) {
        InteractionSystem system;
        system.rng.seed(seed);
        std::mt19937 reference(seed);

        system.ByeByeAdd(PieceInFlight(12.0f, 3.0f, 1.0f), 5.0f, 0.5f);

        const int a = UniformIntegerDraw(reference, 0, 9);
        const int b = UniformIntegerDraw(reference, 0, 999);
        EXPECT_EQ(system.rng, reference) << seed << ": a value in [0, 9], then one in [0, 999]";
        const ByeByePiece& piece = system.byeByePieces.at(0);
        EXPECT_EQ(piece.drift, static_cast<float>(b % 2 != 0 ? -(a + 10) : a + 10)) << seed;
        EXPECT_EQ(piece.flightTime, 0.0f);
        EXPECT_EQ(piece.spin, 5.0f);
        EXPECT_EQ(piece.pace, 0.5f);
    }
}

TEST(ByeByeAddTest, FixedSeedGivesFixedDrifts)
{
    InteractionSystem system;
    for (int i = 0; i < 4; ++i)
        system.ByeByeFan(16, 0.0f, 0.0f, 0.0f);

    std::vector<float> drifts;
    for (const ByeByePiece& piece : system.byeByePieces)
        drifts.push_back(piece.drift);
    EXPECT_EQ(drifts, (std::vector<float>{15.0f, 17.0f, -16.0f, -15.0f}));
}

TEST(ByeByeAddTest, HelicopterAndFanPiecesCarryNoWorldObject)
{
    InteractionSystem system;
    system.ByeByeHelicopter(1.0f, 2.0f, 3.0f);
    system.ByeByeFan(0x1234, 4.0f, 5.0f, 6.0f);

    ASSERT_EQ(system.byeByePieces.size(), 2u);
    const ByeByePiece& helicopter = system.byeByePieces[0];
    EXPECT_EQ(helicopter.isHelicopter, 1);
    EXPECT_EQ(helicopter.block, -1);
    EXPECT_EQ(helicopter.spin, 7.0f);
    EXPECT_EQ(helicopter.pace, 0.5f);
    EXPECT_EQ(helicopter.object.type, 0);
    EXPECT_TRUE(helicopter.object.active);
    EXPECT_EQ(helicopter.object.moveScale, 1.5f);
    EXPECT_EQ(helicopter.object.travelOutTime, 60.0f);
    EXPECT_EQ(helicopter.object.waitAtEndTime, 40.0f);
    EXPECT_EQ(helicopter.object.patrolPhase, 1);
    EXPECT_TRUE(helicopter.object.position.Equals(Vector3()));
    EXPECT_EQ(helicopter.y, 2.0f);

    const ByeByePiece& fan = system.byeByePieces[1];
    EXPECT_EQ(fan.isHelicopter, 0);
    EXPECT_EQ(fan.block, 0x1234);
    EXPECT_EQ(fan.spin, 17.0f);
    EXPECT_EQ(fan.pace, 1.0f);
    EXPECT_EQ(fan.x, 4.0f);
}

TEST(TickByeByeTest, PiecesRiseThenFallAndLeaveAfterThirtySteps)
{
    struct FlightCase {
        float pace;
        int stepsFlown;
    };
    const std::vector<FlightCase> cases{{1.0f, 31}, {0.5f, 61}};
    for (const FlightCase& c : cases) {
        InteractionSystem system;
        system.byeByePieces.push_back(PieceInFlight(0.0f, 0.0f, c.pace));
        int steps = 0;
        float highest = 0.0f;
        while (!system.byeByePieces.empty() && steps < 100) {
            system.TickByeBye(kByeByeStep);
            ++steps;
            if (!system.byeByePieces.empty())
                highest = std::max(highest, system.byeByePieces[0].y);
        }
        EXPECT_EQ(steps, c.stepsFlown) << c.pace;
        EXPECT_GT(highest, 0.0f) << c.pace;
    }
}

TEST(TickByeByeTest, OneStepMovesTurnsAndSlowsTheDrift)
{
    InteractionSystem system;
    system.byeByePieces = {PieceInFlight(0.0f, 12.0f, 1.0f), PieceInFlight(14.0f, 0.25f, 1.0f),
        PieceInFlight(10.0f, -3.0f, 0.5f)};

    system.TickByeBye(kByeByeStep);

    const std::vector<ByeByePiece>& pieces = system.byeByePieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_FLOAT_EQ(pieces[0].y, std::pow(10.0f, 1.5f) / 64.0f);
    EXPECT_EQ(pieces[0].x, 12.0f / 64.0f);
    EXPECT_EQ(pieces[0].drift, 11.0f);
    EXPECT_EQ(pieces[0].turn, 17.0f);
    EXPECT_EQ(pieces[0].flightTime, 1.0f);

    EXPECT_FLOAT_EQ(pieces[1].y, -8.0f / 64.0f) << "falls after its peak";
    EXPECT_EQ(pieces[1].drift, -0.75f) << "the drift may change sign";

    EXPECT_EQ(pieces[2].y, 0.0f) << "at the peak it neither rises nor falls";
    EXPECT_EQ(pieces[2].x, -1.5f / 64.0f);
    EXPECT_EQ(pieces[2].drift, -2.5f);
    EXPECT_EQ(pieces[2].flightTime, 10.5f);
}

TEST(TickByeByeTest, ARemovedPieceLetsTheNextOneStepInTheSameStep)
{
    InteractionSystem system;
    system.byeByePieces = {PieceInFlight(5.0f, 0.0f, 1.0f), PieceInFlight(30.0f, 0.0f, 1.0f),
        PieceInFlight(2.0f, 0.0f, 1.0f)};

    system.TickByeBye(kByeByeStep);

    ASSERT_EQ(system.byeByePieces.size(), 2u);
    EXPECT_EQ(system.byeByePieces[0].flightTime, 6.0f);
    EXPECT_EQ(system.byeByePieces[1].flightTime, 3.0f);
}

TEST(TickByeByeTest, TheClockRunsAtTwentyStepsPerSecond)
{
    InteractionSystem system;
    system.byeByePieces = {PieceInFlight(0.0f, 0.0f, 1.0f)};
    const float tick = 1.0f / 60.0f;

    system.TickByeBye(tick);
    system.TickByeBye(tick);
    EXPECT_EQ(system.byeByePieces[0].flightTime, 0.0f);
    system.TickByeBye(tick);
    EXPECT_EQ(system.byeByePieces[0].flightTime, 1.0f) << "one step every third tick";

    system.TickByeBye(std::numeric_limits<float>::quiet_NaN());
    system.TickByeBye(-1.0f);
    system.TickByeBye(tick * 2.0f);
    EXPECT_EQ(system.byeByePieces[0].flightTime, 1.0f) << "bad tick lengths leave the clock alone";
    system.TickByeBye(tick);
    EXPECT_EQ(system.byeByePieces[0].flightTime, 2.0f);
}

TEST(TickByeByeTest, StepsLeftOverWithNoPiecesAreDropped)
{
    InteractionSystem system;
    system.TickByeBye(0.5f);
    EXPECT_EQ(system.byeByeClock, 0.0f);

    system.byeByePieces = {PieceInFlight(30.0f, 0.0f, 1.0f)};
    system.TickByeBye(0.125f); // 2.5 steps: the first removes the piece
    EXPECT_TRUE(system.byeByePieces.empty());
    EXPECT_EQ(system.byeByeClock, 0.5f);

    system.byeByePieces = {PieceInFlight(0.0f, 0.0f, 1.0f)};
    system.TickByeBye(0.025f);
    EXPECT_EQ(system.byeByePieces[0].flightTime, 1.0f) << "the kept fraction still counts";
}

} // namespace
} // namespace OmbrixDravlin::Game
