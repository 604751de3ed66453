#include "engine/GpuMesh.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Microsoft::Xna::Framework::BoundingBox;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::BufferUsage;
using Microsoft::Xna::Framework::Graphics::DepthFormat;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::IndexBuffer;
using Microsoft::Xna::Framework::Graphics::IndexElementSize;
using Microsoft::Xna::Framework::Graphics::ModelMeshPart;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using Microsoft::Xna::Framework::Graphics::RenderTarget2D;
using Microsoft::Xna::Framework::Graphics::RenderTargetUsage;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using Microsoft::Xna::Framework::Graphics::VertexBuffer;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using VraEngine::Graphics::GpuMesh;

constexpr int kPartTargetSize = 16;

// A red quad over the left half, then a green one over the right half.
std::vector<VertexPositionColor> TwoQuads()
{
    std::vector<VertexPositionColor> vertices;
    for (const auto& [left, colour] : {std::pair{-1.0f, Color(255, 0, 0)}, std::pair{0.0f, Color(0, 255, 0)}}) {
        vertices.emplace_back(Vector3(left, -1, 0), colour);
        vertices.emplace_back(Vector3(left, 1, 0), colour);
        vertices.emplace_back(Vector3(left + 1, 1, 0), colour);
        vertices.emplace_back(Vector3(left + 1, -1, 0), colour);
    }
    return vertices;
}

// The first six indices make nothing; the next six make a quad of the four vertices from the base on.
const std::array<std::uint16_t, 12> kPartIndices{0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 2, 3};

TEST(GpuMeshRealGlTest, BorrowedModelPartDrawsItsOwnRangeOnRealGl)
{
    VraTest::HeadlessGlDevice headless(kPartTargetSize, kPartTargetSize);
    auto& device = headless.Device();
    const auto quads = TwoQuads();
    VertexBuffer vertices(device, VertexPositionColor::getVertexDeclarationStatic(), static_cast<int>(quads.size()),
                          BufferUsage::WriteOnly);
    vertices.SetData(quads.data(), static_cast<int>(quads.size()));
    IndexBuffer indices(device, IndexElementSize::SixteenBits, static_cast<int>(kPartIndices.size()),
                        BufferUsage::WriteOnly);
    indices.SetData(kPartIndices.data(), static_cast<int>(kPartIndices.size()));
    // Four vertices from vertex 4 (the green quad), two triangles from index 6.
    const ModelMeshPart part(&vertices, &indices, 4, 2, 6, 4);
    const GpuMesh mesh = GpuMesh::Borrow(part, BoundingBox(Vector3(0, -1, 0), Vector3(1, 1, 0)), 0);

    RenderTarget2D target(device, kPartTargetSize, kPartTargetSize, false, SurfaceFormat::Color, DepthFormat::None,
                          0, RenderTargetUsage::DiscardContents);
    device.SetRenderTarget(&target);
    device.Clear(Color(0, 0, 0));
    device.setBlendStateProperty(BlendState::Opaque);
    device.setDepthStencilStateProperty(DepthStencilState::None);
    device.setRasterizerStateProperty(RasterizerState::CullNone);
    BasicEffect effect(device);
    effect.setVertexColorEnabledProperty(true);
    ASSERT_TRUE(mesh.Draw(device, effect));
    device.SetRenderTarget(nullptr);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kPartTargetSize) * kPartTargetSize * 4);
    target.GetData(pixels.data(), static_cast<int>(pixels.size()));
    const auto pixelAt = [&pixels](int x, int y) {
        const auto i = static_cast<std::size_t>((y * kPartTargetSize + x) * 4);
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_EQ(pixelAt(4, 8), (std::array<int, 3>{0, 0, 0})) << "the red quad before the part's base vertex";
    EXPECT_EQ(pixelAt(12, 8), (std::array<int, 3>{0, 255, 0}));
}

}  // namespace
