#include "game/terrain/ReliefNearCamera.h"

#include "framework/graphics/tests/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshData;

constexpr std::uint16_t kThrowingIcon = 999;

MeshData OneNearTriangle()
{
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh.texCoords0 = {{0, 0}, {1, 0}, {0, 1}};
    mesh.indices = {0, 1, 2};
    return mesh;
}

// Builds that wait at a gate the test opens; each records the icon of its
// chunk's first cell, so the test sees which chunks were built and in what order.
class GatedReliefBuilds {
public:
    ReliefNearCamera::BuildFunction Function()
    {
        return [this](const TerrainReliefTable&, const TileAtlas&, bool, const std::vector<ReliefCell>& cells) {
            std::unique_lock lock(mutex_);
            started_.push_back(cells.front().icon);
            ++running_;
            maxRunning_ = std::max(maxRunning_, running_);
            startedChanged_.notify_all();
            opened_.wait(lock, [this] { return open_; });
            --running_;
            if (cells.front().icon == kThrowingIcon) {
                throw std::runtime_error("out of memory");
            }
            ReliefMeshData data;
            data.opaque = OneNearTriangle();
            return data;
        };
    }

    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

    std::vector<std::uint16_t> Started()
    {
        std::lock_guard lock(mutex_);
        return started_;
    }

    // Background builds start on their own threads a little later.
    std::vector<std::uint16_t> WaitForStarted(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        startedChanged_.wait_for(lock, std::chrono::seconds(5), [&] { return started_.size() >= count; });
        return started_;
    }

    int MaxRunning()
    {
        std::lock_guard lock(mutex_);
        return maxRunning_;
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    std::condition_variable startedChanged_;
    bool open_ = false;
    std::vector<std::uint16_t> started_;
    int running_ = 0;
    int maxRunning_ = 0;
};

class ReliefNearCameraTest : public VraTest::DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        relief = std::make_unique<ReliefNearCamera>(builds.Function(),
                                                    [this](const std::string& line) { logged.push_back(line); });
        relief->SetTable(&table, &atlas);
    }

    void TearDown() override
    {
        builds.Open();
        relief.reset();
        DrawFixture::TearDown();
    }

    // An 8-block chunk whose box starts at `boxMin`, named by its cell's icon.
    ReliefChunk& AddChunk(const Vector3& boxMin, std::uint16_t icon)
    {
        ReliefChunk chunk;
        chunk.boxMin = boxMin;
        chunk.boxMax = boxMin + Vector3(8, 8, 8);
        ReliefCell cell;
        cell.icon = icon;
        cell.position = boxMin + Vector3(0.5f, 0.5f, 0.5f);
        chunk.cells.push_back(cell);
        relief->Chunks().push_back(std::move(chunk));
        return relief->Chunks().back();
    }

    void Update(const Vector3& centre, float radius, int mode) { relief->Update(*device, centre, radius, mode); }

    // Opens the gate and waits until every build in flight is ready to be taken.
    void FinishBuilds()
    {
        builds.Open();
        for (ReliefChunk& chunk : relief->Chunks()) {
            if (chunk.pending.valid()) {
                chunk.pending.wait();
            }
        }
    }

    GatedReliefBuilds builds;
    TerrainReliefTable table;
    TileAtlas atlas;
    std::vector<std::string> logged;
    std::unique_ptr<ReliefNearCamera> relief;
};

TEST_F(ReliefNearCameraTest, NearIsTheDistanceToTheBoxWithinTheRadius)
{
    builds.Open();
    struct NearCase {
        Vector3 centre;
        float radius;
        bool near;
    };
    const NearCase cases[] = {
        {{4, 4, 4}, 0.0f, true},        // inside
        {{8, 8, 8}, 0.0f, true},        // on the boundary
        {{8.01f, 4, 4}, 0.0f, false},
        {{11, 12, 4}, 5.0f, true},      // (3, 4, 0) beyond the corner edge: 5
        {{11, 12, 4}, 4.99f, false},
        {{-2, 4, 4}, 2.0f, true},
    };
    for (const NearCase& c : cases) {
        relief->Chunks().clear();
        AddChunk({0, 0, 0}, 1);
        Update(c.centre, c.radius, -1);
        EXPECT_EQ(relief->Chunks()[0].near, c.near) << c.centre.X << " " << c.centre.Y << " r " << c.radius;
        EXPECT_EQ(relief->Chunks()[0].meshes != nullptr, c.near);
        EXPECT_EQ(relief->ChunksShown(), c.near ? 1 : 0);
    }
}

TEST_F(ReliefNearCameraTest, MeshesStayFourBlocksBeyondTheRadiusUndrawn)
{
    builds.Open();
    AddChunk({0, 0, 0}, 1);
    Update({4, 4, 4}, 8.0f, -1);
    ASSERT_NE(relief->Chunks()[0].meshes, nullptr);
    EXPECT_EQ(relief->ChunksShown(), 1);
    EXPECT_EQ(relief->PrimitiveCount(), 1);

    Update({8 + 11, 4, 4}, 8.0f, 1); // radius + 3
    EXPECT_FALSE(relief->Chunks()[0].near);
    EXPECT_NE(relief->Chunks()[0].meshes, nullptr);
    EXPECT_EQ(relief->ChunksShown(), 0);
    EXPECT_EQ(relief->PrimitiveCount(), 0);

    Update({8 + 8, 4, 4}, 8.0f, 1); // back on the radius: shown again without a build
    EXPECT_EQ(relief->ChunksShown(), 1);
    EXPECT_EQ(builds.Started().size(), 1u);

    Update({8 + 13, 4, 4}, 8.0f, 1); // radius + 5
    EXPECT_EQ(relief->Chunks()[0].meshes, nullptr);
}

TEST_F(ReliefNearCameraTest, BackgroundModeKeepsAtMostTwoBuildsInFlight)
{
    // Chunks 0 and 1 are far; 2, 3 and 4 are near, nearest last.
    AddChunk({100, 0, 0}, 10);
    AddChunk({200, 0, 0}, 11);
    AddChunk({0, 0, 4}, 12);
    AddChunk({0, 0, 2}, 13);
    AddChunk({0, 0, 0}, 14);
    const Vector3 centre(4, 4, -1);

    Update(centre, 8.0f, 1);
    // Three candidates, none in flight: the two nearest start.
    EXPECT_EQ(builds.WaitForStarted(2).size(), 2u);
    EXPECT_TRUE(relief->Chunks()[4].pending.valid());
    EXPECT_TRUE(relief->Chunks()[3].pending.valid());
    EXPECT_FALSE(relief->Chunks()[2].pending.valid());

    Update(centre, 8.0f, 1); // two in flight: none
    EXPECT_FALSE(relief->Chunks()[2].pending.valid());

    // One in flight (another renderer's build taken over): one starts.
    relief->Release(relief->Chunks()[3]);
    relief->Release(relief->Chunks()[4]);
    relief->Chunks()[0].pending = std::async(std::launch::deferred, [] { return ReliefMeshData{}; });
    relief->Chunks()[3].meshes = std::make_unique<ReliefMeshes>();
    Update(centre, 8.0f, 1);
    EXPECT_TRUE(relief->Chunks()[4].pending.valid());
    EXPECT_FALSE(relief->Chunks()[2].pending.valid());
    relief->Chunks()[0].pending = {};

    FinishBuilds();
    Update(centre, 8.0f, 1);
    EXPECT_NE(relief->Chunks()[4].meshes, nullptr);
    EXPECT_TRUE(relief->Chunks()[2].pending.valid()); // the freed slot goes to the last candidate
}

TEST_F(ReliefNearCameraTest, BuildNowRunsBatchesOfFourNearestFirst)
{
    for (std::uint16_t i = 0; i < 9; ++i) {
        AddChunk({0, 0, static_cast<float>(9 - i)}, i); // chunk 8 is nearest
    }
    // Holds the gate until four builds run together (none can finish while it
    // is shut), then opens it.
    std::thread opener([this] {
        builds.WaitForStarted(4);
        builds.Open();
    });
    Update({4, 4, -1}, 20.0f, -1);
    opener.join();
    EXPECT_EQ(builds.MaxRunning(), 4);
    const std::vector<std::uint16_t> started = builds.Started();
    ASSERT_EQ(started.size(), 9u);
    // Within a batch the threads may start in any order; batches go nearest first.
    std::vector<std::uint16_t> first(started.begin(), started.begin() + 4);
    std::vector<std::uint16_t> second(started.begin() + 4, started.begin() + 8);
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, (std::vector<std::uint16_t>{5, 6, 7, 8}));
    EXPECT_EQ(second, (std::vector<std::uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(started[8], 0);
    EXPECT_EQ(relief->ChunksShown(), 9);
}

TEST_F(ReliefNearCameraTest, EqualDistancesBuildInChunkOrder)
{
    AddChunk({0, 0, 0}, 20);
    AddChunk({0, 0, 0}, 21);
    AddChunk({0, 0, 0}, 22);
    Update({4, 4, 4}, 1.0f, 1);
    EXPECT_EQ(builds.WaitForStarted(2).size(), 2u);
    EXPECT_TRUE(relief->Chunks()[0].pending.valid());
    EXPECT_TRUE(relief->Chunks()[1].pending.valid());
    EXPECT_FALSE(relief->Chunks()[2].pending.valid());
}

TEST_F(ReliefNearCameraTest, ABuildFinishedFarAwayIsDroppedAndBuiltAgainWhenNear)
{
    AddChunk({0, 0, 0}, 1);
    Update({4, 4, 4}, 2.0f, 1);
    ASSERT_TRUE(relief->Chunks()[0].pending.valid());
    FinishBuilds();
    Update({8 + 8, 4, 4}, 2.0f, 1); // 6 beyond the radius
    EXPECT_FALSE(relief->Chunks()[0].pending.valid());
    EXPECT_EQ(relief->Chunks()[0].meshes, nullptr);

    Update({4, 4, 4}, 2.0f, 1);
    EXPECT_TRUE(relief->Chunks()[0].pending.valid());
    EXPECT_EQ(builds.WaitForStarted(2).size(), 2u);
}

TEST_F(ReliefNearCameraTest, AFailedBuildIsLoggedOnceAndLeavesTheChunkAsItWas)
{
    for (int mode : {-1, 1}) {
        logged.clear();
        relief->Chunks().clear();
        ReliefChunk& chunk = AddChunk({0, 0, 0}, kThrowingIcon);
        chunk.flatOpaque = std::make_unique<GpuMeshParts>();
        AddChunk({8, 0, 0}, 2);
        builds.Open();
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_NO_THROW(Update({8, 4, 4}, 4.0f, mode)) << mode;
            FinishBuilds();
        }
        const ReliefChunk& failed = relief->Chunks()[0];
        EXPECT_EQ(failed.meshes, nullptr) << mode;
        EXPECT_NE(failed.flatOpaque, nullptr) << mode;
        EXPECT_NE(relief->Chunks()[1].meshes, nullptr) << mode; // its neighbour is unharmed
        ASSERT_EQ(logged.size(), 1u) << mode;
        EXPECT_EQ(logged[0], "OmbrixDravlinVRA: relief: a build failed (out of memory).");
    }
    // Changed cells are tried again.
    relief->Release(relief->Chunks()[0]);
    Update({8, 4, 4}, 4.0f, -1);
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(ReliefNearCameraTest, DroppingABuildInFlightDoesNotWaitForIt)
{
    auto latch = std::make_shared<std::latch>(1);
    ReliefNearCamera waiting(
        [latch](const TerrainReliefTable&, const TileAtlas&, bool, const std::vector<ReliefCell>&) {
            latch->wait();
            return ReliefMeshData{};
        },
        [](const std::string&) {});
    waiting.SetTable(&table, &atlas);
    ReliefChunk chunk;
    chunk.boxMax = Vector3(8, 8, 8);
    chunk.cells.resize(1);
    waiting.Chunks().push_back(std::move(chunk));
    // Lets the build end in any case, so that a regression fails instead of hanging.
    std::promise<void> testDone;
    std::thread release([latch, done = testDone.get_future()] {
        done.wait_for(std::chrono::seconds(5));
        latch->count_down();
    });

    waiting.Update(*device, {4, 4, 4}, 1.0f, 1);
    ASSERT_TRUE(waiting.Chunks()[0].pending.valid());
    const auto before = std::chrono::steady_clock::now();
    waiting.Release(waiting.Chunks()[0]);
    waiting.Chunks().clear();
    waiting.Update(*device, {4, 4, 4}, 1.0f, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_EQ(waiting.RetiredBuildCount(), 1u);

    // The next renderer takes the dropped build over; the old one ends at once.
    {
        ReliefNearCamera next;
        next.Adopt(waiting);
        EXPECT_EQ(next.RetiredBuildCount(), 1u);
        EXPECT_EQ(waiting.RetiredBuildCount(), 0u);
        testDone.set_value();
        release.join();
    }
}

TEST_F(ReliefNearCameraTest, AdoptionTakesMeshesOfUnchangedChunksWithTheSameSettings)
{
    builds.Open();
    AddChunk({0, 0, 0}, 1).signature = 7;
    AddChunk({8, 0, 0}, 2).signature = 8;
    AddChunk({16, 0, 0}, 3).signature = 9;
    Update({8, 4, 4}, 20.0f, -1);
    relief->Chunks()[2].meshes.reset();
    relief->Chunks()[2].pending = std::async(std::launch::deferred, [] { return ReliefMeshData{}; });

    struct AdoptCase {
        const char* name;
        bool otherTable;
        bool otherOverhang;
        int adopted;
    };
    const AdoptCase cases[] = {{"same", false, false, 2}, {"table", true, false, 0}, {"overhang", false, true, 0}};
    for (const AdoptCase& c : cases) {
        TerrainReliefTable otherTable;
        ReliefNearCamera next;
        next.SetTable(c.otherTable ? &otherTable : &table, &atlas);
        next.SetOverhang(c.otherOverhang);
        for (std::size_t i = 0; i < 3; ++i) {
            ReliefChunk chunk;
            chunk.boxMin = relief->Chunks()[i].boxMin;
            chunk.signature = i == 1 ? 99 : relief->Chunks()[i].signature; // chunk 1 changed
            next.Chunks().push_back(std::move(chunk));
        }
        next.Adopt(*relief);
        const int adopted = (next.Chunks()[0].meshes ? 1 : 0) + (next.Chunks()[2].pending.valid() ? 1 : 0);
        EXPECT_EQ(adopted, c.adopted) << c.name;
        EXPECT_EQ(next.Chunks()[1].meshes, nullptr) << c.name;
        if (c.adopted > 0) {
            EXPECT_EQ(relief->Chunks()[0].meshes, nullptr);
            EXPECT_NE(relief->Chunks()[1].meshes, nullptr); // not taken: it stays with the old renderer
        }
    }
}

TEST_F(ReliefNearCameraTest, NoTableOrNoChunksDoesNothing)
{
    AddChunk({0, 0, 0}, 1);
    relief->SetTable(nullptr, &atlas);
    Update({4, 4, 4}, 8.0f, -1);
    EXPECT_TRUE(builds.Started().empty());
    EXPECT_FALSE(relief->Chunks()[0].near);
}

} // namespace
