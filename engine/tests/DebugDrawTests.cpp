#include "engine/DebugDraw.h"
#include "framework/graphics/tests/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Microsoft::Xna::Framework::BoundingBox;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::CullMode;
using VraEngine::Graphics::Camera;
using VraEngine::Graphics::DebugDraw;

TEST(DebugDraw, BoxQueuesTwelveEdgesFromTheMinimumCorner)
{
    DebugDraw lines;
    lines.Box(BoundingBox(Vector3(1, 2, 3), Vector3(4, 5, 6)), Color::Red);
    const auto& v = lines.Vertices();
    ASSERT_EQ(v.size(), 24u);
    EXPECT_EQ(v[0].Position, Vector3(1, 2, 3));
    EXPECT_EQ(v[1].Position, Vector3(4, 2, 3));
    EXPECT_EQ(v[23].Position, Vector3(1, 5, 6)) << "last edge rises from the top of the near face";
    EXPECT_EQ(v[16].Position, Vector3(1, 2, 3)) << "first of the four depth edges";
    EXPECT_EQ(v[17].Position, Vector3(1, 2, 6));
    EXPECT_EQ(v[5].Color, Color::Red);
}

TEST(DebugDraw, BoxFromCentreAndSizeSpansHalfTheSizeEachWay)
{
    DebugDraw lines;
    lines.Box(Vector3(10, 20, 30), Vector3(2, 4, 6), Color::White);
    EXPECT_EQ(lines.Vertices()[0].Position, Vector3(9, 18, 27));
    EXPECT_EQ(lines.Vertices()[12].Position, Vector3(11, 22, 33)) << "corner 6 starts the seventh edge";
}

class DebugDrawDeviceTest : public VraTest::DrawFixture {
protected:
    Camera camera;
    DebugDraw lines;
};

TEST_F(DebugDrawDeviceTest, EmptyQueueDrawsNothing)
{
    EXPECT_EQ(lines.Draw(*device, camera, true), 0);
    EXPECT_EQ(DrawCount(), 0u);
}

TEST_F(DebugDrawDeviceTest, DrawsEveryQueuedLineAndRestoresTheStates)
{
    lines.Line(Vector3(0, 0, 0), Vector3(1, 0, 0), Color::Red);
    lines.Line(Vector3(0, 0, 0), Vector3(0, 1, 0), Color::Green);
    struct Seen {
        bool depthTest;
        bool depthWrite;
        CullMode cull;
    };
    std::vector<Seen> seen;
    renderer().duringDraw = [&] {
        seen.push_back({device->getDepthStencilStateProperty().getDepthBufferEnableProperty(),
                        device->getDepthStencilStateProperty().getDepthBufferWriteEnableProperty(),
                        device->getRasterizerStateProperty().getCullModeProperty()});
    };
    const CullMode before = device->getRasterizerStateProperty().getCullModeProperty();

    EXPECT_EQ(lines.Draw(*device, camera, true), 2);
    EXPECT_EQ(lines.Draw(*device, camera, false), 2) << "drawing keeps the queue";
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].depthTest);
    EXPECT_FALSE(seen[0].depthWrite);
    EXPECT_FALSE(seen[1].depthTest);
    EXPECT_EQ(seen[0].cull, CullMode::None);
    EXPECT_EQ(LastDraw().primitiveCount, 2);
    EXPECT_TRUE(LastDraw().params.vertexColorEnabled);
    EXPECT_FALSE(LastDraw().params.textureEnabled);
    EXPECT_EQ(LastDraw().view, camera.View());
    EXPECT_EQ(device->getRasterizerStateProperty().getCullModeProperty(), before);
    EXPECT_TRUE(device->getDepthStencilStateProperty().getDepthBufferWriteEnableProperty());

    lines.Clear();
    EXPECT_EQ(lines.Draw(*device, camera, true), 0);
}

TEST_F(DebugDrawDeviceTest, ASecondDeviceGetsItsOwnEffect)
{
    lines.Line(Vector3(0, 0, 0), Vector3(1, 0, 0), Color::Red);
    EXPECT_EQ(lines.Draw(*device, camera, true), 1);
    auto second = MakeDevice();
    EXPECT_EQ(lines.Draw(*second, camera, true), 1);
    EXPECT_EQ(renderer().draws.size(), 1u) << "drawn by the second device's renderer";
}

}  // namespace
