#include "game/render/SceneFrame.h"
#include "game/render/SkyBackdrop.h"

#include "game/render/tests/Vector3Near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::SkyBackdrop;
using OmbrixDravlin::Game::SkyQuad;

constexpr double kPi = std::numbers::pi;

SceneFrame Looking(const Vector3& eye, const Vector3& target, float fieldOfView, float aspect)
{
    SceneFrame frame;
    frame.cameraPosition = eye;
    frame.cameraTarget = target;
    frame.fieldOfView = fieldOfView;
    frame.aspectRatio = aspect;
    frame.view = Matrix::CreateLookAt(eye, target, Vector3::Up);
    return frame;
}

TEST(WorldRendererSkyTest, QuadFacesTheCameraAndItsPictureFollowsHeadingAndPitch)
{
    struct Case {
        const char* name;
        Vector3 eye;
        Vector3 direction; // unit
        float fieldOfView;
        float aspect;
        int repeats; // pictures around the horizon
        Vector3 right;
        double heading;
        double pitch;
    };
    const float s30 = 0.5f;
    const float c30 = std::sqrt(3.0f) / 2.0f;
    const Case cases[] = {
        {"ahead", Vector3(0, 0, 0), Vector3(0, 0, -1), float(kPi / 2), 1.0f, 4, Vector3(1, 0, 0), 0.0, 0.0},
        {"east and higher", Vector3(3, 7.5f, 2), Vector3(1, 0, 0), float(kPi / 2), 1.0f, 4, Vector3(0, 0, 1),
            kPi / 2, 0.0},
        {"west wraps below zero", Vector3(0, 0, 0), Vector3(-1, 0, 0), float(kPi / 2), 1.0f, 4, Vector3(0, 0, -1),
            -kPi / 2, 0.0},
        {"wide, looking up", Vector3(0, 0, 0), Vector3(0, s30, -c30), float(kPi / 3), 2.0f, 4, Vector3(1, 0, 0), 0.0,
            kPi / 6},
        {"narrow", Vector3(0, 0, 0), Vector3(0, 0, -1), 0.4f, 1.0f, 16, Vector3(1, 0, 0), 0.0, 0.0},
        {"very wide", Vector3(0, 0, 0), Vector3(0, 0, -1), 3.0f, 3.0f, 2, Vector3(1, 0, 0), 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SceneFrame frame = Looking(c.eye, c.eye + c.direction * 5.0f, c.fieldOfView, c.aspect);
        const std::optional<SkyQuad> quad = SkyBackdrop(frame);
        ASSERT_TRUE(quad.has_value());

        const double t = std::tan(c.fieldOfView * 0.5);
        const double h = t * 900.0 * 1.3;
        const double w = c.aspect * h;
        EXPECT_NEAR(quad->size.X, 2 * w, 2 * w * 1e-5);
        EXPECT_NEAR(quad->size.Y, 2 * h, 2 * h * 1e-5);
        GameRenderTest::ExpectVector3Near(quad->centre, c.eye + c.direction * 900.0f, 1e-3f);
        GameRenderTest::ExpectVector3Near(quad->right, c.right, 1e-5f);
        GameRenderTest::ExpectVector3Near(quad->up, Vector3::Cross(c.right, c.direction), 1e-5f);

        const double period = 2 * kPi / c.repeats;
        const double uHalf = std::atan(w / 900.0) / period;
        const double vHalf = std::atan(h / 900.0) / (0.75 * period);
        const double uCentre = c.heading / period;
        const double vCentre = 0.5 - 64.0 * c.eye.Y * (2.0 / 3.0) / 480.0 - c.pitch / (0.75 * period);
        EXPECT_NEAR(quad->uv.left, uCentre - uHalf, 1e-4);
        EXPECT_NEAR(quad->uv.right, uCentre + uHalf, 1e-4);
        EXPECT_NEAR(quad->uv.top, vCentre - vHalf, 1e-4);
        EXPECT_NEAR(quad->uv.bottom, vCentre + vHalf, 1e-4);
    }
}

TEST(WorldRendererSkyTest, ACameraWithoutAFiniteViewHasNoBackdrop)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(SceneFrame&, float, float);
    };
    const Case cases[] = {
        {"aspect NaN (minimised window)", [](SceneFrame& f, float n, float) { f.aspectRatio = n; }},
        {"aspect zero", [](SceneFrame& f, float, float) { f.aspectRatio = 0; }},
        {"aspect infinite", [](SceneFrame& f, float, float i) { f.aspectRatio = i; }},
        {"no field of view", [](SceneFrame& f, float, float) { f.fieldOfView = 0; }},
        {"field of view NaN", [](SceneFrame& f, float n, float) { f.fieldOfView = n; }},
        {"field of view half a turn", [](SceneFrame& f, float, float) { f.fieldOfView = float(kPi); }},
        {"eye on the target", [](SceneFrame& f, float, float) { f.cameraTarget = f.cameraPosition; }},
        {"eye infinitely far", [](SceneFrame& f, float, float i) { f.cameraPosition.X = i; }},
        {"singular view", [](SceneFrame& f, float, float) { f.view = Matrix(); }},
        {"view NaN", [](SceneFrame& f, float n, float) { f.view.M41 = n; }},
    };
    for (const Case& c : cases) {
        SceneFrame frame = Looking(Vector3(0, 1, 0), Vector3(0, 1, -1), float(kPi / 2), 1.5f);
        c.spoil(frame, nan, inf);
        EXPECT_FALSE(SkyBackdrop(frame).has_value()) << c.name;
    }
}

} // namespace
