#include "framework/math/InfinitePerspective.h"
#include "runtime/ArgumentException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

TEST(InfinitePerspectiveTest, BuildsAProjectionWithoutFarPlane)
{
    const Matrix m = CreateInfinitePerspectiveFieldOfViewEXT(1.57079637f, 2.0f, 0.5f);
    Matrix expected{};
    expected.M11 = 0.5f;
    expected.M22 = 1.0f;
    expected.M33 = -1.0f;
    expected.M34 = -1.0f;
    expected.M43 = -0.5f;
    EXPECT_EQ(m, expected);
}

TEST(InfinitePerspectiveTest, AcceptsSinglePrecisionPiAsFieldOfView)
{
    EXPECT_NO_THROW(CreateInfinitePerspectiveFieldOfViewEXT(3.14159274f, 1.0f, 1.0f));
}

TEST(InfinitePerspectiveTest, RefusesBadFieldOfViewBeforeBadNearPlane)
{
    struct Case {
        float fieldOfView;
        float nearPlane;
        const char* message;
    };
    const Case cases[] = {
        {3.141593f, 1.0f, "fieldOfView <= 0 or >= PI"},
        {0.0f, 0.0f, "fieldOfView <= 0 or >= PI"},
        {-1.0f, 1.0f, "fieldOfView <= 0 or >= PI"},
        {1.0f, 0.0f, "nearPlaneDistance <= 0"},
        {1.0f, -2.0f, "nearPlaneDistance <= 0"},
    };
    for (const Case& c : cases) {
        try {
            CreateInfinitePerspectiveFieldOfViewEXT(c.fieldOfView, 1.0f, c.nearPlane);
            ADD_FAILURE() << c.fieldOfView << " " << c.nearPlane;
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(std::string(e.getMessageProperty()), c.message);
        }
    }
}

}  // namespace
