#include "game/render/TemporalJitter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector4;
using OmbrixDravlin::Game::JitterOffset;
using OmbrixDravlin::Game::JitterProjection;
using OmbrixDravlin::Game::RadicalInverse;

TEST(TemporalJitter, EightHaltonOffsetsThenRepeat)
{
    const struct {
        float hx;
        float hy;
    } halton[] = {{1.0f / 2, 1.0f / 3}, {1.0f / 4, 2.0f / 3}, {3.0f / 4, 1.0f / 9}, {1.0f / 8, 4.0f / 9},
        {5.0f / 8, 7.0f / 9}, {3.0f / 8, 2.0f / 9}, {7.0f / 8, 5.0f / 9}, {1.0f / 16, 8.0f / 9}};
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        const Vector2 offset = JitterOffset(frame);
        EXPECT_FLOAT_EQ(offset.X, halton[frame].hx - 0.5f);
        EXPECT_FLOAT_EQ(offset.Y, halton[frame].hy - 0.5f);
        const Vector2 later = JitterOffset(frame + 8 * 1000);
        EXPECT_EQ(later.X, offset.X);
        EXPECT_EQ(later.Y, offset.Y);
    }
    EXPECT_EQ(JitterOffset(0).X, 0.0f);
    EXPECT_FLOAT_EQ(JitterOffset(0).Y, -1.0f / 6);
    EXPECT_FLOAT_EQ(JitterOffset(7).X, -7.0f / 16);
    EXPECT_FLOAT_EQ(JitterOffset(7).Y, 7.0f / 18);
}

TEST(TemporalJitter, RadicalInverseMirrorsTheDigits)
{
    EXPECT_EQ(RadicalInverse(0, 2), 0.0f);
    EXPECT_EQ(RadicalInverse(6, 2), 0.375f); // 110 → 0.011
    EXPECT_FLOAT_EQ(RadicalInverse(5, 3), 7.0f / 9); // 12 → 0.21
    EXPECT_THROW(RadicalInverse(3, 1), std::invalid_argument);
}

TEST(TemporalJitter, ProjectionMovesTheImageByTheOffsetInPixels)
{
    const Matrix projection = Matrix::CreatePerspectiveFieldOfView(1.0f, 16.0f / 9.0f, 0.1f, 500.0f);
    const int width = 1280;
    const int height = 720;
    const Vector4 point(3.0f, -2.0f, -25.0f, 1.0f);
    for (int frame : {0, 3, 7}) {
        SCOPED_TRACE(frame);
        const Matrix jittered = JitterProjection(projection, frame, width, height);
        const Vector4 before = Vector4::Transform(point, projection);
        const Vector4 after = Vector4::Transform(point, jittered);
        const float shiftX = (after.X / after.W - before.X / before.W) * 0.5f * width;
        const float shiftY = (after.Y / after.W - before.Y / before.W) * 0.5f * height;
        EXPECT_NEAR(shiftX, JitterOffset(frame).X, 1e-3);
        EXPECT_NEAR(shiftY, JitterOffset(frame).Y, 1e-3);

        Matrix onlyJitter = jittered;
        onlyJitter.M31 = projection.M31;
        onlyJitter.M32 = projection.M32;
        EXPECT_EQ(onlyJitter, projection);
    }
}

TEST(TemporalJitter, ViewportWithoutAreaLeavesProjectionAlone)
{
    const Matrix projection = Matrix::CreatePerspectiveFieldOfView(1.0f, 1.5f, 0.1f, 100.0f);
    for (const auto& size : {std::pair{0, 720}, std::pair{1280, 0}, std::pair{-4, -4}}) {
        EXPECT_EQ(JitterProjection(projection, 1, size.first, size.second), projection);
    }
}

} // namespace
