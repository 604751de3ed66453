#include "framework/math/Matrix.h"
#include "framework/math/Plane.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include "framework/math/tests/MathTestSupport.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

constexpr float pi = 3.14159274f;

Matrix withTranslation(Vector3 translation)
{
    Matrix m = Matrix::getIdentityProperty();
    m.setTranslationProperty(translation);
    return m;
}

void expectUpper3x3(const Matrix& m, const std::array<std::uint32_t, 9>& expected, int ulps)
{
    const float elements[9] = {m.M11, m.M12, m.M13, m.M21, m.M22, m.M23, m.M31, m.M32, m.M33};
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR_ULP(elements[i], fromBits(expected[i]), ulps) << "element " << i;
    }
    EXPECT_EQ(m.M14, 0.0f);
    EXPECT_EQ(m.M41, 0.0f);
    EXPECT_EQ(m.M44, 1.0f);
}

TEST(MatrixFactories, TranslationAndScale)
{
    EXPECT_EQ(Matrix::CreateTranslation(1, 2, 3), withTranslation(Vector3(1, 2, 3)));
    EXPECT_EQ(Matrix::CreateTranslation(Vector3(1, 2, 3)), withTranslation(Vector3(1, 2, 3)));
    const Matrix scale = Matrix::CreateScale(2, 3, 4);
    EXPECT_EQ(Vector3::Transform(Vector3(1, 1, 1), scale), Vector3(2, 3, 4));
    EXPECT_EQ(scale.M44, 1.0f);
    EXPECT_EQ(Matrix::CreateScale(5), Matrix::CreateScale(Vector3(5)));
}

TEST(MatrixFactories, RotationsStartFromTheIdentity)
{
    const Matrix z = Matrix::CreateRotationZ(pi / 2);
    EXPECT_NEAR_ULP(z.M11, fromBits(0xB33BBD2E), 4);  // about -4.37e-8
    EXPECT_EQ(z.M12, 1.0f);
    EXPECT_EQ(z.M21, -1.0f);
    EXPECT_EQ(z.M33, 1.0f);
    EXPECT_EQ(z.M44, 1.0f);
    const Vector3 turned = Vector3::Transform(Vector3::UnitX, z);
    EXPECT_NEAR(turned.Y, 1.0f, 1e-6f);

    const Matrix x = Matrix::CreateRotationX(pi / 2);
    EXPECT_EQ(x.M23, 1.0f);
    EXPECT_EQ(x.M32, -1.0f);
    const Matrix y = Matrix::CreateRotationY(pi / 2);
    EXPECT_EQ(y.M13, -1.0f);
    EXPECT_EQ(y.M31, 1.0f);
}

TEST(MatrixFactories, AxisAngleAndQuaternionElements)
{
    expectUpper3x3(Matrix::CreateFromAxisAngle(Vector3(0.6f, 0.8f, 0.0f), 2.0f),
        {0x3DBFD3FC, 0x3F2E0421, 0xBF3A395F, 0x3F2E0421, 0x3EFAF9D1, 0x3F0BAB08, 0x3F3A395F, 0xBF0BAB08, 0xBED51133},
        2);
    // Not normalised first: single-precision doubled products, bit for bit.
    expectUpper3x3(Matrix::CreateFromQuaternion(Quaternion(0.1f, 0.2f, 0.3f, 0.9f)),
        {0x3F3D70A4, 0x3F147AE2, 0xBE999999, 0xBF000000, 0x3F4CCCCD, 0x3E99999A, 0x3ED70A3D, 0xBD75C28C, 0x3F666666},
        0);
    EXPECT_EQ(Matrix::CreateFromYawPitchRoll(0.3f, -0.5f, 1.1f),
        Matrix::CreateFromQuaternion(Quaternion::CreateFromYawPitchRoll(0.3f, -0.5f, 1.1f)));
}

TEST(MatrixFactories, LookAtAndWorld)
{
    EXPECT_EQ(Matrix::CreateLookAt(Vector3(0, 0, 1), Vector3::Zero, Vector3::Up), withTranslation(Vector3(0, 0, -1)));
    const Matrix view = Matrix::CreateLookAt(Vector3(3, 4, 5), Vector3(3, 4, 0), Vector3::Up);
    EXPECT_EQ(Vector3::Transform(Vector3(3, 4, 0), view), Vector3(0, 0, -5));  // the target lies ahead

    const Matrix degenerate[] = {
        Matrix::CreateLookAt(Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3::Up),
        Matrix::CreateLookAt(Vector3(0, 5, 0), Vector3::Zero, Vector3::Up),
    };
    for (const Matrix& m : degenerate) {
        EXPECT_TRUE(std::isnan(m.M11));
    }

    EXPECT_EQ(Matrix::CreateWorld(Vector3(1, 2, 3), Vector3(0, 0, -2), Vector3(0, 3, 0)),
        withTranslation(Vector3(1, 2, 3)));
    const Matrix sideways = Matrix::CreateWorld(Vector3(), Vector3(1, 0, 0), Vector3::Up);
    EXPECT_EQ(sideways.getForwardProperty(), Vector3(1, 0, 0));
}

TEST(MatrixFactories, BillboardsFallBackWhenTheCameraIsAtTheObject)
{
    const Vector3 object(1, 2, 3);
    // Camera in the object: the negated camera forward, else (0, 0, -1).
    const Matrix withForward = Matrix::CreateBillboard(object, object, Vector3::Up, Vector3(1, 0, 0));
    EXPECT_EQ(withForward.getBackwardProperty(), Vector3(-1, 0, 0));
    const Matrix withoutForward = Matrix::CreateBillboard(object, object, Vector3::Up, std::nullopt);
    EXPECT_EQ(withoutForward.getBackwardProperty(), Vector3(0, 0, -1));
    EXPECT_EQ(withoutForward.getTranslationProperty(), object);
    // The squared distance decides: 0.0004 is normalised, 0.000025 falls back.
    const Matrix near = Matrix::CreateBillboard(Vector3(), Vector3(0, 0, -0.02f), Vector3::Up, std::nullopt);
    EXPECT_NEAR(near.M33, 1.0f, 1e-6f);
    const Matrix tooNear = Matrix::CreateBillboard(Vector3(), Vector3(0, 0, -0.005f), Vector3::Up, std::nullopt);
    EXPECT_EQ(tooNear.M33, -1.0f);
}

TEST(MatrixFactories, ConstrainedBillboardPicksAReferenceWhenAlignedWithTheAxis)
{
    const Vector3 object;
    const Vector3 above(0, 10, 0);
    // Straight above, with an object forward vector away from the axis.
    const Matrix withForward =
        Matrix::CreateConstrainedBillboard(object, above, Vector3::Up, std::nullopt, Vector3(1, 0, 0));
    EXPECT_EQ(withForward.getRightProperty(), Vector3(0, 0, -1));
    EXPECT_EQ(withForward.getUpProperty(), Vector3::Up);
    // Object forward along the axis too: Forward is used instead.
    const Matrix alignedForward =
        Matrix::CreateConstrainedBillboard(object, above, Vector3::Up, std::nullopt, Vector3::Up);
    EXPECT_EQ(alignedForward.getRightProperty(), Vector3(-1, 0, 0));
    // An axis along Forward itself falls back to Right.
    const Matrix alongForward =
        Matrix::CreateConstrainedBillboard(object, Vector3(0, 0, 10), Vector3::Forward, std::nullopt, std::nullopt);
    EXPECT_EQ(alongForward.getRightProperty(), Vector3(0, -1, 0));
    // Camera beside the object: it turns towards it about the axis.
    const Matrix beside =
        Matrix::CreateConstrainedBillboard(object, Vector3(0, 3, -10), Vector3::Up, std::nullopt, std::nullopt);
    EXPECT_EQ(beside.getBackwardProperty(), Vector3(0, 0, 1));
}

TEST(MatrixFactories, PerspectiveProjections)
{
    const Matrix p = Matrix::CreatePerspective(2, 2, 1, 10);
    EXPECT_EQ(p.M11, 1.0f);
    EXPECT_EQ(p.M22, 1.0f);
    EXPECT_BITS(p.M33, 0xBF8E38E4);  // -10/9
    EXPECT_BITS(p.M43, 0xBF8E38E4);
    EXPECT_EQ(p.M34, -1.0f);
    EXPECT_EQ(p.M44, 0.0f);

    const Matrix fov = Matrix::CreatePerspectiveFieldOfView(pi / 4, 1.5f, 1, 10);
    EXPECT_NEAR_ULP(fov.M22, fromBits(0x401A8279), 2);
    EXPECT_NEAR_ULP(fov.M11, fromBits(0x3FCE034C), 2);
    EXPECT_EQ(fov.M33, p.M33);

    const Matrix offCenter = Matrix::CreatePerspectiveOffCenter(-1, 3, -2, 2, 1, 10);
    EXPECT_EQ(offCenter.M11, 0.5f);
    EXPECT_EQ(offCenter.M22, 0.5f);
    EXPECT_EQ(offCenter.M31, 0.5f);
    EXPECT_EQ(offCenter.M32, 0.0f);

    const Matrix notANumber = Matrix::CreatePerspective(2, 2, NaN, 10);  // passes every ordered test
    EXPECT_TRUE(std::isnan(notANumber.M11));
}

TEST(MatrixFactories, PerspectiveArgumentsAreCheckedInOrder)
{
    const struct {
        const char* name;
        std::function<void(Matrix&)> create;
        const char* paramName;
        const char* message;
    } cases[] = {
        {"fov of pi", [](Matrix& m) { Matrix::CreatePerspectiveFieldOfView(pi, 1, 1, 10, m); }, "fieldOfView",
            "fieldOfView <= 0 or >= PI"},
        {"fov of 0, near 0", [](Matrix& m) { Matrix::CreatePerspectiveFieldOfView(0, 1, 0, 10, m); }, "fieldOfView",
            "fieldOfView <= 0 or >= PI"},
        {"near 0 and far invalid", [](Matrix& m) { Matrix::CreatePerspective(1, 1, 0, -1, m); }, "nearPlaneDistance",
            "nearPlaneDistance <= 0"},
        {"far 0", [](Matrix& m) { Matrix::CreatePerspectiveOffCenter(0, 1, 0, 1, 1, 0, m); }, "farPlaneDistance",
            "farPlaneDistance <= 0"},
        {"near equals far", [](Matrix& m) { Matrix::CreatePerspectiveFieldOfView(1, 1, 5, 5, m); },
            "nearPlaneDistance", "nearPlaneDistance >= farPlaneDistance"},
    };
    for (const auto& c : cases) {
        Matrix untouched = Matrix::getIdentityProperty();
        try {
            c.create(untouched);
            ADD_FAILURE() << "expected a throw: " << c.name;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), c.paramName) << c.name;
            EXPECT_EQ(e.getMessageProperty(), std::string(c.message) + " (Parameter '" + c.paramName + "')")
                << c.name;
        }
        EXPECT_EQ(untouched, Matrix::getIdentityProperty()) << c.name;
    }
    EXPECT_THROW(Matrix::CreatePerspectiveFieldOfView(3.1415927f, 1, 1, 10), System::ArgumentOutOfRangeException);
}

TEST(MatrixFactories, OrthographicProjections)
{
    const Matrix o = Matrix::CreateOrthographic(2, 2, 0, 1);
    EXPECT_EQ(o.M11, 1.0f);
    EXPECT_EQ(o.M22, 1.0f);
    EXPECT_EQ(o.M33, -1.0f);
    EXPECT_EQ(o.M43, 0.0f);
    EXPECT_EQ(o.M44, 1.0f);
    const Matrix off = Matrix::CreateOrthographicOffCenter(0, 4, 0, 2, 1, 3);
    EXPECT_EQ(Vector3::Transform(Vector3(4, 2, -3), off), Vector3(1, 1, 1));
    EXPECT_EQ(Vector3::Transform(Vector3(0, 0, -1), off), Vector3(-1, -1, 0));
}

TEST(MatrixFactories, ReflectionAndShadowNormaliseThePlaneFirst)
{
    const Matrix mirror = Matrix::CreateReflection(Plane(0, 1, 0, 0));
    EXPECT_EQ(mirror.M11, 1.0f);
    EXPECT_EQ(mirror.M22, -1.0f);
    EXPECT_EQ(mirror.M33, 1.0f);
    EXPECT_EQ(Matrix::CreateReflection(Plane(0, 2, 0, -4)), Matrix::CreateReflection(Plane(0, 1, 0, -2)));
    EXPECT_EQ(Vector3::Transform(Vector3(1, 5, 1), Matrix::CreateReflection(Plane(0, 1, 0, -2))), Vector3(1, -1, 1));

    const Vector3 light(0.5f, -1, 0.25f);
    EXPECT_EQ(Matrix::CreateShadow(light, Plane(0, 2, 0, 2)), Matrix::CreateShadow(light, Plane(0, 1, 0, 1)));
    // A point flattened onto y = 0 along the light, then divided by w.
    const Vector4 projected = Vector4::Transform(Vector3(0, 2, 0), Matrix::CreateShadow(light, Plane(0, 1, 0, 0)));
    EXPECT_EQ(projected.Y / projected.W, 0.0f);
    EXPECT_EQ(projected.X / projected.W, 1.0f);
}

}  // namespace
