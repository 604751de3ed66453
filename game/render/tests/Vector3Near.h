#pragma once

#include "framework/math/Vector3.h"

#include <gtest/gtest.h>

namespace GameRenderTest {

inline void ExpectVector3Near(const Microsoft::Xna::Framework::Vector3& expected,
                              const Microsoft::Xna::Framework::Vector3& actual, float tolerance = 1e-6f)
{
    EXPECT_NEAR(expected.X, actual.X, tolerance);
    EXPECT_NEAR(expected.Y, actual.Y, tolerance);
    EXPECT_NEAR(expected.Z, actual.Z, tolerance);
}

} // namespace GameRenderTest
