#include "engine/GpuMemoryStatistics.h"
#include "engine/GpuMesh.h"
#include "engine/tests/EngineTestSupport.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/tests/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::BoundingBox;
using Microsoft::Xna::Framework::BoundingSphere;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BufferUsage;
using Microsoft::Xna::Framework::Graphics::IndexBuffer;
using Microsoft::Xna::Framework::Graphics::IndexElementSize;
using Microsoft::Xna::Framework::Graphics::ModelMeshPart;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using VraEngine::Graphics::AttributeBit;
using VraEngine::Graphics::CurrentGpuMemory;
using VraEngine::Graphics::GpuMemoryStatistics;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::RenderStatistics;
using VraEngine::Graphics::VertexAttribute;

class GpuMeshModelPartTest : public VraTest::DrawFixture {
protected:
    // 90 vertices and 60 wide indices, so that the part's element size is not the default.
    void SetUp() override
    {
        DrawFixture::SetUp();
        vertices = Buffer(90);
        wideIndices = std::make_unique<IndexBuffer>(*device, IndexElementSize::ThirtyTwoBits, 60, BufferUsage::None);
    }

    VertexBuffer* vertices = nullptr;
    std::unique_ptr<IndexBuffer> wideIndices;
    const BoundingBox box{Vector3(-1, 0, -2), Vector3(3, 4, 2)};
};

TEST_F(GpuMeshModelPartTest, BorrowsThePartsBuffersAndDrawRange)
{
    // 12 vertices from vertex 20 on, 5 triangles from index 9 on.
    const ModelMeshPart part(vertices, wideIndices.get(), 12, 5, 9, 20);
    const GpuMemoryStatistics before = CurrentGpuMemory();
    const GpuMesh mesh = GpuMesh::Borrow(part, box, AttributeBit(VertexAttribute::Normal));

    EXPECT_EQ(mesh.GetVertexBuffer(), vertices);
    EXPECT_EQ(mesh.GetIndexBuffer(), wideIndices.get());
    EXPECT_EQ(mesh.GetIndexElementSize(), IndexElementSize::ThirtyTwoBits);
    EXPECT_EQ(mesh.Attributes(),
              AttributeBit(VertexAttribute::Normal) | AttributeBit(VertexAttribute::Position));
    EXPECT_EQ(mesh.Bounds(), box);
    EXPECT_EQ(mesh.Sphere(), BoundingSphere::CreateFromBoundingBox(box));
    EXPECT_FALSE(mesh.CountsInGpuMemory());
    EXPECT_EQ(mesh.VertexBytes(), 0);
    EXPECT_EQ(mesh.IndexBytes(), 0);
    EXPECT_EQ(CurrentGpuMemory().meshes, before.meshes);

    RenderStatistics statistics;
    ASSERT_TRUE(mesh.Draw(*device, &statistics));
    EXPECT_EQ(CallsStartingWith("DrawIndexedPrimitivesEx"), std::vector<std::string>{"DrawIndexedPrimitivesEx 0 5"});
    EXPECT_EQ(LastDraw().params.baseVertex, 20);
    EXPECT_EQ(LastDraw().params.startIndex, 9);
    EXPECT_EQ(LastDraw().params.numVertices, 12);
    EXPECT_EQ(statistics.drawCalls, 1);
    EXPECT_EQ(statistics.triangles, 5);
    EXPECT_EQ(statistics.vertices, 12);
}

TEST_F(GpuMeshModelPartTest, RefusesPartsItCannotDrawAsATriangleList)
{
    struct Case {
        const char* name;
        bool withVertices;
        bool withIndices;
        int numVertices;
        int primitiveCount;
        int startIndex;
        int vertexOffset;
        PrimitiveType type;
        const char* message;
    };
    const std::string buffers = "GpuMesh::Borrow: the mesh part needs a vertex and an index buffer";
    const Case cases[] = {
        {"no vertex buffer", false, true, 3, 1, 0, 0, PrimitiveType::TriangleList, buffers.c_str()},
        {"no index buffer", true, false, 3, 1, 0, 0, PrimitiveType::TriangleList, buffers.c_str()},
        // The buffers are looked at before the counts.
        {"no buffers and no triangles", false, false, 3, 0, 0, 0, PrimitiveType::TriangleList, buffers.c_str()},
        {"no triangles", true, true, 3, 0, 0, 0, PrimitiveType::TriangleList,
         "GpuMesh::Borrow: counts must be positive"},
        {"no vertices", true, true, 0, 1, 0, 0, PrimitiveType::TriangleList,
         "GpuMesh::Borrow: counts must be positive"},
        {"negative vertex offset", true, true, 3, 1, 0, -1, PrimitiveType::TriangleList,
         "GpuMesh::Borrow: offsets must not be negative"},
        {"negative start index", true, true, 3, 1, -3, 0, PrimitiveType::TriangleList,
         "GpuMesh::Borrow: offsets must not be negative"},
        {"a line list", true, true, 4, 2, 0, 0, PrimitiveType::LineList,
         "GpuMesh::Borrow: the mesh part does not draw a triangle list"},
        {"a triangle strip", true, true, 4, 2, 0, 0, PrimitiveType::TriangleStrip,
         "GpuMesh::Borrow: the mesh part does not draw a triangle list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelMeshPart part(c.withVertices ? vertices : nullptr, c.withIndices ? wideIndices.get() : nullptr,
                           c.numVertices, c.primitiveCount, c.startIndex, c.vertexOffset);
        part.setPrimitiveTypeEXTProperty(c.type);
        EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>([&] { GpuMesh::Borrow(part, box, 0); }), c.message);
    }
}

TEST_F(GpuMeshModelPartTest, LeavesThePartsBuffersToTheirOwner)
{
    auto part = std::make_unique<ModelMeshPart>(vertices, wideIndices.get(), 3, 1, 0, 0);
    {
        GpuMesh mesh = GpuMesh::Borrow(*part, box, 0);
        // The part going away changes nothing: the mesh holds the buffers, not the part.
        part.reset();
        EXPECT_TRUE(mesh.Draw(*device));
        mesh.Reset();
    }
    EXPECT_FALSE(vertices->getIsDisposedProperty());
    EXPECT_FALSE(wideIndices->getIsDisposedProperty());

    const ModelMeshPart again(vertices, wideIndices.get(), 3, 1, 0, 0);
    const GpuMesh mesh = GpuMesh::Borrow(again, box, 0);
    wideIndices->Dispose();
    RenderStatistics statistics;
    EXPECT_FALSE(mesh.IsDrawable());
    EXPECT_FALSE(mesh.Draw(*device, *effect, &statistics));
    EXPECT_EQ(statistics.drawCalls, 0);
    EXPECT_EQ(DrawCount(), 1u);
}

}  // namespace
