#include "engine/Camera.h"

#include "engine/tests/EngineTestSupport.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/ContainmentType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Microsoft::Xna::Framework;
using VraEngine::Graphics::Camera;
using VraEngine::Graphics::ProjectionKind;
using EngineTests::MessageOf;
using EngineTests::Near;

namespace {

constexpr float kCamNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kCamInf = std::numeric_limits<float>::infinity();

struct RejectedCameraCall {
    const char* name;
    std::function<void(Camera&)> call;
    const char* message;
};

}  // namespace

TEST(Camera, NewCameraDerivesTheDefaultViewAndProjection)
{
    const Camera camera;
    EXPECT_EQ(camera.Version(), 0u);
    EXPECT_EQ(camera.View(), Matrix::CreateLookAt(Vector3::Zero, Vector3(0, 0, -1), Vector3::UnitY));
    EXPECT_EQ(camera.Projection(), Matrix::CreatePerspectiveFieldOfView(0.7853982f, 16.0f / 9.0f, 0.1f, 1000.0f));
    EXPECT_EQ(camera.ViewProjection(), camera.View() * camera.Projection());
}

TEST(Camera, RejectedSettersThrowTheirMessageAndLeaveTheCameraUnchanged)
{
    const std::vector<RejectedCameraCall> cases = {
        {"perspective near 0", [](Camera& c) { c.SetPerspective(0.7f, 1, 0, 10); }, "Camera: invalid near/far planes"},
        {"perspective near >= far", [](Camera& c) { c.SetPerspective(0.7f, 1, 10, 10); },
            "Camera: invalid near/far planes"},
        {"perspective far NaN", [](Camera& c) { c.SetPerspective(0.7f, 1, 1, kCamNaN); },
            "Camera: invalid near/far planes"},
        {"perspective fov pi", [](Camera& c) { c.SetPerspective(3.1415927f, 1, 1, 10); },
            "Camera: field of view must be within (0, pi)"},
        {"perspective fov NaN", [](Camera& c) { c.SetPerspective(kCamNaN, 1, 1, 10); },
            "Camera: field of view must be within (0, pi)"},
        {"perspective aspect NaN", [](Camera& c) { c.SetPerspective(0.7f, kCamNaN, 1, 10); },
            "Camera: aspect ratio must be positive"},
        {"ortho width 0", [](Camera& c) { c.SetOrthographic(0, 4, 0, 10); },
            "Camera: orthographic width must be positive"},
        {"ortho height inf", [](Camera& c) { c.SetOrthographic(8, kCamInf, 0, 10); },
            "Camera: orthographic height must be positive"},
        {"ortho near negative", [](Camera& c) { c.SetOrthographic(8, 4, -1, 10); }, "Camera: invalid near/far planes"},
        {"aspect negative", [](Camera& c) { c.SetAspectRatio(-1); }, "Camera: aspect ratio must be positive"},
        {"position NaN", [](Camera& c) { c.SetPosition(Vector3(0, kCamNaN, 0)); }, "Camera: position must be finite"},
        {"zero quaternion", [](Camera& c) { c.SetOrientation(Quaternion(0, 0, 0, 0)); },
            "Camera: orientation must be a finite non-zero quaternion"},
        {"yaw NaN", [](Camera& c) { c.SetYawPitchRoll(kCamNaN, 0, 0); },
            "Camera: orientation must be a finite non-zero quaternion"},
        {"look at own position", [](Camera& c) { c.LookAt(c.Position(), Vector3::UnitY); },
            "Camera: LookAt target must be finite and differ from the position"},
        {"look at infinity", [](Camera& c) { c.LookAt(Vector3(kCamInf, 0, 0), Vector3::UnitY); },
            "Camera: LookAt target must be finite and differ from the position"},
        {"set look at, up NaN", [](Camera& c) { c.SetLookAt(Vector3::Zero, Vector3::One, Vector3(kCamNaN, 0, 0)); },
            "Camera: SetLookAt needs a finite position and up vector"},
        {"set look at, same points", [](Camera& c) { c.SetLookAt(Vector3::One, Vector3::One, Vector3::UnitY); },
            "Camera: LookAt target must be finite and differ from the position"},
        {"singular view", [](Camera& c) { c.SetMatrices(Matrix(), Matrix::getIdentityProperty()); },
            "Camera: custom matrices must be finite and invertible"},
        {"projection with NaN",
            [](Camera& c) {
                Matrix p = Matrix::getIdentityProperty();
                p.M43 = kCamNaN;
                c.SetMatrices(Matrix::getIdentityProperty(), p);
            },
            "Camera: custom matrices must be finite and invertible"},
    };
    for (const auto& rejected : cases) {
        SCOPED_TRACE(rejected.name);
        Camera camera;
        camera.SetPosition(Vector3(1, 2, 3));
        const Matrix viewBefore = camera.View();
        const auto versionBefore = camera.Version();
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { rejected.call(camera); }), rejected.message);
        EXPECT_EQ(camera.Version(), versionBefore);
        EXPECT_EQ(camera.Position(), Vector3(1, 2, 3));
        EXPECT_EQ(camera.Kind(), ProjectionKind::Perspective);
        EXPECT_EQ(camera.FieldOfView(), 0.7853982f);
        EXPECT_EQ(camera.NearPlane(), 0.1f);
        EXPECT_EQ(camera.View(), viewBefore);
    }
}

TEST(Camera, OrthographicAcceptsNearZeroAndAspectChangesKeepTheHeight)
{
    Camera camera;
    camera.SetOrthographic(8, 4, 0, 10);
    EXPECT_EQ(camera.AspectRatio(), 2.0f);
    EXPECT_EQ(camera.Projection(), Matrix::CreateOrthographic(8, 4, 0, 10));
    camera.SetAspectRatio(3);
    EXPECT_EQ(camera.OrthographicWidth(), 12.0f);
    EXPECT_EQ(camera.OrthographicHeight(), 4.0f);
    EXPECT_EQ(camera.Projection(), Matrix::CreateOrthographic(12, 4, 0, 10));
    EXPECT_EQ(camera.Version(), 2u);
}

TEST(Camera, LookingStraightUpOrDownPicksAReferenceUpAlongZ)
{
    struct VerticalCase {
        Vector3 target;
        Vector3 forward;
        Vector3 up;
    };
    for (const VerticalCase& vertical : {VerticalCase{Vector3(0, -5, 0), Vector3(0, -1, 0), Vector3(0, 0, -1)},
             VerticalCase{Vector3(0, 5, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}}) {
        Camera camera;
        camera.LookAt(vertical.target, Vector3::UnitY);
        EXPECT_TRUE(Near(camera.Forward(), vertical.forward));
        EXPECT_TRUE(Near(camera.Up(), vertical.up));
        EXPECT_EQ(camera.Version(), 1u);
    }
}

TEST(Camera, SetLookAtKeepsTheExactMatrixOnlyWhenItIsInvertible)
{
    Camera camera;
    const Vector3 eye(3, 4, 5);
    const Vector3 target(0, 1, 0);
    camera.SetLookAt(eye, target, Vector3::UnitY);
    EXPECT_TRUE(camera.HasCustomView());
    EXPECT_EQ(camera.View(), Matrix::CreateLookAt(eye, target, Vector3::UnitY));
    EXPECT_EQ(camera.Position(), eye);

    camera.SetLookAt(eye, target, Vector3::Zero);
    EXPECT_FALSE(camera.HasCustomView());
    const Matrix& view = camera.View();
    for (float value : {view.M11, view.M22, view.M33, view.M41, view.M42, view.M43}) {
        EXPECT_TRUE(std::isfinite(value));
    }
    // The fallback view still looks from the eye towards the target.
    EXPECT_TRUE(Near(Vector3::Transform(eye, view), Vector3::Zero, 1e-4f));
    EXPECT_TRUE(Near(camera.Forward(), Vector3::Normalize(target - eye)));
}

TEST(Camera, SetMatricesRecoversPerspectiveParameters)
{
    const Matrix view = Matrix::CreateLookAt(Vector3(2, 3, 4), Vector3::Zero, Vector3::UnitY);
    Camera camera;
    camera.SetMatrices(view, Matrix::CreatePerspectiveFieldOfView(1.1f, 1.5f, 0.5f, 200.0f));
    EXPECT_EQ(camera.Kind(), ProjectionKind::Custom);
    EXPECT_NEAR(camera.FieldOfView(), 1.1f, 1e-5f);
    EXPECT_NEAR(camera.AspectRatio(), 1.5f, 1e-5f);
    EXPECT_NEAR(camera.NearPlane(), 0.5f, 1e-5f);
    EXPECT_NEAR(camera.FarPlane(), 200.0f, 0.05f);
    EXPECT_TRUE(Near(camera.Position(), Vector3(2, 3, 4), 1e-4f));
    EXPECT_EQ(camera.View(), view);
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { camera.SetAspectRatio(2); }),
        "Camera: a custom projection has no aspect ratio to change");

    Matrix infiniteFar = Matrix::CreatePerspectiveFieldOfView(1.1f, 1.5f, 0.5f, 200.0f);
    infiniteFar.M33 = -1.0f;
    infiniteFar.M43 = -0.5f;
    camera.SetMatrices(view, infiniteFar);
    EXPECT_EQ(camera.FarPlane(), 0.0f);
    EXPECT_NEAR(camera.NearPlane(), 0.5f, 1e-6f);

    camera.SetMatrices(view, Matrix::CreateOrthographic(8, 4, 1, 10));
    EXPECT_EQ(camera.FieldOfView(), 0.0f);
    EXPECT_EQ(camera.AspectRatio(), 0.0f);
    EXPECT_EQ(camera.NearPlane(), 0.0f);
    EXPECT_EQ(camera.FarPlane(), 0.0f);
    EXPECT_EQ(camera.Projection(), Matrix::CreateOrthographic(8, 4, 1, 10));
}

TEST(Camera, AfterCustomMatricesPositionRebuildsTheViewAndPerspectiveKeepsIt)
{
    const Matrix view = Matrix::CreateLookAt(Vector3(2, 3, 4), Vector3::Zero, Vector3::UnitY);
    const Matrix projection = Matrix::CreateOrthographic(8, 4, 1, 10);

    Camera moved;
    moved.SetMatrices(view, projection);
    moved.SetPosition(Vector3(9, 0, 0));
    EXPECT_FALSE(moved.HasCustomView());
    EXPECT_EQ(moved.Projection(), projection);
    EXPECT_TRUE(Near(Vector3::Transform(Vector3(9, 0, 0), moved.View()), Vector3::Zero, 1e-4f));

    Camera reprojected;
    reprojected.SetMatrices(view, projection);
    reprojected.SetPerspective(1, 1, 1, 100);
    EXPECT_EQ(reprojected.View(), view);
    EXPECT_EQ(reprojected.Projection(), Matrix::CreatePerspectiveFieldOfView(1, 1, 1, 100));
}

TEST(Camera, MirrorNegatesTheProjectionsFirstColumnButNotTheFrustum)
{
    Camera plain;
    Camera mirrored;
    mirrored.SetMirrored(true);
    mirrored.SetMirrored(true);
    EXPECT_EQ(mirrored.Version(), 2u);
    const Matrix& p = plain.Projection();
    const Matrix& m = mirrored.Projection();
    EXPECT_EQ(m.M11, -p.M11);
    EXPECT_EQ(m.M21, -p.M21);
    EXPECT_EQ(m.M31, -p.M31);
    EXPECT_EQ(m.M41, -p.M41);
    EXPECT_EQ(m.M22, p.M22);
    EXPECT_EQ(m.M33, p.M33);
    EXPECT_EQ(mirrored.Frustum().getMatrixProperty(), plain.Frustum().getMatrixProperty());
    EXPECT_EQ(mirrored.ViewProjection(), mirrored.View() * m);
}

TEST(Camera, ReadsAfterAChangeSeeTheChange)
{
    Camera camera;
    const Matrix before = camera.ViewProjection();
    const BoundingSphere ahead(Vector3(0, 0, -10), 1);
    EXPECT_EQ(camera.Frustum().Contains(ahead), ContainmentType::Contains);

    camera.SetPosition(Vector3(0, 0, -50));
    EXPECT_NE(camera.ViewProjection(), before);
    EXPECT_EQ(camera.Frustum().Contains(ahead), ContainmentType::Disjoint);

    camera.SetYawPitchRoll(3.1415927f, 0, 0);
    EXPECT_TRUE(Near(camera.Forward(), Vector3(0, 0, 1)));
    EXPECT_EQ(camera.Frustum().Contains(ahead), ContainmentType::Contains);
}
