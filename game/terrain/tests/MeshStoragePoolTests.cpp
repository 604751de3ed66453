#include "game/terrain/MeshStoragePool.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using OmbrixDravlin::Game::MeshStoragePool;
using VraEngine::Graphics::MeshData;

MeshData MeshOf(std::size_t vertices)
{
    MeshData mesh;
    mesh.positions.resize(vertices);
    mesh.colors.resize(vertices);
    mesh.indices.resize(vertices);
    return mesh;
}

TEST(MeshStoragePool, HandsBackTheRoomiestMeshesEmptied)
{
    MeshStoragePool pool(2);
    EXPECT_EQ(pool.Take().positions.capacity(), 0u) << "nothing kept yet";
    pool.Give(MeshOf(50));
    pool.Give(MeshOf(400));
    pool.Give(MeshData{}); // no storage: not worth a place
    pool.Give(MeshOf(10)); // one too many: the smallest goes

    const MeshData first = pool.Take();
    EXPECT_GE(first.positions.capacity(), 400u);
    EXPECT_TRUE(first.positions.empty());
    EXPECT_TRUE(first.colors.empty());
    EXPECT_TRUE(first.indices.empty());
    EXPECT_GE(first.indices.capacity(), 400u);
    const MeshData second = pool.Take();
    EXPECT_GE(second.positions.capacity(), 50u);
    EXPECT_LT(second.positions.capacity(), 400u);
    EXPECT_EQ(pool.Take().positions.capacity(), 0u);
}

} // namespace
