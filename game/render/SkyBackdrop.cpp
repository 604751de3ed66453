#include "game/render/SkyBackdrop.h"

#include "engine/Finite.h"
#include "framework/math/Matrix.h"
#include "game/render/SceneFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::IsFinite;

constexpr float kSkyDistance = 900.0f;
constexpr float kSkyMargin = 1.3f;
constexpr float kSkyTwoPi = 2.0f * std::numbers::pi_v<float>;
// The picture's vertical scale against its horizontal period.
constexpr float kSkyPitchScale = 0.75f;

// Climbing lowers the horizon on the picture: 64 pixels per block at 2/3 scale on a 480-pixel-high sky.
float SkyClimb(float height)
{
    return (64.0f * height * (2.0f / 3.0f)) / 480.0f;
}

bool SkyQuadFinite(const SkyQuad& quad)
{
    return IsFinite(quad.centre) && IsFinite(quad.size.X) && IsFinite(quad.size.Y) && IsFinite(quad.right) &&
        IsFinite(quad.up) && IsFinite(quad.uv.left) && IsFinite(quad.uv.top) && IsFinite(quad.uv.right) &&
        IsFinite(quad.uv.bottom);
}

} // namespace

std::optional<SkyQuad> SkyBackdrop(const SceneFrame& frame)
{
    const float fieldOfView = frame.fieldOfView;
    const float aspect = frame.aspectRatio;
    if (!IsFinite(frame.view) || !IsFinite(frame.cameraPosition) || !IsFinite(frame.cameraTarget) ||
        !(fieldOfView > 0.0f && fieldOfView < std::numbers::pi_v<float>) || !(aspect > 0.0f && IsFinite(aspect)))
        return std::nullopt;
    const Vector3 ahead = frame.cameraTarget - frame.cameraPosition;
    if (ahead.LengthSquared() == 0.0f)
        return std::nullopt;

    const Matrix camera = Matrix::Invert(frame.view);
    SkyQuad quad;
    quad.right = camera.getRightProperty();
    quad.up = camera.getUpProperty();

    const float t = std::tan(fieldOfView * 0.5f);
    const float h = t * kSkyDistance * kSkyMargin;
    const float w = aspect * h;
    quad.size = Vector2(2.0f * w, 2.0f * h);
    const Vector3 d = Vector3::Normalize(ahead);
    quad.centre = frame.cameraPosition + d * kSkyDistance;

    // One view width shows one picture width: the picture repeats a whole number of times around the horizon.
    const float halfAngle = std::atan(t * aspect);
    const float repeats = kSkyTwoPi / (2.0f * halfAngle);
    if (!(repeats < 1.0e6f))
        return std::nullopt;
    const float period = kSkyTwoPi / std::max(std::round(repeats), 1.0f);
    const float marginHalfWidth = std::atan(w / kSkyDistance);
    const float marginHalfHeight = std::atan(h / kSkyDistance);

    const float heading = std::atan2(d.X, -d.Z);
    const float pitch = std::asin(std::clamp(d.Y, -1.0f, 1.0f));
    const float uCentre = heading / period;
    const float uHalf = (2.0f * marginHalfWidth / period) / 2.0f;
    const float vCentre = 0.5f - SkyClimb(frame.cameraPosition.Y) - pitch / (kSkyPitchScale * period);
    const float vHalf = (2.0f * marginHalfHeight / (kSkyPitchScale * period)) / 2.0f;
    quad.uv = {uCentre - uHalf, vCentre - vHalf, uCentre + uHalf, vCentre + vHalf};

    if (!SkyQuadFinite(quad))
        return std::nullopt;
    return quad;
}

} // namespace OmbrixDravlin::Game
