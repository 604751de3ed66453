#include "game/objects/interaction/InteractionSystem.h"

#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

struct ByeByeStyle {
    Def::ObjectType type;
    float spin; // degrees per step
    float pace;
};

// The types that fly off when retired; all others just vanish.
constexpr ByeByeStyle kByeByeStyles[] = {
    {4, 7.0f, 1.0f},    // bulldozer
    {12, 17.0f, 1.0f},  // crate
    {16, 17.0f, 1.0f},
    {17, 33.0f, 1.0f},  // fish
    {20, 33.0f, 1.0f},  // bird
    {40, 17.0f, 0.5f},  // invert
    {96, 17.0f, 1.0f},  // followers
    {97, 17.0f, 1.0f},
};

constexpr float kByeByeLastStep = 30.0f;
constexpr float kByeByePeak = 10.0f;

const ByeByeStyle* ByeByeStyleOf(Def::ObjectType type)
{
    for (const ByeByeStyle& style : kByeByeStyles) {
        if (style.type == type)
            return &style;
    }
    return nullptr;
}

// A piece that is not a world object: its record only has to be drawable.
ByeByePiece LooseByeByePiece(float x, float y, float z)
{
    ByeByePiece piece;
    piece.object.moveScale = 1.5f;
    piece.object.active = true;
    piece.object.travelOutTime = 60.0f;
    piece.object.travelBackTime = 60.0f;
    piece.object.waitAtStartTime = 40.0f;
    piece.object.waitAtEndTime = 40.0f;
    piece.object.patrolPhase = 1;
    piece.x = x;
    piece.y = y;
    piece.z = z;
    return piece;
}

// Rises while young, then falls ever faster; drifts sideways, slowing down.
void StepByeByePiece(ByeByePiece& piece)
{
    const float p = piece.pace;
    const float u = kByeByePeak - piece.flightTime;
    if (u > 0.0f)
        piece.y += std::pow(u, 1.5f) * p / 64.0f;
    else if (u < 0.0f)
        piece.y -= std::pow(-u, 1.5f) * p / 64.0f;
    piece.x += piece.drift * p / 64.0f;
    if (piece.drift > 0.0f)
        piece.drift -= p;
    else if (piece.drift < 0.0f)
        piece.drift += p;
    piece.flightTime += p;
    piece.turn += piece.spin;
}

} // namespace

void InteractionSystem::Retire(MobileObjSpec& object)
{
    object.active = false;
    const ByeByeStyle* style = ByeByeStyleOf(object.type);
    if (style == nullptr)
        return;
    ByeByePiece piece;
    piece.object = object;
    piece.object.active = true;
    piece.block = -1;
    piece.isHelicopter = 0;
    piece.x = object.position.X;
    piece.y = object.position.Y;
    piece.z = object.position.Z;
    ByeByeAdd(piece, style->spin, style->pace);
}

void InteractionSystem::ByeByeAdd(ByeByePiece piece, float spin, float pace)
{
    const std::int32_t a = DrawInRange(0, 9);
    const std::int32_t b = DrawInRange(0, 999);
    const auto speed = static_cast<float>(a + 10);
    piece.drift = (b % 2 != 0) ? -speed : speed;
    piece.turn = 0.0f;
    piece.flightTime = 0.0f;
    piece.spin = spin;
    piece.pace = pace;
    byeByePieces.push_back(piece);
}

void InteractionSystem::ByeByeHelicopter(float x, float y, float z)
{
    ByeByePiece piece = LooseByeByePiece(x, y, z);
    piece.block = -1;
    piece.isHelicopter = 1;
    ByeByeAdd(piece, 7.0f, 0.5f);
}

void InteractionSystem::ByeByeFan(std::uint16_t block, float x, float y, float z)
{
    ByeByePiece piece = LooseByeByePiece(x, y, z);
    piece.block = block;
    piece.isHelicopter = 0;
    ByeByeAdd(piece, 17.0f, 1.0f);
}

void InteractionSystem::TickByeBye(float dt)
{
    // A bad tick length would stop the clock, or run it backwards, for good.
    if (!std::isfinite(dt) || dt < 0.0f)
        return;
    byeByeClock += dt * 20.0f;
    while (byeByeClock >= 1.0f) {
        if (byeByePieces.empty()) {
            byeByeClock -= std::floor(byeByeClock);
            return;
        }
        byeByeClock -= 1.0f;
        for (std::size_t i = 0; i < byeByePieces.size();) {
            StepByeByePiece(byeByePieces[i]);
            if (byeByePieces[i].flightTime > kByeByeLastStep)
                byeByePieces.erase(byeByePieces.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    }
}

} // namespace OmbrixDravlin::Game
