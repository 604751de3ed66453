#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Plane.h"
#include "framework/math/Ray.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <optional>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

struct HitCase {
    const char* name;
    Ray ray;
    std::optional<float> expected;
};

void expectHits(const HitCase& c, std::optional<float> hit, std::optional<float> viaReference)
{
    EXPECT_EQ(hit.has_value(), c.expected.has_value()) << c.name;
    if (hit && c.expected) {
        EXPECT_EQ(*hit, *c.expected) << c.name;
    }
    EXPECT_EQ(viaReference, hit) << c.name;
}

TEST(RayBox, SlabsNarrowTheInterval)
{
    const HitCase cases[] = {
        {"along +X", Ray(Vector3(-5, 0.5f, 0.5f), Vector3(1, 0, 0)), 5.0f},
        {"along -X, box behind", Ray(Vector3(-5, 0.5f, 0.5f), Vector3(-1, 0, 0)), std::nullopt},
        {"starts inside", Ray(Vector3(0.5f, 0.5f, 0.5f), Vector3(0, 0, 1)), 0.0f},
        {"parallel Y slab, outside it", Ray(Vector3(0.5f, 2, -5), Vector3(0, 1e-7f, 1)), std::nullopt},
        {"parallel Y slab, inside it", Ray(Vector3(0.5f, 0.5f, -5), Vector3(0, 1e-7f, 1)), 5.0f},
        {"half speed", Ray(Vector3(-5, 0.5f, 0.5f), Vector3(2, 0, 0)), 2.5f},
        {"passes beside", Ray(Vector3(-5, 1.5f, 0.5f), Vector3(1, 0.01f, 0)), std::nullopt},
        {"diagonal", Ray(Vector3(-1, -1, -1), Vector3(1, 1, 1)), 1.0f},
    };
    for (const HitCase& c : cases) {
        std::optional<float> viaReference = -1.0f;
        c.ray.Intersects(unitBox, viaReference);
        expectHits(c, c.ray.Intersects(unitBox), viaReference);
    }
}

TEST(RaySphere, StartInsideGivesZeroAndBehindMisses)
{
    const BoundingSphere sphere(Vector3(0, 0, 0), 1.0f);
    const HitCase cases[] = {
        {"in front", Ray(Vector3(0, 0, -10), Vector3(0, 0, 1)), 9.0f},
        {"behind", Ray(Vector3(0, 0, 10), Vector3(0, 0, 1)), std::nullopt},
        {"inside", Ray(Vector3(0.5f, 0, 0), Vector3(1, 0, 0)), 0.0f},
        {"on the surface", Ray(Vector3(0, 1, 0), Vector3(0, 1, 0)), 0.0f},
        {"passes beside", Ray(Vector3(1.5f, 0, -10), Vector3(0, 0, 1)), std::nullopt},
        {"grazing", Ray(Vector3(1, 0, -10), Vector3(0, 0, 1)), 10.0f},
    };
    for (const HitCase& c : cases) {
        std::optional<float> viaReference = -1.0f;
        c.ray.Intersects(sphere, viaReference);
        expectHits(c, c.ray.Intersects(sphere), viaReference);
    }
}

TEST(RayPlane, ParallelRaysMissAndSmallNegativeDistancesClampToZero)
{
    const Plane floor(0, 1, 0, 0);
    const HitCase cases[] = {
        {"down onto the floor", Ray(Vector3(0, 4, 0), Vector3(0, -2, 0)), 2.0f},
        {"lying in the plane", Ray(Vector3(0, 0, 0), Vector3(1, 0, 0)), std::nullopt},
        {"nearly parallel", Ray(Vector3(0, 1, 0), Vector3(1, -5e-6f, 0)), std::nullopt},
        {"just past", Ray(Vector3(0, -0.000005f, 0), Vector3(0, -1, 0)), 0.0f},
        {"too far past", Ray(Vector3(0, -0.00002f, 0), Vector3(0, -1, 0)), std::nullopt},
    };
    for (const HitCase& c : cases) {
        std::optional<float> viaReference = -1.0f;
        c.ray.Intersects(floor, viaReference);
        expectHits(c, c.ray.Intersects(floor), viaReference);
    }
}

TEST(RayEquality, ComparesPositionThenDirection)
{
    const Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 1));
    EXPECT_EQ(ray, Ray(Vector3(1, 2, 3), Vector3(0, 0, 1)));
    EXPECT_NE(ray, Ray(Vector3(1, 2, 3), Vector3(0, 0, -1)));
    EXPECT_NE(Ray(Vector3(NaN, 0, 0), Vector3()), Ray(Vector3(NaN, 0, 0), Vector3()));
    EXPECT_EQ(ray.GetHashCode(),
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Vector3(1, 2, 3).GetHashCode()) + 0x3F800000u));
    EXPECT_TRUE(ray.Equals(std::any(ray)));
    EXPECT_FALSE(ray.Equals(std::any(Vector3(1, 2, 3))));
}

}  // namespace
